/*
 * Defines the game's sound events from a few shared routings, volume ranges and pitch ranges.
 * Events that tend to coincide share a playback group, and their priorities decide which one is
 * heard in a frame. Events without a group compete with nothing and start as soon as they are
 * asked for. The groups are empty objects told apart by address, so each has to remain a single
 * object that outlives the events pointing to it.
 */
#include "audio/sounds.h"

namespace brinewick::sounds {
namespace {

// One tap often reaches several handlers that each click; the most telling of them is heard.
constexpr SFXPlaybackGroup kTaps;
// A refusal outranks a special tap, which outranks a plain one: a plain click and a refused tab in
// the same frame give only the refusal. All three are also heard while the listener is paused,
// unlike the other sounds here.
constexpr SFXRouting kPlainTap{.group = &kTaps, .priority = 0, .ignoreListenerPause = true};
constexpr SFXRouting kSpecialTap{.group = &kTaps, .priority = 1, .ignoreListenerPause = true};
constexpr SFXRouting kRefusedTap{.group = &kTaps, .priority = 2, .ignoreListenerPause = true};

// A trade changes two purses at once; what was gained matters more than what it cost.
constexpr SFXPlaybackGroup kPurse;
// A returning raid also raises a notification, and several may return together.
constexpr SFXPlaybackGroup kNews;
// The last miss, or the end of the time, is also the end of the game.
constexpr SFXPlaybackGroup kContest;

constexpr SFXRouting Ranked(const SFXPlaybackGroup& group, int priority) {
  return {.group = &group, .priority = priority};
}

// Goes to the ambient mixer group and has no playback group, so scenery never displaces another
// effect.
constexpr SFXRouting kScenery{.output = MixerGroup::Ambient};

constexpr RangedFloat kSoft{0.6f, 0.7f};
constexpr RangedFloat kFull{0.85f, 0.95f};
constexpr RangedFloat kDistant{0.16f, 0.3f};
// Pitch factors: this one strays up to 2% from the clip's own pitch, the next up to 7%.
constexpr RangedFloat kSlightly{0.98f, 1.02f};
constexpr RangedFloat kWidely{0.93f, 1.07f};

// There is a single clip, so only volume and pitch vary from one playing to the next.
RandomSFXEvent Varied(std::string_view clip, RangedFloat volume, RangedFloat pitch, const SFXRouting& routing) {
  return RandomSFXEvent({AudioClip{clip}}, volume, pitch, routing);
}

SimpleSFXEvent Fixed(std::string_view clip, float volume, const SFXRouting& routing = {}) {
  return SimpleSFXEvent(AudioClip{clip}, volume, 1, routing);
}

RandomSFXEvent Incidental(std::initializer_list<AudioClip> clips) { return {clips, kDistant, kWidely, kScenery}; }

}  // namespace

const RandomSFXEvent kButtonClick = Varied("effects/click", kFull, kWidely, kPlainTap);
const RandomSFXEvent kButtonRefused = Varied("effects/click_refused", kFull, kSlightly, kRefusedTap);
const RandomSFXEvent kTabClick = Varied("effects/tab", kFull, kWidely, kSpecialTap);
const RandomSFXEvent kTabRefused = Varied("effects/tab_refused", kFull, kSlightly, kRefusedTap);
const RandomSFXEvent kSlotClick = Varied("effects/slot", kFull, kWidely, kSpecialTap);
const RandomSFXEvent kSlotRefused = Varied("effects/slot_empty", kFull, kWidely, kRefusedTap);
const RandomSFXEvent kPageChange = Varied("effects/page_turn", kSoft, kWidely, kSpecialTap);

// Shares the group of the taps, so the tap that turns the view and the turn itself don't both
// sound. It beats a plain click, and against another special tap the first request wins.
const RandomSFXEvent kViewChange = Varied("effects/view_change", kSoft, kSlightly, kSpecialTap);
const SimpleSFXEvent kNotification = Fixed("effects/notification", 0.9f, Ranked(kNews, 0));
// Both gains rank above both costs. Buying gems with gold pits 3 against 0 and plays the gem gain;
// selling gems for gold pits 2 against 1 and plays the gold gain.
const RandomSFXEvent kGoldGained = Varied("effects/gold_gain", kFull, kSlightly, Ranked(kPurse, 2));
const RandomSFXEvent kGoldSpent = Varied("effects/gold_spend", kFull, kSlightly, Ranked(kPurse, 0));
const RandomSFXEvent kGemsGained = Varied("effects/gem_gain", kFull, kSlightly, Ranked(kPurse, 3));
const RandomSFXEvent kGemsSpent = Varied("effects/gem_spend", kFull, kSlightly, Ranked(kPurse, 1));
// A departure outranks a return, and a return outranks the notification that comes with it.
const SimpleSFXEvent kRaidStarted = Fixed("effects/raid_leave", 1, Ranked(kNews, 2));
const SimpleSFXEvent kRaidCompleted = Fixed("effects/raid_return", 1, Ranked(kNews, 1));
const SimpleSFXEvent kChestJump = Fixed("effects/chest_jump", 0.7f);
const SimpleSFXEvent kOpenChest = Fixed("effects/chest_open", 1);

// The ticks have no group, so a hit or miss in the same frame can't silence them.
const SimpleSFXEvent kCountdownTick = Fixed("effects/tick", 0.9f);
const SimpleSFXEvent kCountdownUrgentTick = Fixed("effects/tick_urgent", 1);
const SimpleSFXEvent kTimeUp = Fixed("effects/time_up", 1, Ranked(kContest, 2));
const SimpleSFXEvent kContestStart = Fixed("effects/contest_start", 1, Ranked(kContest, 3));
const RandomSFXEvent kContestHit = Varied("effects/contest_hit", kFull, kWidely, Ranked(kContest, 0));
const RandomSFXEvent kContestMiss = Varied("effects/contest_miss", kFull, kWidely, Ranked(kContest, 1));
// Has the highest rank of its group: a last miss (1) or the end of the time (2) in the same frame
// gives way to it.
const SimpleSFXEvent kContestGameOver = Fixed("effects/contest_game_over", 1, Ranked(kContest, 4));

const RandomSFXEvent kDocksIncidental =
    Incidental({{"incidental/gull_near"}, {"incidental/gull_far"}, {"incidental/creak"}});
const RandomSFXEvent kMarketIncidental = Incidental({{"incidental/hand_bell"}, {"incidental/haggle"}});
const RandomSFXEvent kStorageIncidental = Incidental({{"incidental/creak"}, {"incidental/snore"}});
const RandomSFXEvent kTrapperIncidental = Incidental({{"incidental/songbird"}, {"incidental/cuckoo"}});
const RandomSFXEvent kHallIncidental = Incidental({{"incidental/mugs"}, {"incidental/lyre"}});

}  // namespace brinewick::sounds
