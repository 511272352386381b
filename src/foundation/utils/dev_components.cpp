/*
 * Shows the gem and gold counts as text, and logs and flips the listener pause held by the host's
 * sound.
 */
#include "foundation/utils/dev_components.h"

#include "core/game_manager.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/text/text.h"

namespace brinewick {
namespace {

void LogListenerPause() {
  Log::Info("Audio listener paused: {}", Host::Get().sound.ListenerPause() ? "True" : "False");
}

}  // namespace

DevShowGoldGems::DevShowGoldGems(Text& text) : _text(text) {}

void DevShowGoldGems::Update() {
  const GameData& data = GameManager::Instance().gameData;
  const std::pair held{data.gems, data.gold};
  // `_shown` starts without a value, so the first update writes even 0 and 0; later ones write
  // only after a change.
  if (_text && std::exchange(_shown, held) != held)
    _text->SetText(fmt::format("Gems: {}\nGold: {}", data.gems, data.gold));
}

void DevPauseAudioListener::OnEnable() { LogListenerPause(); }

void DevPauseAudioListener::Toggle() {
  Host::Get().sound.SetListenerPause(!Host::Get().sound.ListenerPause());
  LogListenerPause();
}

}  // namespace brinewick
