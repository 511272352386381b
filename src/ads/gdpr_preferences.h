#pragma once

namespace brinewick {

/// Whether the player has agreed to personalised ads.
class IGDPRPreferences {
 public:
  virtual ~IGDPRPreferences() = default;

  virtual bool PersonalizedAdsPermissionGranted() const = 0;
  virtual void SetPersonalizedAdsPermissionGranted(bool granted) = 0;
};

/// The consent as it is kept in the stored settings. Not given until it is written.
class GDPRPreferences final : public IGDPRPreferences {
 public:
  static constexpr const char* PERSONALIZE_ADS_PERMISSION_GRANTED = "gdprPersonalizeAdsPermissionGranted";

  bool PersonalizedAdsPermissionGranted() const override;
  void SetPersonalizedAdsPermissionGranted(bool granted) override;
};

}  // namespace brinewick
