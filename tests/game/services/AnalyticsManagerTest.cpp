/*
 * Checks the analytics manager against the fake SDK of the base fixture: its start through a
 * dependency check, the named operations and the generic ones. The fake answers the check only
 * when a test reports a status, so the state between request and answer can be looked at. After
 * that the tests read back what the fake and the log have recorded, clearing both where several
 * cases share a manager. Sending events does not depend on the start having succeeded.
 */
#include "game/services/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "tests/game/GameTest.h"

namespace {

using Analytics::AnalyticsManager;
using Sdk::AnalyticsParameter;
using Sdk::DependencyStatus;
using Event = Sdk::FakeAnalytics::Event;

class AnalyticsManagerTest : public GameTests::GameTest {
protected:
    AnalyticsManager& Manager() { return *AnalyticsManager::Instance(); }
};

// Both calls come before any answer, so a check that is still under way must already block a
// second one.
TEST_F(AnalyticsManagerTest, InitializeChecksOnceAndSetsTheSdkUpWhenAvailable) {
    AnalyticsManager& manager = Manager();
    EXPECT_EQ(manager.ObjectName(), "(singleton) Analytics.AnalyticsManager");
    EXPECT_FALSE(manager.AnalyticsInitRequested());
    manager.Initialize(GameFramework::DeployMarket::GooglePlay);
    manager.Initialize(GameFramework::DeployMarket::GooglePlay);
    EXPECT_EQ(analytics->DependencyCheckCount(), 1);
    EXPECT_TRUE(manager.AnalyticsInitRequested());
    // UnavailableOther is also the value held before any answer, so on its own it does not tell a
    // failed check from one still open.
    EXPECT_EQ(manager.DependencyStatus(), DependencyStatus::UnavailableOther);
    EXPECT_FALSE(manager.AnalyticsInitialized());

    // The answer is handled inside this call: the status, the flag and the set-up calls are
    // checked without a frame in between.
    ASSERT_TRUE(analytics->ReportDependencyCheck(DependencyStatus::Available));
    EXPECT_EQ(manager.DependencyStatus(), DependencyStatus::Available);
    EXPECT_TRUE(manager.AnalyticsInitialized());
    // Compared as a list, so the order counts as well: collection is enabled first, then the user
    // property, then the session timeout. 1800000 ms are 30 minutes.
    EXPECT_EQ(analytics->SetupCalls(),
              (std::vector<std::string>{"SetAnalyticsCollectionEnabled(true)",
                                        "SetUserProperty(sign_up_method, GooglePlay)",
                                        "SetSessionTimeoutDuration(1800000ms)"}));
    EXPECT_TRUE(log.Contains("Enabling data collection."));
    EXPECT_TRUE(log.Contains("Set user properties."));
    // Setting the SDK up sends no event by itself. The start-up events are separate operations
    // that a caller has to invoke.
    EXPECT_TRUE(analytics->Events().empty());
}

TEST_F(AnalyticsManagerTest, TheMarketGivenAtInitialisationIsTheSignUpMethod) {
    const std::pair<GameFramework::DeployMarket, std::string> cases[] = {
        {GameFramework::DeployMarket::AppleAppStore, "SetUserProperty(sign_up_method, AppleAppStore)"},
        {GameFramework::DeployMarket::None, "SetUserProperty(sign_up_method, None)"}};
    for (const auto& [market, call] : cases) {
        analytics->Clear();
        // Each market needs a manager of its own, because a manager runs its dependency check only
        // once and Instance would return the same one again.
        auto* manager = Engine::GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
        manager->Initialize(market);
        ASSERT_TRUE(analytics->ReportDependencyCheck(DependencyStatus::Available));
        // Stops the test before the element access below if set-up did not run. The user property
        // is the second of the three calls, hence index 1.
        ASSERT_EQ(analytics->SetupCalls().size(), 3u);
        EXPECT_EQ(analytics->SetupCalls()[1], call);
    }
}

// A failed check is final. The request stays marked as made, so a later Initialize asks nothing,
// and the status keeps the reason for the failure.
TEST_F(AnalyticsManagerTest, AFailedCheckLeavesTheServiceUninitialisedForTheRun) {
    AnalyticsManager& manager = Manager();
    manager.Initialize(GameFramework::DeployMarket::GooglePlay);
    analytics->ReportDependencyCheck(DependencyStatus::UnavilableMissing);
    EXPECT_FALSE(manager.AnalyticsInitialized());
    EXPECT_EQ(manager.DependencyStatus(), DependencyStatus::UnavilableMissing);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error,
                             "Could not resolve all analytics dependencies: UnavilableMissing"));
    // None of the set-up calls may reach the SDK when its dependencies are missing.
    EXPECT_TRUE(analytics->SetupCalls().empty());
    manager.Initialize(GameFramework::DeployMarket::GooglePlay);
    EXPECT_EQ(analytics->DependencyCheckCount(), 1);
    EXPECT_EQ(manager.DependencyStatus(), DependencyStatus::UnavilableMissing);
}

TEST_F(AnalyticsManagerTest, AnAnswerAfterTheManagerIsGoneIsDropped) {
    Manager().Initialize(GameFramework::DeployMarket::GooglePlay);
    Engine::Object::Destroy(Manager().GetGameObject());
    // Lets a frame pass, so that the destruction has taken effect before the answer arrives.
    Tick();
    // The check was still open, so the report itself succeeds. The answer must not touch the
    // destroyed manager, and the empty set-up list shows that nothing was done with it.
    EXPECT_TRUE(analytics->ReportDependencyCheck(DependencyStatus::Available));
    EXPECT_TRUE(analytics->SetupCalls().empty());
}

// One operation with the full text of the single log line and the single event that it must
// produce.
struct NamedCase {
    std::function<void(AnalyticsManager&)> send;
    std::string logLine;
    Event event;
};

// The log line and the event name are compared as whole texts, so each spelling is fixed
// separately. The bomb tooltip, for example, is called ItemBomb_01, logs TipItemBomb_01 and sends
// BombItem_01. Changing one of them to match another breaks its row.
TEST_F(AnalyticsManagerTest, NamedOperationsWriteTheirLogLineAndSendTheirEventWithParametersInOrder) {
    // Numbers reach the event as decimal text, so -1 becomes "-1" and 65535 becomes "65535". An
    // empty content target is still sent here, whereas the generic operations drop an event with
    // an empty value.
    const std::vector<NamedCase> cases = {
        // Start-up funnel.
        {[](AnalyticsManager& m) { m.Funnel_Event_Startup_AnalyticsInitialized(); },
         "Funnel_Event_Startup_AnalyticsInitialized",
         {"AnalyticsInitialized", {}}},
        {[](AnalyticsManager& m) {
             // The status is sent as the name of its enumerator and not as a number.
             m.Funnel_Event_Startup_AnalyticsInitializeNotAvailable(DependencyStatus::UnavailableOther);
         },
         "Funnel_Event_Startup_AnalyticsInitializeNotAvailable",
         {"AnalyticsInitializeNotAvailable", {{"Analytics_DependencyStatus", "UnavailableOther"}}}},
        {[](AnalyticsManager& m) { m.Funnel_Event_Startup_DoStartup(); },
         "Funnel_Event_Startup_DoStartup",
         {"Startup_DoStartup", {}}},
        {[](AnalyticsManager& m) { m.Funnel_Event_Startup_NeccessaryABDown_Complete(); },
         "Funnel_Event_Startup_NeccessaryABDown_Complete",
         {"Startup_NeccessaryABDown_Complete", {}}},
        // Tutorial funnel, with the two log lines that do not follow the operation's name.
        {[](AnalyticsManager& m) { m.Funnel_Event_Tuto05_ObjScn_LoadComplete(); },
         "Funnel_Event_Tuto05_ObjScn_LoadComplete",
         {"Tuto05_ObjScn_LoadComplete", {}}},
        {[](AnalyticsManager& m) { m.Funnel_Event_TutoToolTipColoring_04(); },
         "Funnel_Event_TutoToolTipColoring_04",
         {"TutoToolTipColoring_04", {}}},
        {[](AnalyticsManager& m) { m.Funnel_Event_TutoToolTip_ItemBomb_01(); },
         "Funnel_Event_TutoTool_TipItemBomb_01",
         {"TutoToolTip_BombItem_01", {}}},
        {[](AnalyticsManager& m) { m.Funnel_Event_TutoToolTip_HintItem_01(); },
         "Funnel_Event_TutoToolTip_HintItem_01",
         {"TutoToolTip_HintItem_01", {}}},
        {[](AnalyticsManager& m) { m.Funnel_Event_TutoToolTip_MagicItem_01(); },
         "Event_TutoToolTip_MagicItem_01",
         {"TutoToolTip_MagicItem_01", {}}},
        // Play events: the name first, then the count as decimal text.
        {[](AnalyticsManager& m) { m.Log_Event_DioScn_Enter("Dio_Name_01"); },
         "Log_Event_DioScn_Enter",
         {"DioScn_Enter", {{"DioName", "Dio_Name_01"}}}},
        {[](AnalyticsManager& m) { m.Log_Event_Dio_Complete("D", 3); },
         "Log_Event_Dio_Complete",
         {"Dio_Complete", {{"DioName", "D"}, {"DioCompleteCount", "3"}}}},
        {[](AnalyticsManager& m) { m.Log_Event_Obj_FirstCompleteNotice("Obj_Bear", 12); },
         "Log_Event_Obj_FirstCompleteNotice",
         {"Obj_FirstCompleteNotice", {{"ObjName", "Obj_Bear"}, {"ObjCompleteCount", "12"}}}},
        {[](AnalyticsManager& m) { m.Log_Event_Obj_Complete("Obj_Bear", -1); },
         "Log_Event_Obj_Complete",
         {"Obj_Complete", {{"ObjName", "Obj_Bear"}, {"ObjCompleteCount", "-1"}}}},
        // Rewarded adverts, with the three log lines of their own.
        {[](AnalyticsManager& m) { m.Log_Event_AD_Reward_Show_IsReady_Check("ItemCharge_Bomb"); },
         "Log_Event_AD_Reward_Show_IsReady_Check",
         {"AD_Reward_Show_IsReady_Check", {{"ContentTarget", "ItemCharge_Bomb"}}}},
        {[](AnalyticsManager& m) { m.Log_Event_AD_Reward_Show_IsReady_Success("ItemCharge_Hint"); },
         "Event_AD_Reward_Show_IsReady_Success",
         {"AD_Reward_Show_IsReady_Success", {{"ContentTarget", "ItemCharge_Hint"}}}},
        {[](AnalyticsManager& m) { m.Log_Event_AD_Reward_Show_IsReady_Fail("ItemCharge_Magic"); },
         "Event_AD_Reward_Show_IsReady_Fail",
         {"AD_Reward_Show_IsReady_Fail", {{"ContentTarget", "ItemCharge_Magic"}}}},
        {[](AnalyticsManager& m) { m.Log_Event_AD_Reward_Show_Start(""); },
         "Log_Event_AD_Reward_Show_Start",
         {"AD_Reward_Show_Start", {{"ContentTarget", ""}}}},
        {[](AnalyticsManager& m) { m.Log_Event_AD_Reward_AccumImprCnt(65535); },
         "Log_Event_AD_Reward_AccumImprCnt",
         {"AD_Reward_AccumImprCnt", {{"AD_AccumImprCnt", "65535"}}}},
        {[](AnalyticsManager& m) {
             // The caller passes the parameter's name as well as its value, and the log line
             // repeats both after the operation's text.
             m.Log_Event_AD_Reward_LoadFail(AnalyticsManager::Param_AD_Reward_Load_FailMsg, "No fill");
         },
         "Event_AD_Reward_Load_Fail : RewardedAD_LoadFailMsg, No fill",
         {"AD_Reward_Load_Fail", {{"RewardedAD_LoadFailMsg", "No fill"}}}},
    };
    AnalyticsManager& manager = Manager();
    for (const NamedCase& c : cases) {
        SCOPED_TRACE(c.event.name);
        // Both records are emptied for each case, so a size of 1 below means exactly one event and
        // one line from this operation.
        analytics->Clear();
        log.Clear();
        c.send(manager);  // not initialised: named events go out all the same
        // Has to be an ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(analytics->Events().size(), 1u);
        EXPECT_EQ(analytics->Events().front(), c.event);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines().front().text, c.logLine);
    }
}

// One generic call with the events it may leave behind. An empty list means that the call is
// dropped.
struct GenericCase {
    std::function<void(AnalyticsManager&)> send;
    std::vector<Event> events;
};

// One empty text, be it the event's name, a parameter's name or a value, drops the whole event and
// not just the parameter concerned. X with P = v and an empty Q sends nothing, not X with P alone.
// An event without any parameters is still valid.
TEST_F(AnalyticsManagerTest, GenericOperationsDropEventsWithAnEmptyNameOrValue) {
    const std::vector<GenericCase> cases = {
        {[](AnalyticsManager& m) { m.Event_Custom(""); }, {}},
        {[](AnalyticsManager& m) { m.Event_Custom("X"); }, {{"X", {}}}},
        {[](AnalyticsManager& m) { m.Event_CustomParam("X", "P", ""); }, {}},
        {[](AnalyticsManager& m) { m.Event_CustomParam("X", "", "v"); }, {}},
        {[](AnalyticsManager& m) { m.Event_CustomParam("", "P", "v"); }, {}},
        {[](AnalyticsManager& m) { m.Event_CustomParam("X", "P", "v"); }, {{"X", {{"P", "v"}}}}},
        {[](AnalyticsManager& m) { m.Event_CustomParamParam("X", "P", "v", "Q", ""); }, {}},
        {[](AnalyticsManager& m) { m.Event_CustomParamParam("X", "P", "v", "", "w"); }, {}},
        {[](AnalyticsManager& m) { m.Event_CustomParamParam("X", "", "v", "Q", "w"); }, {}},
        {[](AnalyticsManager& m) { m.Event_CustomParamParam("X", "P", "v", "Q", "w"); },
         {{"X", {{"P", "v"}, {"Q", "w"}}}}},
    };
    AnalyticsManager& manager = Manager();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index names the case, since a dropped one has no event to take a name from.
        SCOPED_TRACE("case " + std::to_string(i));
        analytics->Clear();
        log.Clear();
        cases[i].send(manager);
        EXPECT_EQ(analytics->Events(), cases[i].events);
        // Unlike the named operations, these write no log line, whether the event is sent or
        // dropped.
        EXPECT_TRUE(log.Lines().empty());
    }
}

// The text goes to the crash report's log unchanged and stays out of the event stream.
TEST_F(AnalyticsManagerTest, LogErrorWritesACrashReportLineAndNoEvent) {
    Manager().Log_Error("Analytics dependency status: UnavailableOther");
    EXPECT_EQ(analytics->CrashLogLines(),
              (std::vector<std::string>{"Analytics dependency status: UnavailableOther"}));
    EXPECT_TRUE(analytics->Events().empty());
}

}  // namespace
