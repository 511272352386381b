/*
 * Builds the tree of all text keys that the game knows, with no texts in it yet. The tables hold
 * names as words with spaces between; ForEachWord splits them and the Add functions turn them into
 * nested members under "Tutorials", "UI", "Gorb" and "Food". Loading fills only keys found here,
 * so a new text needs its key in these tables as well as in the JSON, or a look-up shows the
 * joined keys instead.
 */
#include "text/text_tree.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "text/food_families.h"

namespace brinewick {
namespace {

// One tutorial step and how many numbered texts it has.
struct Tutorial {
  const char* step;
  int texts;
};

// The counts must match the highest number in use: 7 for "Intro" gives Txt0 to Txt6, and a Txt7 in
// the JSON would be ignored.
constexpr Tutorial kTutorials[] = {{"Intro", 7}, {"Raid0", 3},  {"Claim", 3},    {"Raid1", 3}, {"Trap", 8},
                                   {"Raid2", 6}, {"Feed", 4},   {"House", 2},    {"Food", 2},  {"Market", 2},
                                   {"Dress", 2}, {"Quests", 4}, {"Minigames", 1}};

/// A node below "UI" and the texts that it holds, both as words with spaces between.
struct Section {
  // Several words lead down several levels: "House Inactive ViewMode" is the node ViewMode in
  // Inactive in House.
  std::string_view path;
  std::string_view texts;
};

// A list that runs over several literals needs the space at the end of each but the last, since
// the compiler joins them directly and two keys would fuse into one. A key listed as a text must
// not also be a step of a path, because a node with members is read as an object and not as a
// string.
constexpr Section kSections[] = {
    {"MainMenu", "OptionsTxt ShopTxt CatalogTxt MapTxt"},
    {"Generic",
     "ConfirmPanelTitle BuyBtn SellBtn InstructionEquip InstructionView ClaimBtn ManageBtn FeedBtn TabsMoreBtn "
     "DuplicateBtn CurrencyGold CurrencyGem ConfirmPanelBtn TimeUnitSeconds TimeUnitMinutes TimeUnitHours"},
    {"Ads", "ErrorPanelTitle ErrorAdNetwork ErrorNetwork"},
    {"Saving",
     "DiskFull CannotWrite SavingAgain VillageSetAside SettingsSetAside FileKept LastGoodSave PlayedElsewhere PlayHere "
     "NewerSave StorageRemade"},
    {"Village", "MarketBtn HouseBtn FoodBtn QuestsBtn PlayBtn"},
    {"Village Traps", "HireBtn BuyCageBtn CageHiringTxt BuyCageConfirmPanelInstruction"},
    {"Village Docks", "RaidBtn BuyBoatBtn EditBtn BuyBoatConfirmPanelInstruction"},
    {"Options",
     "Title SFXTxt VibrateTxt MusicTxt LanguageTxt NotificationsBtn TutorialsBtn DataBtn PrivacyPolicyBtn "
     "ConnectTxt RateUsTxt FeedbackTxt CreditsTxt GamesTitle"},
    {"Options Language", "PanelTitle PanelInstruction01 PanelInstruction02 FacebookBtn"},
    {"Options Notifications",
     "PanelAllTxtON PanelAllTxtOFF PanelRaidTxt PanelDailyRewardTxt PanelRewardedAdTxt PanelGorbTrappedTxt "
     "PanelNewMapEventTxt PanelQuestRedeemEventTxt"},
    {"Options Feedback", "PanelTitle PanelInstruction GooglePlayTxt AppStoreTxt PanelEmailTxt"},
    {"Options Credits", "PanelTitle PanelSubtitle"},
    {"Options Tutorials", "PanelTitle PanelTip1 PanelSubtitleTutorials PanelTutorialDress"},
    {"Catalog",
     "Title TopTabGorbs FoodTitle TapToSelectGorb SubtitleRecipe SubtitleWorld UnselectedSubtitleFlavor WorldName "
     "SelectFood SubtitleInfo"},
    {"Shop",
     "Title Instruction01 SubtitleSpecialOffer SubtitleGem SubtitleExchange ConfirmPanelInstruction01 "
     "ConfirmPanelExchangeBtn BuyConfirmPanelInstruction"},
    {"DailyReward",
     "PanelTitle PanelSelectReward PanelNormalChestTxt PanelPremiumChestTxt Instruction01 ClaimedTxt DayTxt "
     "SubtitleOdinReward"},
    {"EditBoat", "Title SelectFood SkinSlotBody SkinSlotSail"},
    {"Raid",
     "PanelHouseEmptyTitle PanelHouseEmptySubtitle Title SelectCrew GorbSlot BuySeatBtn SendBtn FullBoatAlert "
     "BuySeatConfirmPanelInstruction"},
    {"Raid Feed", "FeedPanelSubtitleGorbsBar FeedPanelFillBtn FeedPanelSelectMeal"},
    {"Claim", "Title SurpriseLootChestTxt NewLoot"},
    {"Claim StorageFull",
     "PanelTitle PanelInstruction00 PanelInstruction01 PanelInstruction02 PanelInstruction03 PanelBuySlotBtn "
     "PanelBuySlotsBtn"},
    {"House", "Title TopTabInactive TopTabActive"},
    {"House Inactive ViewMode",
     "BuyBedsBtn BuyBedsConfirmPanelInstruction SellGorbConfirmPanelInstruction_Head "
     "SellGorbConfirmPanelInstruction_Tail SellConfirmPanelDisclaimer SellLastGorb"},
    {"House Inactive DressMode", "SkinSlotHead SkinSlotBody SkinSlotLegs SkinSlotMisc"},
    {"House Inactive FeedMode", "PanelFullTitle PanelFullBtn PanelFullSubtitle PanelNoFoodTitle PanelNoFoodSubtitle"},
    {"House Active ViewMode", "UnselectedSubtitleStatus SubtitleStatusOnBoat SubtitleStatusOnRaid"},
    {"Storeroom",
     "Title UnselectedSubtitleQuantity SelectedSubtitleQuantity SellFoodConfirmPanelInstruction "
     "BuySlotConfirmPanelInstruction"},
    {"Market",
     "Title TopTabOffers TopTabSkins TopTabBoats SelectItem OffersUnselectedSubtitleCost OffersTimeAlert "
     "OffersSelectedSubtitleCost SkinsSubtitleSwag BoatSubtitlePimp BoatSkinSlotBody BoatSkinSlotSail "
     "BuyItemConfirmPanelInstruction"},
    {"Trapper",
     "Title Subtitle AutofillBtn NotEnoughtFoodPanelTitle NotEnoughtFoodPanelSubtitle FillPanelTitle "
     "FillPanelSubtitle FillPanelClearBtn FillPanelSetBtn FillPanelClearAllBtn ConfirmPanelInstruction "
     "ConfirmFoodSetPanelDisclaimer NewGorbTitle NewGorbSlotCard StorageFullPanelTitle "
     "StorageFullPanelInstruction00 StorageFullPanelInstruction01 StorageFullPanelBuyBedsBtn"},
    {"Quests",
     "Title TabBounties BountyActive_Head BountyActive_Tail BountyDone DoneBtn ShuffleBtn TabAchievements "
     "FirstRaidTutoAchievement SecondRaidTutoAchievement FirstTrapTutoAchievement TrapAchievement_Head "
     "TrapAchievement_Tail RaidAchievement_Head RaidAchievement_Tail SpotVariantAchievement_Head "
     "SpotVariantAchievement_Tail SpotAllFoodTypeAchievement_Head SpotAllFoodTypeAchievement_Body "
     "SpotAllFoodTypeAchievement_Tail BuyBoats_Head BuyBoats_Tail MinigameAchievement_Head "
     "MinigameAchievement_Tail FirstBountyTutoAchievement BountyAchievement_Head BountyAchievement_Tail "
     "HaveStackAchievement FullBoatAchievement SecretsAchievement_Head SecretsAchievement_Tail "
     "AllSecretsAchievement WatchAdsAchievement_Head WatchAdsAchievement_Tail VibrationAchievement_Head "
     "VibrationAchievement_Tail"},
    {"Minigames",
     "TitleGameSelect SubtitleGameSelect PauseTitle InPauseTutoBtn TutoTitle RetryBtn QuitBtn QuitGameInstruction "
     "AyeBtn ScoreBestTxt GameOverTitle YourScoreTxt Game_0_Name Game_0_Tuto1 Game_0_Tuto2 Game_1_Name "
     "Game_1_Tuto1 Game_1_Tuto2"},
};

// Each name becomes a key under "Gorb" and must be spelled as in the JSON. Here too the space that
// ends a line keeps two names apart.
constexpr std::string_view kRaces =
    "Stripel_I Stripel_II Mouse_I Rat_I Tanuki_I Tanuki_II Hamster_I Hamster_II Skunk_I Bunny_I Bunny_II "
    "Chinchilla_I RedPanda_I Dog_I Dog_II Koala_I Panda_I Wolf_I Stripel_III Fox_I Bear_I Otter_I Cat_I Otter_II "
    "Cat_II Raven_I BigCat_I";
// Each name serves twice, as the key of the family and as the start of its foods' keys.
constexpr std::string_view kFoodFamilies = "Trash Green Meat Seafood";

// Calls `visit` with each word as a string of its own, in order. Words must be parted by single
// spaces: a double space would yield an empty word, while one space at the very end does no harm.
template <class Visit>
void ForEachWord(std::string_view words, Visit visit) {
  for (std::size_t start = 0; start < words.size();) {
    // After the last word find returns npos, which min cuts down to the end of the text. For
    // "Trash Green" the words span 0 to 5 and 6 to 11, and the next start, 12, ends the loop.
    const std::size_t end = std::min(words.find(' ', start), words.size());
    visit(std::string(words.substr(start, end - start)));
    start = end + 1;
  }
}

void AddTexts(TextNode& node, std::string_view keys) {
  // The bare look-up is enough: operator[] creates an empty node, which counts as a text as long
  // as it has no members. A key that is already there stays as it is.
  ForEachWord(keys, [&](const std::string& key) { node.members[key]; });
}

void AddTutorials(TextNode& tutorials) {
  for (const auto& [step, texts] : kTutorials) {
    // Numbers start at 0, so a step with one text has just Txt0.
    for (int i = 0; i < texts; ++i) AddTexts(tutorials.members[step], fmt::format("Txt{}", i));
  }
}

void AddInterface(TextNode& ui) {
  for (const auto& [path, texts] : kSections) {
    // Each section starts again from "UI", so its path is always counted from there.
    TextNode* node = &ui;
    // Steps down one level per word and creates the levels that do not exist yet. Sections may
    // thus share a parent and come in any order: "Raid" and "Raid Feed" meet in the same node.
    ForEachWord(path, [&](const std::string& key) { node = &node->members[key]; });
    AddTexts(*node, texts);
  }
}

// Gives a race its name and, one level further down, a flavour text for each of three variants, as
// in Gorb, Fox_I, FlavorText, Variant0001.
void AddRace(TextNode& race) {
  AddTexts(race, "RaceName");
  AddTexts(race.members["FlavorText"], "Variant0000 Variant0001 Variant0002");
}

// Puts the family's own two texts beside its foods, each of which is a node with a name and a
// flavour text.
void AddFoodFamily(TextNode& family, const std::string& name) {
  AddTexts(family, "WorldName TypeName");
  // The number is padded to two digits, so the keys run from Trash00 to Trash14 and not from
  // Trash0.
  for (int i = 0; i < kFoodsInFamily; ++i) AddTexts(family.members[fmt::format("{}{:02}", name, i)], "Name FlavorText");
}

}  // namespace

// Makes a fresh tree on every call, which lets the loader prune its copy to fit one JSON without
// losing keys for the next load.
TextNode MakeTextKeyTree() {
  TextNode root;
  AddTutorials(root.members["Tutorials"]);
  AddInterface(root.members["UI"]);
  ForEachWord(kRaces, [&](const std::string& race) { AddRace(root.members["Gorb"].members[race]); });
  ForEachWord(kFoodFamilies, [&](const std::string& name) { AddFoodFamily(root.members["Food"].members[name], name); });
  return root;
}

}  // namespace brinewick
