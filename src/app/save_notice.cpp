/*
 * Queues news about saving and shows it in a banner, one notice at a time. Tell adds to the queue,
 * ShowNext slides the banner in, and Dismiss, also called when the time is up, slides it out and
 * then shows the next. Display only fills the banner, so that newer news can replace the text in
 * place. The notice of play elsewhere empties the queue and stays.
 */
#include "app/save_notice.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "engine/storage/persistence.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "text/localization_manager.h"

namespace brinewick {
namespace {

constexpr float kSlideSeconds = 0.35F;
constexpr float kLongSeconds = 10;
constexpr float kShortSeconds = 4;

using Trouble = GameManager::SaveTrouble;

// None is good news, that saving works again, and shows for 4 seconds; real trouble shows for 10.
// Both count as news of saving, so a later change can replace them.
SaveNotice::Notice TroubleNotice(Trouble trouble) {
  if (trouble == Trouble::None) return {UiText("Saving", "SavingAgain"), palette::kTeal, kShortSeconds, true, true};
  return {UiText("Saving", trouble == Trouble::DiskFull ? "DiskFull" : "CannotWrite"), palette::kRed, kLongSeconds,
          true};
}

SaveNotice::Notice UnreadableNotice(const SetAsideFile& file, const std::filesystem::path& gameFile) {
  // The first match wins: a file without an aside path gives FileKept even if it is the game file,
  // and is then named by its own path.
  const char* key = file.aside.empty()      ? "FileKept"
                    : file.restored         ? "LastGoodSave"
                    : file.file == gameFile ? "VillageSetAside"
                                            : "SettingsSetAside";
  const std::filesystem::path& named = file.aside.empty() ? file.file : file.aside;
  return {fmt::format("{} {}.", UiText("Saving", key), named.filename().string()), palette::kGold, kLongSeconds};
}

SaveNotice::Notice StorageNotice(const char* key) {
  return {UiText("Saving", key), palette::kTeal, kLongSeconds, false, true};
}

}  // namespace

void SaveNotice::OnCreate() {
  const GameManager& game = GameManager::Instance();
  // Returns before any handler is added, since nothing may replace this notice.
  if (PlayedElsewhere()) return OnPlayedElsewhere();
  if (LoadedNewerSave()) Tell(StorageNotice("NewerSave"));
  for (const SetAsideFile& file : game.unreadableFiles) Tell(UnreadableNotice(file, game.gameFilePath));
  // Trouble that began before this object existed is told here, because the handler below hears
  // only later changes.
  if (game.saveTrouble != Trouble::None) Tell(TroubleNotice(game.saveTrouble));
  GameManager::OnSaveTroubleChanged.Add(*this, [this] { OnSaveTroubleChanged(); });
  OnStorageRemade.Add(*this, [this] { Tell(StorageNotice("StorageRemade")); });
  brinewick::OnPlayedElsewhere.Add(*this, [this] { OnPlayedElsewhere(); });
}

// Nothing that this tab could say of saving holds any more, and the notice stays until the page loads the village anew.
void SaveNotice::OnPlayedElsewhere() {
  _waiting.clear();
  const Notice notice{UiText("Saving", "PlayedElsewhere"), palette::kGold, 0, false, false, true};
  if (_showing) return Display(notice);
  Tell(notice);
}

void SaveNotice::OnSaveTroubleChanged() {
  // Whatever was said of saving before is no longer so.
  const Notice notice = TroubleNotice(GameManager::Instance().saveTrouble);
  // If DiskFull still waits behind another notice when saving recovers, it is dropped and only
  // SavingAgain is told.
  std::erase_if(_waiting, [](const Notice& waiting) { return waiting.aboutSaving; });
  if (_showing && _showingNewsOfSaving) return Display(notice);
  Tell(notice);
}

void SaveNotice::Tell(Notice notice) {
  _waiting.push_back(std::move(notice));
  // Dismiss clears _showing before the slide out ends, so a notice told during the slide comes in
  // at once.
  if (!_showing) ShowNext();
}

void SaveNotice::ShowNext() {
  if (_waiting.empty()) return;
  const Notice notice = std::move(_waiting.front());
  _waiting.pop_front();
  _showing = true;
  Display(notice);
  banner->SetActive(true);
  // Stops a slide out that is still running, which would pull against the slide in.
  CancelTweens(*banner);
  TweenMoveY(*banner, shownY, kSlideSeconds).WithEase(Ease::OutCubic).InRealTime();
}

void SaveNotice::Display(const Notice& notice) {
  // The countdown starts afresh, so a notice that replaces another in place gets its full time.
  _secondsLeft = notice.seconds;
  _showingNewsOfSaving = notice.aboutSaving;
  _showingElsewhere = notice.elsewhere;
  (notice.elsewhere ? elsewhereMessage : message)->SetText(notice.text);
  Show(*message, !notice.elsewhere);
  elsewhere->SetActive(notice.elsewhere);
  shade->SetActive(notice.elsewhere);
  badge->color = notice.accent;
  Show(*tick, notice.good);
  Show(*exclamation, !notice.good);
}

void SaveNotice::Dismiss() {
  // A second call during the slide out finds _showing false and does nothing.
  if (!_showing || _showingElsewhere) return;
  _showing = false;
  CancelTweens(*banner);
  TweenMoveY(*banner, hiddenY, kSlideSeconds).WithEase(Ease::InCubic).InRealTime().OnComplete([this] {
    banner->SetActive(false);
    ShowNext();
  });
}

void SaveNotice::Update() {
  // The time runs down only if both tests before it pass, so the notice of play elsewhere, with
  // its 0 seconds, is not timed.
  if (_showing && !_showingElsewhere && (_secondsLeft -= Time::RealDelta()) <= 0) Dismiss();
}

}  // namespace brinewick
