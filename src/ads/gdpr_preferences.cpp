/*
 * Stores the consent as a number, of which 1 alone means yes.
 */
#include "ads/gdpr_preferences.h"

#include "engine/host.h"

namespace brinewick {

bool GDPRPreferences::PersonalizedAdsPermissionGranted() const {
  return Host::Get().settings.GetInt(PERSONALIZE_ADS_PERMISSION_GRANTED, 0) == 1;
}

void GDPRPreferences::SetPersonalizedAdsPermissionGranted(bool granted) {
  Host::Get().settings.SetInt(PERSONALIZE_ADS_PERMISSION_GRANTED, granted ? 1 : 0);
  // Written out at once, so the choice does not depend on a later save.
  Host::Get().settings.Save();
}

}  // namespace brinewick
