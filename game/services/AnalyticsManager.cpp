/*
 * Turns calls from game code into analytics SDK events and holds the SDK's one-time start-up.
 * Initialize asks for a dependency check, and its callback records the outcome and sets the SDK up
 * only when the status is Available. The named operations pass through Send, which writes an
 * engine log line and then hands over the event; the generic ones call LogEvent directly and write
 * no log line. Nothing here queues events, waits for the check or drops repeats, so order and
 * frequency are up to the callers. Game data reaches the same manager through an accessor
 * installed during static initialisation.
 */
#include "game/services/AnalyticsManager.h"

#include <chrono>
#include <span>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"

REGISTER_COMPONENT(Analytics::AnalyticsManager)

namespace Analytics {
namespace {

// Game data reports through its own interface; the manager is found (or made) on each report, as any
// other caller of `Instance` finds it.
const bool gameDataAnalyticsInstalled = [] {
    // Installs a function rather than an object, so no manager is created while statics are being
    // initialised; Instance runs only when the accessor is called. The bool exists only to give
    // the lambda an initialiser to run in, and its value carries no meaning.
    Content::GameData::IGameDataAnalytics::Install(
        []() -> Content::GameData::IGameDataAnalytics* { return AnalyticsManager::Instance().Get(); });
    return true;
}();

// Copies both views into owned strings, so the parameter stays valid even if the caller's text was
// a temporary.
Sdk::AnalyticsParameter Param(std::string_view name, std::string_view value) {
    return Sdk::AnalyticsParameter{std::string(name), std::string(value)};
}

// Counts travel as decimal text, not as numbers: 12 is sent as "12". Zero and negative values are
// passed on unchanged.
Sdk::AnalyticsParameter Param(std::string_view name, std::int32_t count) {
    return Sdk::AnalyticsParameter{std::string(name), std::to_string(count)};
}

}  // namespace

// Only the first call's market counts. The request flag is never reset here, so a failed check is
// not retried and a later call with another market has no effect.
void AnalyticsManager::Initialize(GameFramework::DeployMarket market) {
    if (analyticsInitRequested_)
        return;
    // Set before the request goes out, so a second call made while the check is still pending
    // cannot start another one.
    analyticsInitRequested_ = true;
    // The callback may run after this object is gone, so it captures a Ref and tests it instead of
    // capturing a bare this pointer.
    Engine::Ref<AnalyticsManager> self(this);
    Sdk::AnalyticsSdk::Current().CheckAndFixDependenciesAsync([self, market](Sdk::DependencyStatus status) {
        AnalyticsManager* manager = self.Get();
        if (!manager)
            return;  // destroyed at quit before the answer came
        // The status and the finished flag are stored for every outcome, before the branch, so the
        // accessors already report the result while InitializeAnalytics runs.
        manager->dependencyStatus_ = status;
        manager->dependencyCheckFinished_ = true;
        if (status == Sdk::DependencyStatus::Available) {
            manager->InitializeAnalytics(market);
        } else {
            // analyticsInitialized_ stays false on this path. Callers can tell it from a check
            // still pending because dependencyCheckFinished_ is now true.
            Engine::Debug::LogError(std::string("Could not resolve all analytics dependencies: ") +
                                    Sdk::ToString(status));
        }
    });
}

// Reached only from the callback in Initialize, after an Available status. It sends no funnel
// event itself; reporting the result is left to the caller.
void AnalyticsManager::InitializeAnalytics(GameFramework::DeployMarket market) {
    Sdk::IAnalyticsSdk& sdk = Sdk::AnalyticsSdk::Current();
    Engine::Debug::Log("Enabling data collection.");
    sdk.SetAnalyticsCollectionEnabled(true);
    Engine::Debug::Log("Set user properties.");
    sdk.SetUserProperty(Sdk::UserPropertySignUpMethod, GameFramework::ToString(market));
    sdk.SetSessionTimeoutDuration(std::chrono::minutes(SessionTimeoutMinutes));
    // Set last, so AnalyticsInitialized turns true only after collection, the user property and
    // the session timeout have all been passed to the SDK.
    analyticsInitialized_ = true;
}

// Goes to the crash-report log alone: no analytics event is sent and no engine log line is
// written.
void AnalyticsManager::Log_Error(std::string_view errorMessage) {
    Sdk::AnalyticsSdk::Current().CrashLog(errorMessage);
}

void AnalyticsManager::Send(std::string_view logLine, std::string_view eventName,
                            std::initializer_list<Sdk::AnalyticsParameter> parameters) {
    Engine::Debug::Log(logLine);
    // The span views the initializer list without copying it. The list's array lives until the
    // caller's full Send expression ends, which covers this call but not any use of the span after
    // it.
    Sdk::AnalyticsSdk::Current().LogEvent(eventName, std::span(parameters.begin(), parameters.size()));
}

void AnalyticsManager::Event_Custom(std::string_view eventName) {
    if (eventName.empty())
        return;
    Sdk::AnalyticsSdk::Current().LogEvent(eventName, {});
}

void AnalyticsManager::Event_CustomParam(std::string_view eventName, std::string_view paramName,
                                         std::string_view paramValue) {
    // One empty argument drops the whole event, so it is never sent without its parameter.
    if (eventName.empty() || paramName.empty() || paramValue.empty())
        return;
    Sdk::AnalyticsParameter parameters[] = {Param(paramName, paramValue)};
    Sdk::AnalyticsSdk::Current().LogEvent(eventName, parameters);
}

void AnalyticsManager::Event_CustomParamParam(std::string_view eventName, std::string_view paramName1,
                                              std::string_view paramValue1, std::string_view paramName2,
                                              std::string_view paramValue2) {
    // Checked together, so there is no partial event: with the pairs ("x", "1") and ("y", ""),
    // nothing is sent, not even x.
    if (eventName.empty() || paramName1.empty() || paramValue1.empty() || paramName2.empty() ||
        paramValue2.empty()) {
        return;
    }
    Sdk::AnalyticsParameter parameters[] = {Param(paramName1, paramValue1), Param(paramName2, paramValue2)};
    Sdk::AnalyticsSdk::Current().LogEvent(eventName, parameters);
}

// Start-up funnel.

void AnalyticsManager::Funnel_Event_Startup_AnalyticsInitialized() {
    // The log line carries the operation's name, while the event sent is the shorter
    // "AnalyticsInitialized". Searching the engine log and searching analytics therefore need
    // different strings, as for the other funnel steps.
    Send("Funnel_Event_Startup_AnalyticsInitialized", Event_Startup_AnalyticsInitialized);
}

void AnalyticsManager::Funnel_Event_Startup_AnalyticsInitializeNotAvailable(
    DependencyStatusType dependencyStatus) {
    // Uses the same Sdk::ToString text as the error logged in Initialize, so the event's value and
    // that log line can be matched.
    Send("Funnel_Event_Startup_AnalyticsInitializeNotAvailable",
         Event_Startup_AnalyticsInitializeNotAvailable,
         {Param(Param_Analytics_DependencyStatus, Sdk::ToString(dependencyStatus))});
}

void AnalyticsManager::Funnel_Event_Startup_AnalyticsInitializeTimeOver() {
    // No timer runs in this class; the caller decides when time is over. The check is not
    // cancelled, so it can still finish and set the SDK up after this event.
    Send("Funnel_Event_Startup_AnalyticsInitializeTimeOver", Event_Startup_AnalyticsInitializeTimeOver);
}

void AnalyticsManager::Funnel_Event_Startup_DoStartup() {
    Send("Funnel_Event_Startup_DoStartup", Event_Startup_DoStartup);
}

void AnalyticsManager::Funnel_Event_Startup_NTP_Req() {
    Send("Funnel_Event_Startup_NTP_Req", Event_Startup_NTP_Req);
}

void AnalyticsManager::Funnel_Event_Startup_NTP_Complete() {
    Send("Funnel_Event_Startup_NTP_Complete", Event_Startup_NTP_Complete);
}

void AnalyticsManager::Funnel_Event_Startup_PatchInfoDown_Complete() {
    Send("Funnel_Event_Startup_PatchInfoDown_Complete", Event_Startup_PatchInfoDown_Complete);
}

void AnalyticsManager::Funnel_Event_Startup_ABManifestDown_Complete() {
    Send("Funnel_Event_Startup_ABManifestDown_Complete", Event_Startup_ABManifestDown_Complete);
}

void AnalyticsManager::Funnel_Event_Startup_NeccessaryABDown_Complete() {
    Send("Funnel_Event_Startup_NeccessaryABDown_Complete", Event_Startup_NeccessaryABDown_Complete);
}

void AnalyticsManager::Funnel_Event_Startup_LoadTable_Complete() {
    Send("Funnel_Event_Startup_LoadTable_Complete", Event_Startup_LoadTable_Complete);
}

void AnalyticsManager::Funnel_Event_Startup_LoadAll_Complete() {
    Send("Funnel_Event_Startup_LoadAll_Complete", Event_Startup_LoadAll_Complete);
}

// Tutorial funnel.

void AnalyticsManager::Funnel_Event_Tuto01_StartupToDioScnLoadStart() {
    // The step numbers are only part of the names. No order is enforced and no step is remembered,
    // so replaying a step sends its event again.
    Send("Funnel_Event_Tuto01_StartupToDioScnLoadStart", Event_Tuto01_StartupToDioScnLoadStart);
}

void AnalyticsManager::Funnel_Event_Tuto02_StartupToDioScnLoadEnd() {
    Send("Funnel_Event_Tuto02_StartupToDioScnLoadEnd", Event_Tuto02_StartupToDioScnLoadEnd);
}

void AnalyticsManager::Funnel_Event_Tuto03_DioScn_TutoStart() {
    Send("Funnel_Event_Tuto03_DioScn_TutoStart", Event_Tuto03_DioScn_TutoStart);
}

void AnalyticsManager::Funnel_Event_Tuto04_DioScn_ObjSelect() {
    Send("Funnel_Event_Tuto04_DioScn_ObjSelect", Event_Tuto04_DioScn_ObjSelect);
}

void AnalyticsManager::Funnel_Event_Tuto05_ObjScn_LoadComplete() {
    Send("Funnel_Event_Tuto05_ObjScn_LoadComplete", Event_Tuto05_ObjScn_LoadComplete);
}

void AnalyticsManager::Funnel_Event_Tuto06_ObjScn_ToolTipOpen() {
    Send("Funnel_Event_Tuto06_ObjScn_ToolTipOpen", Event_Tuto06_ObjScn_ToolTipOpen);
}

void AnalyticsManager::Funnel_Event_Tuto07_ObjScn_ToolTipClose() {
    Send("Funnel_Event_Tuto07_ObjScn_ToolTipClose", Event_Tuto07_ObjScn_ToolTipClose);
}

void AnalyticsManager::Funnel_Event_Tuto08_ObjScn_ColoringComplete() {
    Send("Funnel_Event_Tuto08_ObjScn_ColoringComplete", Event_Tuto08_ObjScn_ColoringComplete);
}

void AnalyticsManager::Funnel_Event_Tuto09_DioScn_NoticeSelect() {
    Send("Funnel_Event_Tuto09_DioScn_NoticeSelect", Event_Tuto09_DioScn_NoticeSelect);
}

void AnalyticsManager::Funnel_Event_Tuto10_DioScn_TutoEnd() {
    Send("Funnel_Event_Tuto10_DioScn_TutoEnd", Event_Tuto10_DioScn_TutoEnd);
}

void AnalyticsManager::Funnel_Event_TutoToolTipColoring_01() {
    Send("Funnel_Event_TutoToolTipColoring_01", Event_TutoToolTipColoring_01);
}

void AnalyticsManager::Funnel_Event_TutoToolTipColoring_02() {
    Send("Funnel_Event_TutoToolTipColoring_02", Event_TutoToolTipColoring_02);
}

void AnalyticsManager::Funnel_Event_TutoToolTipColoring_03() {
    Send("Funnel_Event_TutoToolTipColoring_03", Event_TutoToolTipColoring_03);
}

void AnalyticsManager::Funnel_Event_TutoToolTipColoring_04() {
    Send("Funnel_Event_TutoToolTipColoring_04", Event_TutoToolTipColoring_04);
}

// The event sent is "TutoToolTip_BombItem_01", with the words in the other order from the
// operation's name.
void AnalyticsManager::Funnel_Event_TutoToolTip_ItemBomb_01() {
    // The log line differs from the operation's name on purpose: log searches match it as it stands.
    Send("Funnel_Event_TutoTool_TipItemBomb_01", Event_TutoToolTip_BombItem_01);
}

void AnalyticsManager::Funnel_Event_TutoToolTip_HintItem_01() {
    Send("Funnel_Event_TutoToolTip_HintItem_01", Event_TutoToolTip_HintItem_01);
}

void AnalyticsManager::Funnel_Event_TutoToolTip_MagicItem_01() {
    // The log line differs from the operation's name on purpose: log searches match it as it stands.
    Send("Event_TutoToolTip_MagicItem_01", Event_TutoToolTip_MagicItem_01);
}

// Play events.

void AnalyticsManager::Log_Event_DioScn_Enter(std::string_view dioramaName) {
    // The engine log line holds only the operation's name; the diorama's name travels in the event
    // alone.
    Send("Log_Event_DioScn_Enter", Event_DioScn_Enter, {Param(Param_DioName, dioramaName)});
}

void AnalyticsManager::Log_Event_Dio_Complete(std::string_view dioramaName,
                                              std::int32_t allDioramaCompleteCount) {
    // The total comes from the caller and is not counted here. For "Farm" and 3 the event carries
    // DioName "Farm" and DioCompleteCount "3", in that order.
    Send("Log_Event_Dio_Complete", Event_Dio_Complete,
         {Param(Param_DioName, dioramaName), Param(Param_DioCompleteCount, allDioramaCompleteCount)});
}

void AnalyticsManager::Log_Event_ObjScn_Enter(std::string_view objectName) {
    Send("Log_Event_ObjScn_Enter", Event_ObjScn_Enter, {Param(Param_ObjName, objectName)});
}

// Overrides the game data interface, so it can be called through the installed accessor. It has
// the same parameters as Log_Event_Obj_Complete but is a separate event, and neither sends the
// other.
void AnalyticsManager::Log_Event_Obj_FirstCompleteNotice(std::string_view objectName,
                                                         std::int32_t allObjComplateCount) {
    Send("Log_Event_Obj_FirstCompleteNotice", Event_Obj_FirstCompleteNotice,
         {Param(Param_ObjName, objectName), Param(Param_ObjCompleteCount, allObjComplateCount)});
}

void AnalyticsManager::Log_Event_Obj_Complete(std::string_view objectName, std::int32_t allObjComplateCount) {
    Send("Log_Event_Obj_Complete", Event_Obj_Complete,
         {Param(Param_ObjName, objectName), Param(Param_ObjCompleteCount, allObjComplateCount)});
}

// Rewarded-advert events.

void AnalyticsManager::Log_Event_AD_Reward_Show_IsReady_Check(std::string_view paramValContentTarget) {
    // Check, success and fail are independent events. Passing the same content target to the check
    // and to its outcome is what lets them be matched afterwards.
    Send("Log_Event_AD_Reward_Show_IsReady_Check", Event_AD_Reward_Show_IsReady_Check,
         {Param(Param_ContentTarget, paramValContentTarget)});
}

void AnalyticsManager::Log_Event_AD_Reward_Show_IsReady_Success(std::string_view paramValContentTarget) {
    // The log line differs from the operation's name on purpose: log searches match it as it stands.
    Send("Event_AD_Reward_Show_IsReady_Success", Event_AD_Reward_Show_IsReady_Success,
         {Param(Param_ContentTarget, paramValContentTarget)});
}

void AnalyticsManager::Log_Event_AD_Reward_Show_IsReady_Fail(std::string_view paramValContentTarget) {
    // The log line differs from the operation's name on purpose: log searches match it as it stands.
    Send("Event_AD_Reward_Show_IsReady_Fail", Event_AD_Reward_Show_IsReady_Fail,
         {Param(Param_ContentTarget, paramValContentTarget)});
}

void AnalyticsManager::Log_Event_AD_Reward_Show_Start(std::string_view paramValContentTarget) {
    Send("Log_Event_AD_Reward_Show_Start", Event_AD_Reward_Show_Start,
         {Param(Param_ContentTarget, paramValContentTarget)});
}

void AnalyticsManager::Log_Event_AD_Reward_Show_Complete(std::string_view paramValContentTarget) {
    Send("Log_Event_AD_Reward_Show_Complete", Event_AD_Reward_Show_Complete,
         {Param(Param_ContentTarget, paramValContentTarget)});
}

void AnalyticsManager::Log_Event_AD_Reward_AccumImprCnt(std::int32_t rewardAdAccumImpressionCount) {
    // Carries only the running count supplied by the caller, with no content target, unlike the
    // show events around it.
    Send("Log_Event_AD_Reward_AccumImprCnt", Event_AD_Reward_AccumImprCnt,
         {Param(Param_AD_AccumImprCnt, rewardAdAccumImpressionCount)});
}

void AnalyticsManager::Log_Event_AD_Reward_Show_Close(std::string_view paramValContentTarget) {
    Send("Log_Event_AD_Reward_Show_Close", Event_AD_Reward_Show_Close,
         {Param(Param_ContentTarget, paramValContentTarget)});
}

void AnalyticsManager::Log_Event_AD_Reward_Show_Fail(std::string_view paramValContentTarget) {
    Send("Log_Event_AD_Reward_Show_Fail", Event_AD_Reward_Show_Fail,
         {Param(Param_ContentTarget, paramValContentTarget)});
}

// The caller supplies the parameter's name as well as its value, and the log line includes both.
// With "RewardedAD_LoadFailMsg" and "no fill" it reads "Event_AD_Reward_Load_Fail :
// RewardedAD_LoadFailMsg, no fill". The joined string is a temporary that lives until Send
// returns, so the view passed to it stays valid. Empty text is sent too, since the checks of the
// generic operations do not apply here.
void AnalyticsManager::Log_Event_AD_Reward_LoadFail(std::string_view parameterName,
                                                    std::string_view parameterValue) {
    // The log line differs from the operation's name on purpose: log searches match it as it stands.
    Send("Event_AD_Reward_Load_Fail : " + std::string(parameterName) + ", " + std::string(parameterValue),
         Event_AD_Reward_Load_Fail, {Param(parameterName, parameterValue)});
}

}  // namespace Analytics
