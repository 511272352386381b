#pragma once

#include <deque>
#include <string>

#include "views/widgets.h"

namespace brinewick {

/// A banner at the top of the screen that tells the player when the village cannot be saved, when saving works again,
/// and when a saved file could not be read. It shows one notice at a time, until a tap or a few seconds put it away.
class SaveNotice final : public Component {
 public:
  struct Notice {
    std::string text;
    Color accent;
    float seconds;
    /// News of saving, which later news of saving makes out of date.
    bool aboutSaving = false;
    /// Good news has a tick in its badge, bad news an exclamation mark.
    bool good = false;
  };

  /// Shows it once those before it have gone.
  void Tell(Notice notice);
  void Dismiss();

  Node* banner = nullptr;
  SpriteRenderer* badge = nullptr;
  Text* exclamation = nullptr;
  SpriteRenderer* tick = nullptr;
  Text* message = nullptr;
  /// Where the banner rests, and where it waits out of sight.
  float shownY = 0;
  float hiddenY = 0;

 private:
  void OnCreate() override;
  void Update() override;
  void OnSaveTroubleChanged();
  void ShowNext();
  void Display(const Notice& notice);

  std::deque<Notice> _waiting;
  bool _showingNewsOfSaving = false;
  float _secondsLeft = 0;
  bool _showing = false;
};

/// The hidden banner, above everything else. `parent` must outlive the scenes.
void MakeSaveNotice(Node& parent);

}  // namespace brinewick
