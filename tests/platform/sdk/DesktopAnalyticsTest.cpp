#include "platform/sdk/DesktopAnalytics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/engine/Application.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "tests/support/EngineTest.h"

namespace {

using Sdk::AnalyticsParameter;
using Sdk::DependencyStatus;

class DesktopAnalyticsTest : public TestSupport::EngineTest {
protected:
    std::vector<nlohmann::json> Lines(const Sdk::DesktopAnalytics& sdk) {
        std::vector<nlohmann::json> lines;
        auto text = Base::Files::ReadText(sdk.File());
        if (!text)
            return lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(nlohmann::json::parse(text->substr(start, end - start)));
        }
        EXPECT_EQ(start, text->size()) << "the file ends with a complete line";
        return lines;
    }
};

TEST_F(DesktopAnalyticsTest, AppendsEventsAndCrashLinesToTheDataDirectoryInOrder) {
    Sdk::DesktopAnalytics sdk;
    EXPECT_EQ(sdk.File(), Engine::Application::PersistentDataPath() / "analytics.jsonl");
    const AnalyticsParameter two[] = {{"ObjName", "Obj \"Bear\"\n"}, {"ObjCompleteCount", "3"}};
    sdk.LogEvent("Obj_Complete", two);
    sdk.LogEvent("Startup_DoStartup", {});
    sdk.CrashLog("status UnavailableOther");

    std::vector<nlohmann::json> lines = Lines(sdk);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "Obj_Complete");
    EXPECT_EQ(lines[0]["parameters"],
              nlohmann::json::parse(R"([{"name": "ObjName", "value": "Obj \"Bear\"\n"},
                                                               {"name": "ObjCompleteCount", "value": "3"}])"));
    EXPECT_EQ(lines[0]["time"], "2023-11-14T22:13:20.000Z");  // the test clock's start
    EXPECT_EQ(lines[1]["parameters"], nlohmann::json::array());
    EXPECT_EQ(lines[2]["crashLog"], "status UnavailableOther");

    // A later run appends to what is there.
    Sdk::DesktopAnalytics again;
    again.LogEvent("Startup_NTP_Req", {});
    EXPECT_EQ(Lines(again).size(), 4u);
}

TEST_F(DesktopAnalyticsTest, TheDependencyCheckReportsAvailableOnTheNextFrame) {
    Sdk::DesktopAnalytics sdk;
    std::optional<DependencyStatus> answer;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus status) { answer = status; });
    EXPECT_FALSE(answer);
    Tick();
    EXPECT_EQ(answer, DependencyStatus::Available);
}

TEST_F(DesktopAnalyticsTest, KeepsTheSetUpForTheRun) {
    Sdk::DesktopAnalytics sdk;
    EXPECT_FALSE(sdk.CollectionEnabled());
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.SetUserProperty(Sdk::UserPropertySignUpMethod, "GooglePlay");
    sdk.SetSessionTimeoutDuration(std::chrono::minutes(30));
    EXPECT_TRUE(sdk.CollectionEnabled());
    EXPECT_EQ(sdk.UserProperties().at("sign_up_method"), "GooglePlay");
    EXPECT_EQ(sdk.SessionTimeout(), std::chrono::minutes(30));
}

TEST_F(DesktopAnalyticsTest, AnUnwritableFileIsLoggedNotFatal) {
    Sdk::DesktopAnalytics sdk(dataDir / "missing-dir" / "analytics.jsonl");
    sdk.LogEvent("X", {});
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "Analytics: cannot open"));
}

TEST(DependencyStatusNames, AreTheSdksSpellings) {
    EXPECT_STREQ(Sdk::ToString(DependencyStatus::Available), "Available");
    EXPECT_STREQ(Sdk::ToString(DependencyStatus::UnavilableMissing), "UnavilableMissing");
    EXPECT_STREQ(Sdk::ToString(DependencyStatus::UnavailableUpdaterequired), "UnavailableUpdaterequired");
    EXPECT_STREQ(Sdk::ToString(DependencyStatus::UnavailableOther), "UnavailableOther");
    EXPECT_STREQ(Sdk::ToString(static_cast<DependencyStatus>(42)), "Unknown");
}

}  // namespace
