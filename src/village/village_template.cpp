#include "village/village_template.h"

#include "ads/video/video_ad_loader_and_player.h"
#include "audio/scene_audio_template.h"
#include "audio/sounds.h"
#include "core/game_manager.h"
#include "engine/host.h"
#include "foundation/bridges/game_state_bridges.h"
#include "foundation/bridges/gameplay_pause.h"
#include "foundation/bridges/village_mode_on_return.h"
#include "foundation/gestures/swipe_manager.h"
#include "views/buttons.h"
#include "views/currency_bar.h"
#include "village/developer/debug_functions.h"
#include "village/menu_manager.h"
#include "village/scenery/scenery.h"
#include "village/village_menu_bar_handler.h"

namespace brinewick {
namespace {

/// The views lie in a column above the screen, this far apart.
constexpr float kViewSpacing = 100;
constexpr Vec2 kTapperArea{6, 5};
/// Above the item panel, the map and the popup, where things are paid for.
constexpr Sorting kCurrencySorting{SortingLayer::Panel, 60};

struct ViewTemplate {
  const char* name;
  Scenery (*build)(Node& back, Node& front);
};
constexpr std::array<ViewTemplate, MenuManager::kViewCount> kViews{{{"Docks", BuildDocks},
                                                                    {"Games", BuildGames},
                                                                    {"Market", BuildMarket},
                                                                    {"Storage", BuildStorage},
                                                                    {"Trapper", BuildTrapper}}};

GameButton& MakeTappable(SpriteRenderer& sprite, ButtonCode code) {
  const Rect bounds = sprite.LocalBounds();
  AddCollider(sprite.GetNode(), bounds.Size(), sprite.sorting.order).offset = bounds.Centre();
  return sprite.GetNode().Add<GameButton>(code, &sounds::kButtonClick);
}

// A button with a door's code finds its own caption.
void AddDoor(Node& front, const Door& door) {
  MakeTappable(*door.building, door.code);
  AddTextButton(front, door.building->GetNode().Name() + "_sign", ButtonFace::Orange, "", door.captionPosition,
                {5.6f, 2.5f}, kAboveScenery)
      .button->buttonCode = door.code;
}

void AddTapper(MenuManager& village, SpriteRenderer& drum) {
  village.DockTimeRestTapper = &MakeTappable(drum, ButtonCode::custom);
  village.DockTimeRestTapper->OverrideCallback([&village] { village.OnTimeRestTapperPressed(); });
  drum.GetNode().GetCollider()->size = kTapperArea;
}

void AddViews(MenuManager& village) {
  for (std::size_t i = 0; i < kViews.size(); ++i) {
    Node& group = village.GetNode().AddChild(kViews[i].name, {0, kViewSpacing * static_cast<float>(i + 1)});
    Node& back = group.AddChild("Back");
    // The docks come lowest, so that a boat which sails off their edge passes behind the next view's picture.
    Node& front = AddSortedGroup(group, "Front", {}, 2 * static_cast<int>(i) + 1);
    village.menuGroups[i] = {&group, &front};

    const Scenery scenery = kViews[i].build(back, front);
    for (const Door& door : scenery.doors) AddDoor(front, door);
    if (scenery.tapper) AddTapper(village, *scenery.tapper);
    if (scenery.elder) village.EldestOnDocks = scenery.elder;
  }
}

ViewProjector AddProjector(Node& parent, const std::string& name) {
  return {&parent.AddChild("CullCam" + name).Add<TextureCamera>(),
          &parent.AddChild("RenderQuad" + name).Add<RenderTextureQuad>()};
}

void AddCameraAndBars(MenuManager& village) {
  Node& camera = village.GetNode().AddChild("Camera");
  camera.Add<Camera>();
  camera.AddChild("Swipes").Add<SwipeManager>(village);
  village.mainCamera = &camera;
  village.currencyPosSetter = &MakeCurrencyBar(camera, kCurrencySorting);
  // The top bar, where the notification slots hang, carries the village's bridges of gold and gems.
  village.notificationBar = &AddSortedGroup(camera, "Notifications", {0, 16.9f}, 0, SortingLayer::Hud);
  PlayGoldSounds(village.notificationBar->Add<GoldQtyChangeEventsListener>());
  PlayGemSounds(village.notificationBar->Add<GemsQtyChangeEventsListener>());
  village.villageMenuBarHandler = &MakeVillageMenuBar(camera);
  if (Host::Get().isDebugBuild) MakeDeveloperPanel(camera, village);
}

}  // namespace

MenuManager& BuildVillageScene(Node& root, TutorialFactory makeTutorial) {
  // The game state loads the texts that the templates are lettered with.
  GameManager::Instance();
  UnpauseWhenLoaded(root);
  AddVillageAudio(root);
  return root.Instantiate("Village", [&](Node& node) -> MenuManager& {
    auto& village = node.Add<MenuManager>(std::move(makeTutorial));
    node.Add<VillageModeOnReturn>(
        ExtraValueToVillageModeMapper{{VillageModeOnReturn::kMinigamesView, VillageMode::Minigames}});
    // Raids end and the views turn whichever view is shown, so their bridges hang on the screen itself.
    PlayRaidSounds(node.Add<RaidEventsListener>());
    PlayViewChangeSound(node.Add<VillageModeEventsListener>());
    village.RecurrentVideoAdPlayer = &node.Add<VideoAdLoaderAndPlayer>();
    village.mainProjector = AddProjector(node, "Main");
    village.transProjector = AddProjector(node, "Trans");
    village.ZoneDivider = &BuildSeam(node, {SortingLayer::Foreground, 0});
    AddViews(village);
    AddCameraAndBars(village);
    return village;
  });
}

}  // namespace brinewick
