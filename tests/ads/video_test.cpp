#include <thread>

#include "ads/ad_test.h"
#include "ads/video/network_video_ad_manager.h"
#include "ads/video/video_ad_player.h"
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "foundation/ui/game_button.h"

namespace brinewick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class VideoTest : public AdTest {
 protected:
  VideoTest() {
    // Hung on the persistent root, these two handlers outlive a change of scene.
    Pay(Units::AD_UNIT_ID_PREMIUM_CHEST, "chest ", engine->PersistentRoot());
    Pay(Units::AD_UNIT_ID_REROLL_QUESTS, "quests ", engine->PersistentRoot());
  }

  void Pay(const std::string& id, const char* reward, Node& screen) {
    // A new component on `screen` owns the handler, so the reward lapses when that node goes.
    VideoAdLoaderAndPlayer::SetRewardHandler(id, screen.Add<Component>(), [=, this] { heard += reward; });
  }

  void NoteEvents() {
    auto& events = Scene().Add<MainThreadRewardedVideoAdCallbacks>();
    events.OnRewardedVideoAdLoaded.Add([this] { heard += "loaded "; });
    events.OnRewardedVideoAdOpening.Add([this] { heard += "opening "; });
    events.OnRewardedVideoAdStarted.Add([this] { heard += "started "; });
    events.OnRewardedVideoAdRewarded.Add([this](const std::string&, double) { heard += "rewarded "; });
    events.OnRewardedVideoAdClosed.Add([this] { heard += "closed "; });
    events.OnRewardedVideoAdLeavingApplication.Add([this] { heard += "leaving "; });
  }

  std::string heard;
};

TEST_F(VideoTest, AWatchedVideoPaysItsOwnHandlerOnceAndTheNextIsLoaded) {
  auto& player = AddPlayer();
  AddPlayer();
  // The test unit has no handler and adds no word. Each TryPlayFor after the first succeeds only
  // if the next video has loaded by itself, and the second player in the scene must not make a
  // reward count twice.
  for (const auto use : {Units::AD_UNIT_ID_REROLL_QUESTS, Units::AD_UNIT_ID_PREMIUM_CHEST, Units::AD_UNIT_ID_TEST_AD}) {
    ASSERT_TRUE(player.TryPlayFor(use));
    WatchToTheEnd();
  }
  EXPECT_EQ(heard, "quests chest ");
  EXPECT_THAT(Analytics(), HasSubstr(R"("event":"UserRequestedAd","AdUnitID":"AD_UNIT_ID_PREMIUM_CHEST")"));
  EXPECT_THAT(log.Take(LogType::Warning), ElementsAre());
}

TEST_F(VideoTest, TheCardCoversTheGameForFiveSeconds) {
  Node& button = Scene().AddChild("Under", {0, -17});
  button.Add<BoxCollider>();
  button.Add<GameButton>().OverrideCallback([this] { heard += "under "; });
  // Listening starts before the player is added, so its first load is heard as well.
  NoteEvents();
  AddPlayer().RequestPlay(Units::AD_UNIT_ID_TEST_AD);
  // The first tap falls on the covered button and must not get through; the second follows the
  // advert, which gives `leaving`. The advert ends at 4.8 + 0.2 = 5 seconds, after which the first
  // tap's point reaches the button.
  Tap({0, -17});
  Tap({0, 4});
  RunSeconds(4.8F);
  EXPECT_EQ(std::exchange(heard, ""), "loaded opening started leaving ");
  RunSeconds(0.2F);
  Tap({0, -17});
  EXPECT_EQ(heard, "rewarded closed under ");
}

TEST_F(VideoTest, TheCardShadesATallWindowToItsEdges) {
  engine->SetScreen({{1080, 2340}});
  // Below the frame, where a tall window shows the wood of the menu bar.
  Node& button = Scene().AddChild("Under", {0, -22});
  button.Add<BoxCollider>();
  button.Add<GameButton>().OverrideCallback([this] { heard += "under "; });
  AddPlayer().RequestPlay(Units::AD_UNIT_ID_TEST_AD);
  RunFrames();
  Tap({0, -22});
  EXPECT_EQ(heard, "");

  const auto sprites = engine->Root().GetAllInChildren<SpriteRenderer>();
  const auto shade = std::ranges::find_if(
      sprites, [](const SpriteRenderer* sprite) { return sprite->GetNode().Name() == "advert_shade"; });
  ASSERT_NE(shade, sprites.end());
  const Rect shaded = (*shade)->WorldBounds();
  // The camera's view is shifted by the view's centre before it is compared with the shade's world
  // bounds.
  const Rect window{Camera::View().min + engine->ViewCentre(), Camera::View().max + engine->ViewCentre()};
  EXPECT_LE(shaded.min.y, window.min.y);
  EXPECT_GE(shaded.max.y, window.max.y);
}

TEST_F(VideoTest, EveryAdvertFitsItsCard) {
  auto& player = AddPlayer();
  for (int turn = 0; turn < 3; ++turn) {
    player.RequestPlay(Units::AD_UNIT_ID_TEST_AD);
    const auto texts = engine->Root().GetAllInChildren<Text>();
    EXPECT_FALSE(texts.empty());
    for (const Text* text : texts) EXPECT_TRUE(text->Fits()) << text->GetText();
    WatchToTheEnd();
  }
}

TEST_F(VideoTest, AVideoClosedEarlyPaysNothingAndItsIdIsReportedByTheNext) {
  auto& player = AddPlayer();
  NoteEvents();
  player.RequestPlay(Units::AD_UNIT_ID_PREMIUM_CHEST);
  // Four seconds is short of the five that earn the reward, so `closed` comes without `rewarded`.
  RunSeconds(4);
  Tap(kCloseButton);
  WatchToTheEnd();
  EXPECT_EQ(std::exchange(heard, ""), "opening started closed loaded ");

  player.RequestPlay(Units::AD_UNIT_ID_REROLL_QUESTS);
  WatchToTheEnd();
  // The chest's id left over from the closed video must be recorded, but its reward must not be
  // paid.
  EXPECT_THAT(heard, testing::AllOf(HasSubstr("quests"), testing::Not(HasSubstr("chest"))));
  EXPECT_THAT(Analytics(), HasSubstr(R"("crash":"Exception","text":"Internal Ad Unit ID was not null)"));
}

TEST_F(VideoTest, ARewardWhoseScreenIsGoneIsDroppedAndTheNextSceneHasAVideo) {
  // This handler belongs to the scene that LoadScene replaces while the video plays.
  Pay(Units::AD_UNIT_ID_DUPLICATE_LOOT_AD, "loot ", Scene());
  AddPlayer().RequestPlay(Units::AD_UNIT_ID_DUPLICATE_LOOT_AD);
  engine->AddScene("Next", [](Node& root) { root.Add<VideoAdLoaderAndPlayer>(); });
  engine->LoadScene("Next");
  WatchToTheEnd();
  EXPECT_EQ(heard, "");
  EXPECT_TRUE(Scene().Get<VideoAdLoaderAndPlayer>()->IsVideoAdLoaded());
}

TEST_F(VideoTest, EachFailureToLoadIsToldByItsCode) {
  auto& player = Scene().Add<VideoAdLoaderAndPlayer>(VideoAdLoaderSettings{.requestLoadOnStart = false});
  std::vector<EAdLoadErrorCode> codes;
  player.OnLoadFailed.Add([&](EAdLoadErrorCode code) { codes.push_back(code); });
  // The match is case-sensitive: `No fill` gives NoFill, while `no fill` falls through to Unknown.
  for (const char* message : {"Internal error", "Invalid request", "Network Error", "No fill", "no fill"}) {
    Service().FailLoadsWith(message);
    player.RequestLoad();
    RunSeconds(2);
  }
  using enum EAdLoadErrorCode;
  EXPECT_THAT(codes, ElementsAre(InternalError, InvalidRequest, NetworkError, NoFill, Unknown));
  EXPECT_FALSE(player.TryPlayFor(Units::AD_UNIT_ID_RECURRENT_GEMS));
  EXPECT_THAT(Analytics(), HasSubstr("RequestedAdNotLoaded"));
}

TEST_F(VideoTest, OneUnitIsLoadedAtATimeAndOthersHearNothingOfIt) {
  auto& other = Scene().Add<VideoAdLoaderAndPlayer>();
  other.OnLoadRequestRejected.Add([this] { heard += "rejected "; });
  other.OnVideoLoaded.Add([this] { heard += "loaded "; });
  IVideoAdManager& manager = *NetworkVideoAdManager::Instance();
  EXPECT_THROW(manager.RequestLoad(""), std::invalid_argument);
  // This request comes before `other` makes its own in the RunSeconds below, so `other` is the one
  // rejected.
  ASSERT_TRUE(manager.RequestLoad(Units::AD_UNIT_ID_TEST_AD));
  RunSeconds(1);
  EXPECT_EQ(heard, "rejected ");
  EXPECT_FALSE(other.IsVideoAdLoaded());
  EXPECT_FALSE(manager.RequestPlay(other.RequestedVideoAdUnit()));

  // The list opens with a default-made unit; the player must still show the loaded one behind it.
  Scene().Add<VideoAdPlayer>(std::vector<VideoAdUnit>{{}, {Units::AD_UNIT_ID_TEST_AD}}).RequestPlay();
  EXPECT_TRUE(Service().IsShowing());
}

TEST_F(VideoTest, RequestsArePersonalisedOnlyWithConsent) {
  EXPECT_EQ(NetworkVideoAdManager::Instance()->CreateAdRequest().extras["npa"], "1");
  GDPRPreferences().SetPersonalizedAdsPermissionGranted(true);
  EXPECT_EQ(NetworkVideoAdManager::Instance()->CreateAdRequest().extras["npa"], "0");
}

TEST_F(VideoTest, EventsThatWaitWhenAListenerStopsAreDropped) {
  auto& player = AddPlayer();
  NoteEvents();
  player.RequestPlay(Units::AD_UNIT_ID_TEST_AD);
  // `opening` and `started` are still waiting for a frame here. Switching the listener off throws
  // them away, and switching it on again does not bring them back.
  for (const bool enabled : {false, true}) Scene().Get<MainThreadRewardedVideoAdCallbacks>()->SetEnabled(enabled);
  Service().CloseAd();
  RunFrames();
  EXPECT_EQ(heard, "closed ");
}

// Nothing waits for the service's thread here, so this is the test in which a thread sanitizer would find a race.
TEST_F(VideoTest, ListenersComeAndGoWhileTheServiceRaisesEvents) {
  host->SetAds(std::make_unique<StandInAdService>(Service().Configuration(), ServicePace::Free));
  NoteEvents();
  auto& player = Scene().Add<VideoAdLoaderAndPlayer>();
  while (heard != "loaded ") RunFrames();

  player.RequestPlay(Units::AD_UNIT_ID_TEST_AD);
  std::string expected = "loaded opening started ";
  for (int i = 0; i < 200; ++i) {
    Node& visitor = Scene().AddChild("Visitor");
    visitor.Add<MainThreadRewardedVideoAdCallbacks>();
    Service().FollowAd();
    expected += "leaving ";
    if (i % 2 == 0) std::this_thread::yield();
    visitor.Destroy();
    // A zero-length frame hands over waiting events without moving game time on.
    engine->RunFrame(0);
  }
  while (heard.size() < expected.size()) engine->RunFrame(0);
  // None of the 200 `leaving` events may be lost, doubled or out of place.
  EXPECT_EQ(heard, expected);
}

}  // namespace

}  // namespace brinewick
