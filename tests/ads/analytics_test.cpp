#include <nlohmann/json.hpp>
#include <sstream>

#include "ads/ad_test.h"
#include "ads/analytics_manager.h"

namespace brinewick {
namespace {

class AnalyticsTest : public AdTest {
 protected:
  std::vector<nlohmann::json> Records() const {
    std::vector<nlohmann::json> records;
    std::istringstream lines(Analytics());
    // A record cut short makes `parse` throw, so reading the file is a check of its own.
    for (std::string line; std::getline(lines, line);) records.push_back(nlohmann::json::parse(line));
    return records;
  }

  AnalyticsManager analytics;
};

TEST_F(AnalyticsTest, OnceTheGameHasStartedErrorsBecomeCrashReportsWithTheirText) {
  // Logged before the manager listens, so it must leave no record; the second Initialize must not
  // double the later one either.
  Log::Error("Too early");
  GameManager::Load();
  ASSERT_TRUE(analytics.IsInit());
  analytics.Initialize();
  EXPECT_THAT(log.Take(LogType::Warning), testing::Contains(testing::HasSubstr("already")));
  Log::Error("The mast fell");

  const auto records = Records();
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0]["crash"], "Error");
  EXPECT_EQ(records[0]["text"], "The mast fell");
}

TEST_F(AnalyticsTest, TheFileStaysBoundedAndKeepsWholeNewRecords) {
  // Some 800,000 bytes in all, and 0xFF is not valid UTF-8, yet each line left must parse.
  for (int i = 0; i < 400; ++i)
    AnalyticsManager::LogEvent("Saga", "verse", std::to_string(i) + std::string(2000, '\xff'));
  EXPECT_LE(Analytics().size(), StandInAnalyticsService::kMaxFileBytes);
  EXPECT_THAT(Records().back()["verse"].get<std::string>(), testing::StartsWith("399"));
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenDisturbsNothing) {
  // A directory of that name keeps the file from being opened for writing.
  std::filesystem::create_directory(AnalyticsFile());
  analytics.Initialize();
  AnalyticsManager::LogTutorialComplete();
  Log::Error("The mast fell");
  EXPECT_THAT(log.Take(LogType::Error), testing::ElementsAre("The mast fell"));
}

}  // namespace

}  // namespace brinewick
