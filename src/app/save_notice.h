#pragma once

#include <deque>
#include <string>

#include "views/widgets.h"

namespace brinewick {

/// A banner at the top of the screen that tells the player when the village cannot be saved, when saving works again,
/// when a saved file could not be read, and when the village is played in another tab. It shows one notice at a time,
/// until a tap or a few seconds put it away.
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
    /// That another tab plays the village: it stays, over a shade that keeps the game from being played, with a button
    /// to play here instead.
    bool elsewhere = false;
  };

  /// Shows it once those before it have gone.
  void Tell(Notice notice);
  void Dismiss();

  Node* banner = nullptr;
  SpriteRenderer* badge = nullptr;
  Text* exclamation = nullptr;
  SpriteRenderer* tick = nullptr;
  Text* message = nullptr;
  /// Shown instead of `message` while the village is played in another tab.
  Node* elsewhere = nullptr;
  Text* elsewhereMessage = nullptr;
  /// Dims the game and takes every press while the village is played elsewhere.
  Node* shade = nullptr;
  /// Where the banner rests, and where it waits out of sight.
  float shownY = 0;
  float hiddenY = 0;

 private:
  void OnCreate() override;
  void Update() override;
  void OnSaveTroubleChanged();
  void OnPlayedElsewhere();
  void ShowNext();
  void Display(const Notice& notice);

  std::deque<Notice> _waiting;
  bool _showingNewsOfSaving = false;
  float _secondsLeft = 0;
  bool _showing = false;
  bool _showingElsewhere = false;
};

/// The hidden banner, above everything else. `parent` must outlive the scenes.
void MakeSaveNotice(Node& parent);

}  // namespace brinewick
