/*
 * Checks the localization texts from both sides: that the English file matches the key tree
 * exactly, and that faulty data is reported and handled. Texts are loaded through `texts` but
 * looked up through static calls, so a lookup sees what was loaded last. Each `Take` empties the
 * log of one level, which lets the tests count the messages of each step.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/host_test.h"
#include "text/localization_manager.h"
#include "text/text_tree.h"

namespace brinewick {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class LocalizationTest : public HostTest {
 protected:
  LocalizationManager texts;
};

/// Checks that `json` has exactly the keys of `node`, each with a text, and counts those.
int CountTexts(const TextNode& node, const nlohmann::json& json, const std::string& path) {
  // A node without members is a text, so it counts as 1. An empty text fails.
  if (node.members.empty()) {
    EXPECT_TRUE(json.is_string() && json != "") << path;
    return 1;
  }
  // Equal sizes, and `at` throwing on a key that is not there, together prove that both sides have
  // the same keys.
  EXPECT_EQ(json.size(), node.members.size()) << path;
  int count = 0;
  for (const auto& [key, member] : node.members) count += CountTexts(member, json.at(key), path + "/" + key);
  return count;
}

TEST_F(LocalizationTest, EnglishFillsTheWholeTreeAndNothingElse) {
  EXPECT_EQ(CountTexts(MakeTextKeyTree(), nlohmann::json::parse(*host->ReadContent("text/EnglishLang.json")), ""), 530);

  texts.LoadLocalizationFile("EnglishLang");
  EXPECT_EQ(UiText("House", "Inactive", "DressMode", "SkinSlotHead"), "Head");
  EXPECT_EQ(LocalizationManager::GetLocalizedText({"Food", "Green", "Green14", "Name"}), "Golden Acorn");
  EXPECT_THAT(log.Take(LogType::Warning), SizeIs(0));
}

TEST_F(LocalizationTest, AMissingTextShowsAsItsPath) {
  // Holds one good text among a number, a key that the tree lacks, and a text where a section
  // belongs.
  texts.LoadJson(R"({"UI": {"Generic": {"BuyBtn": 7, "Extra": "x", "ClaimBtn": "Mine"}, "Shop": "flat"}})");
  EXPECT_EQ(UiText("Generic", "ClaimBtn"), "Mine");

  // The depth tells where the search stopped, counting `UI` as 0: `Shop` is no section, so it
  // fails at 1 and `Title` is never reached.
  const std::array<const char*, 3> cases[] = {
      {"Generic", "SellBtn", "SellBtn in text data at depth 2"},
      {"Generic", "BuyBtn", "BuyBtn in text data at depth 2"},
      {"Generic", "Extra", "Extra in text data at depth 2"},
      {"Shop", "Title", "Shop in text data at depth 1"},
      {"generic", "ClaimBtn", "generic in text data at depth 1"},
  };
  for (const auto& [section, key, warning] : cases) {
    EXPECT_EQ(UiText(section, key), std::string("UI_") + section + "_" + key);
    EXPECT_THAT(log.Take(LogType::Warning), ElementsAre(std::string("Unable to find key ") + warning));
  }
  // An empty path is no error and gives an empty text.
  EXPECT_EQ(LocalizationManager::GetLocalizedText({}), "");
  EXPECT_THAT(log.Take(LogType::Warning), SizeIs(0));
}

TEST_F(LocalizationTest, TextsThatCannotBeReadAreReportedAndLeaveNothingLoaded) {
  texts.LoadLocalizationFile("Runic");
  EXPECT_THAT(log.Take(LogType::Error), ElementsAre("localization text file with name Runic could not be found!"));
  // Nothing at all, a cut off object, an array instead of an object, and a number too large for a
  // double: one error each.
  for (const char* broken : {"", "{\"UI\":", "[]", "1e999"}) texts.LoadJson(broken);
  EXPECT_THAT(log.Take(LogType::Error), SizeIs(4));

  // With nothing loaded the answer is empty, not the path.
  EXPECT_EQ(UiText("Generic", "ClaimBtn"), "");
  EXPECT_THAT(log.Take(LogType::Error), ElementsAre("text data is null or has no depth!"));
}

}  // namespace

}  // namespace brinewick
