/*
 * Creates, hands out and destroys the single game object, and changes its two currencies. `Load`
 * has to come before `Instance`; its constructor runs `Init`, which reads the game's own sheets
 * and texts before the player's progress. A village screen attaches itself later through
 * `SetMenuManager`, so code here has to cope with having none.
 */
#include "core/game_manager.h"

#include <stdexcept>

#include "core/event_timers.h"
#include "core/game_analytics.h"
#include "core/gorb_tools.h"
#include "core/lists.h"
#include "core/mono_helper.h"
#include "core/stored_time.h"
#include "core/text_numbers.h"
#include "core/village_screen.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/scene/node.h"
#include "engine/storage/persistence.h"
#include "text/localization_manager.h"

namespace brinewick {
namespace {

// Never destroyed at exit, when the host that its timers need may be gone.
GameManager* instance = nullptr;

std::string ReadAsset(std::string_view name) {
  std::optional<std::string> text = Host::Get().ReadContent(fmt::format("data/{}", name));
  // Throws instead of going on with empty text, so `Load` fails when one of the game's own files
  // is missing.
  if (!text) throw std::runtime_error(fmt::format("The game's file {} cannot be read.", name));
  return std::move(*text);
}

void AddToCurrency(int& amount, int toAdd, std::string_view name, Event<int, int, int>& onAdded,
                   Event<int, int, int>& onSpent) {
  // The events get the amount asked for along with the old and new values; near the limit the real
  // change can be smaller. A change of 0 goes to `onSpent`.
  const int old = amount;
  amount = GorbTools::AddClamped(old, toAdd, GorbTools::maxCurrencyVal);
  Log::Info("added {} {}, new val: {}", toAdd, name, amount);
  (toAdd > 0 ? onAdded : onSpent).Invoke(toAdd, old, amount);
}

}  // namespace

std::unique_ptr<LocalizationManager> GameManager::localizationManager;

GameManager& GameManager::Load() {
  if (instance) throw std::logic_error("The game is already loaded");
  // The pointer is set only after the constructor returns, so if `Init` throws it stays null and
  // `Load` can be called again.
  instance = new GameManager;
  return *instance;
}

GameManager& GameManager::Instance() {
  if (!instance) throw std::logic_error("The game is not loaded yet");
  return *instance;
}

bool GameManager::HasInstance() { return instance != nullptr; }

void GameManager::DestroyInstance() {
  // The pointer is cleared before the object is deleted, so `HasInstance()` is already false while
  // the destructor runs.
  delete std::exchange(instance, nullptr);
  localizationManager.reset();
  ClearCatalogue();
  // These flags outlive the object, so they are set back for the next `Load`.
  closingApp = false;
  VillageScreen::isTutorialMode = false;
}

GameManager::GameManager()
    : gameFilePath((Host::Get().dataDirectory / "GorbFile.dat").string()), _timers(std::make_unique<EventTimers>()) {
  Init();
}

// Defined here, where `EventTimers` is a complete type, as its `unique_ptr` needs for deleting it.
GameManager::~GameManager() = default;

// Nothing called from here may use Instance(), which is not set yet.
void GameManager::Init() {
  const Action action(*this);
  allowSave = !Host::Get().withoutSavesOrIntro;
  StartGameTime();
  Log::Info("Init GameManager");
  if (analytics) analytics->Initialize();
  LoadDataFromResources();
  LoadCommonVikingNames();
  // Resetting first destroys the old manager before the new one is built; assignment alone would
  // do it the other way round.
  localizationManager.reset();
  localizationManager = std::make_unique<LocalizationManager>();
  localizationManager->LoadLocalizationFile("EnglishLang");

  Log::Info("GameManager resources init. Will load player progression files.");
  LoadGameFile(false);
  // Stays ahead of `LoadDailyRewards`, which reads the settings and may write a new roll to them.
  CheckSettingsFile();
  OnPersistenceChanged.Add(_subscriber, [this](bool) { OnStorageAnswerChanged(); });
  LoadMarketPromos();
  LoadLastSpecialMaps();
  LoadQuests();
  LoadDailyRewards();
  GetAchievementProgression();
  GetLastGemAdStamp();
  // Adds to the total without clearing it, so `Init` may run only once for each object.
  for (const auto& [race, variants] : gorbRaceVarants) totalGorbVariants += variants.Count();

  LogSightings();
  isInit = true;
  Log::Info("Game manager initialized.");
}

void GameManager::LoadDataFromResources() {
  // The catalogue is not part of this object, so entries from an earlier one could still be there.
  ClearCatalogue();
  LoadItemSheet(ReadAsset("ItemDataSheet.csv"));
  LoadMapSheet(ReadAsset("MapDataSheet.csv"));
}

void GameManager::LoadCommonVikingNames() {
  const std::string text = ReadAsset("VikingNames.txt");
  for (const std::string_view line : Split(text, '\n')) {
    // The list ends at the first blank line, and text after it is ignored.
    if (Trim(line).empty()) break;
    _commonVikingNames.emplace_back(Trim(line));
  }
  // `GetNewName` picks from this list and needs at least one entry.
  if (_commonVikingNames.empty()) throw std::runtime_error("The list of names is empty.");
  Log::Info("Loaded {} viking names.", _commonVikingNames.size());
}

void GameManager::LogSightings() const {
  std::string gorbs;
  for (const auto& [race, variants] : gameData.sightedGorbs) {
    for (const GorbVariant variant : variants)
      gorbs += fmt::format("Sighted gorb {} variant {}\n", NameOf(race), NameOf(variant));
  }
  std::string foods;
  for (const SKU food : gameData.sightedFood) foods += fmt::format("food sighted: {}\n", NameOf(food));
  Log::Info("Printing GameManager debugs");
  Log::Info("{}", gorbs);
  Log::Info("{}", foods);
}

void GameManager::LogAnalyticsEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  if (analytics) analytics->LogEvent(name, parameter, value);
}

std::string GameManager::GetNewName() const { return PickAny(_commonVikingNames); }

void GameManager::AddGold(int toAdd) {
  const Action action(*this);
  AddToCurrency(gameData.gold, toAdd, "gold", OnGoldAdded, OnGoldSpent);
  SaveGameFile();
  if (VillageScreen* village = Village()) village->UpdateGoldTxt();
}

// A negative amount spends, as when `TryFillGorbBellyWithGems` passes `-price`. Whether the player
// can afford it is for the caller to check first.
void GameManager::AddGems(int toAdd) {
  const Action action(*this);
  AddToCurrency(gameData.gems, toAdd, "gems", OnGemsAdded, OnGemsSpent);
  SaveGameFile();
  if (VillageScreen* village = Village()) village->UpdateGemsTxt();
}

void GameManager::SetMenuManager(VillageScreen& managerRef) {
  if (_menuManagerRef) Log::Error("Tried to set the menu manager ref while another was already assigned");
  _menuManagerRef = &managerRef;
  // The pump sits on the screen's node and is added only when there is none. Old events are
  // dropped before it starts, so that the scan below does not handle the same ones again.
  if (!_monoHelper) {
    // Whatever came due while there was no pump is found again below.
    _timers->DropWaitingEvents();
    _monoHelper = &managerRef.GetNode().Add<MonoHelper>();
  }
  ProcessAllSystemStates(true);
}

VillageScreen* GameManager::Village() const { return _menuManagerRef.Get(); }

}  // namespace brinewick
