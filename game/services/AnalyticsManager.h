#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "game/core/DeployMarket.h"
#include "game/core/utils/SingletonBehaviour.h"
#include "game/data/IGameDataAnalytics.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace Analytics {

/// The game's one gateway to the analytics SDK: it initialises the SDK once, sends one named event per game
/// moment (start-up funnel, tutorial funnel, play and rewarded-advert events), a few generic events, and
/// writes crash-report log lines. Named operations write their engine log line and send their event
/// without checking their arguments or the SDK's state; the generic ones drop an event with an empty name
/// or value. Main thread only.
class AnalyticsManager : public Brimlow::Utils::SingletonBehaviour<AnalyticsManager>,
                         public Content::GameData::IGameDataAnalytics {
public:
    using DependencyStatusType = Sdk::DependencyStatus;

    // Events.
    static constexpr std::string_view Event_Startup_AnalyticsInitialized = "AnalyticsInitialized";
    static constexpr std::string_view Event_Startup_AnalyticsInitializeNotAvailable =
        "AnalyticsInitializeNotAvailable";
    static constexpr std::string_view Event_Startup_AnalyticsInitializeTimeOver =
        "AnalyticsInitializeTimeOver";
    static constexpr std::string_view Event_Startup_DoStartup = "Startup_DoStartup";
    static constexpr std::string_view Event_Startup_NTP_Req = "Startup_NTP_Req";
    static constexpr std::string_view Event_Startup_NTP_Complete = "Startup_NTP_Complete";
    static constexpr std::string_view Event_Startup_PatchInfoDown_Complete = "Startup_PatchInfoDown_Complete";
    static constexpr std::string_view Event_Startup_ABManifestDown_Complete =
        "Startup_ABManifestDown_Complete";
    static constexpr std::string_view Event_Startup_NeccessaryABDown_Complete =
        "Startup_NeccessaryABDown_Complete";
    static constexpr std::string_view Event_Startup_LoadTable_Complete = "Startup_LoadTable_Complete";
    static constexpr std::string_view Event_Startup_LoadAll_Complete = "Startup_LoadAll_Complete";
    static constexpr std::string_view Event_Tuto01_StartupToDioScnLoadStart =
        "Tuto01_StartupToDioScnLoadStart";
    static constexpr std::string_view Event_Tuto02_StartupToDioScnLoadEnd = "Tuto02_StartupToDioScnLoadEnd";
    static constexpr std::string_view Event_Tuto03_DioScn_TutoStart = "Tuto03_DioScn_TutoStart";
    static constexpr std::string_view Event_Tuto04_DioScn_ObjSelect = "Tuto04_DioScn_ObjSelect";
    static constexpr std::string_view Event_Tuto05_ObjScn_LoadComplete = "Tuto05_ObjScn_LoadComplete";
    static constexpr std::string_view Event_Tuto06_ObjScn_ToolTipOpen = "Tuto06_ObjScn_ToolTipOpen";
    static constexpr std::string_view Event_Tuto07_ObjScn_ToolTipClose = "Tuto07_ObjScn_ToolTipClose";
    static constexpr std::string_view Event_Tuto08_ObjScn_ColoringComplete = "Tuto08_ObjScn_ColoringComplete";
    static constexpr std::string_view Event_Tuto09_DioScn_NoticeSelect = "Tuto09_DioScn_NoticeSelect";
    static constexpr std::string_view Event_Tuto10_DioScn_TutoEnd = "Tuto10_DioScn_TutoEnd";
    static constexpr std::string_view Event_TutoToolTipColoring_01 = "TutoToolTipColoring_01";
    static constexpr std::string_view Event_TutoToolTipColoring_02 = "TutoToolTipColoring_02";
    static constexpr std::string_view Event_TutoToolTipColoring_03 = "TutoToolTipColoring_03";
    static constexpr std::string_view Event_TutoToolTipColoring_04 = "TutoToolTipColoring_04";
    static constexpr std::string_view Event_TutoToolTip_BombItem_01 = "TutoToolTip_BombItem_01";
    static constexpr std::string_view Event_TutoToolTip_HintItem_01 = "TutoToolTip_HintItem_01";
    static constexpr std::string_view Event_TutoToolTip_MagicItem_01 = "TutoToolTip_MagicItem_01";
    static constexpr std::string_view Event_DioScn_Enter = "DioScn_Enter";
    static constexpr std::string_view Event_Dio_Complete = "Dio_Complete";
    static constexpr std::string_view Event_ObjScn_Enter = "ObjScn_Enter";
    static constexpr std::string_view Event_Obj_FirstCompleteNotice = "Obj_FirstCompleteNotice";
    static constexpr std::string_view Event_Obj_Complete = "Obj_Complete";
    static constexpr std::string_view Event_AD_Reward_Show_IsReady_Check = "AD_Reward_Show_IsReady_Check";
    static constexpr std::string_view Event_AD_Reward_Show_IsReady_Success = "AD_Reward_Show_IsReady_Success";
    static constexpr std::string_view Event_AD_Reward_Show_IsReady_Fail = "AD_Reward_Show_IsReady_Fail";
    static constexpr std::string_view Event_AD_Reward_Show_Start = "AD_Reward_Show_Start";
    static constexpr std::string_view Event_AD_Reward_Show_Complete = "AD_Reward_Show_Complete";
    static constexpr std::string_view Event_AD_Reward_AccumImprCnt = "AD_Reward_AccumImprCnt";
    static constexpr std::string_view Event_AD_Reward_Show_Close = "AD_Reward_Show_Close";
    static constexpr std::string_view Event_AD_Reward_Show_Fail = "AD_Reward_Show_Fail";
    static constexpr std::string_view Event_AD_Reward_Load_Fail = "AD_Reward_Load_Fail";

    // Parameters.
    static constexpr std::string_view Param_Analytics_DependencyStatus = "Analytics_DependencyStatus";
    static constexpr std::string_view Param_DioName = "DioName";
    static constexpr std::string_view Param_DioCompleteCount = "DioCompleteCount";
    static constexpr std::string_view Param_ObjName = "ObjName";
    static constexpr std::string_view Param_ObjCompleteCount = "ObjCompleteCount";
    static constexpr std::string_view Param_ContentTarget = "ContentTarget";
    // The parameter name differs from the constant's on purpose: stored analytics are keyed by it.
    static constexpr std::string_view Param_AD_Reward_Load_FailMsg = "RewardedAD_LoadFailMsg";
    static constexpr std::string_view Param_AD_AccumImprCnt = "AD_AccumImprCnt";

    // Content targets.
    static constexpr std::string_view ParamVal_ContentTarget_ItemCharge_Bomb = "ItemCharge_Bomb";
    static constexpr std::string_view ParamVal_ContentTarget_ItemCharge_Hint = "ItemCharge_Hint";
    static constexpr std::string_view ParamVal_ContentTarget_ItemCharge_Magic = "ItemCharge_Magic";

    /// The session timeout set on the SDK.
    static constexpr std::int64_t SessionTimeoutMinutes = 30;

    // Lifecycle and state.

    /// The first call starts the SDK's dependency check; its outcome continues on the main thread and
    /// reports `market` as the sign-up method. Later calls do nothing.
    void Initialize(GameFramework::DeployMarket market);
    /// The check's outcome; `UnavailableOther` until it reports.
    DependencyStatusType DependencyStatus() const { return dependencyStatus_; }
    /// True once the check has reported, whatever its outcome: until then `DependencyStatus` reads
    /// `UnavailableOther` without meaning it.
    bool DependencyCheckFinished() const { return dependencyCheckFinished_; }
    /// True once the SDK was set up after an `Available` check.
    bool AnalyticsInitialized() const { return analyticsInitialized_; }
    /// True once `Initialize` has run.
    bool AnalyticsInitRequested() const { return analyticsInitRequested_; }
    /// Writes one line of the SDK's crash-report log.
    void Log_Error(std::string_view errorMessage);

    // Generic events.

    void Event_Custom(std::string_view eventName);
    void Event_CustomParam(std::string_view eventName, std::string_view paramName,
                           std::string_view paramValue);
    void Event_CustomParamParam(std::string_view eventName, std::string_view paramName1,
                                std::string_view paramValue1, std::string_view paramName2,
                                std::string_view paramValue2);

    // Start-up funnel.

    void Funnel_Event_Startup_AnalyticsInitialized();
    void Funnel_Event_Startup_AnalyticsInitializeNotAvailable(DependencyStatusType dependencyStatus);
    void Funnel_Event_Startup_AnalyticsInitializeTimeOver();
    void Funnel_Event_Startup_DoStartup();
    void Funnel_Event_Startup_NTP_Req();
    void Funnel_Event_Startup_NTP_Complete();
    void Funnel_Event_Startup_PatchInfoDown_Complete();
    void Funnel_Event_Startup_ABManifestDown_Complete();
    void Funnel_Event_Startup_NeccessaryABDown_Complete();
    void Funnel_Event_Startup_LoadTable_Complete();
    void Funnel_Event_Startup_LoadAll_Complete();

    // Tutorial funnel.

    void Funnel_Event_Tuto01_StartupToDioScnLoadStart();
    void Funnel_Event_Tuto02_StartupToDioScnLoadEnd();
    void Funnel_Event_Tuto03_DioScn_TutoStart();
    void Funnel_Event_Tuto04_DioScn_ObjSelect();
    void Funnel_Event_Tuto05_ObjScn_LoadComplete();
    void Funnel_Event_Tuto06_ObjScn_ToolTipOpen();
    void Funnel_Event_Tuto07_ObjScn_ToolTipClose();
    void Funnel_Event_Tuto08_ObjScn_ColoringComplete();
    void Funnel_Event_Tuto09_DioScn_NoticeSelect();
    void Funnel_Event_Tuto10_DioScn_TutoEnd();
    void Funnel_Event_TutoToolTipColoring_01();
    void Funnel_Event_TutoToolTipColoring_02();
    void Funnel_Event_TutoToolTipColoring_03();
    void Funnel_Event_TutoToolTipColoring_04();
    void Funnel_Event_TutoToolTip_ItemBomb_01();
    void Funnel_Event_TutoToolTip_HintItem_01();
    void Funnel_Event_TutoToolTip_MagicItem_01();

    // Play events.

    void Log_Event_DioScn_Enter(std::string_view dioramaName);
    void Log_Event_Dio_Complete(std::string_view dioramaName, std::int32_t allDioramaCompleteCount);
    void Log_Event_ObjScn_Enter(std::string_view objectName);
    void Log_Event_Obj_FirstCompleteNotice(std::string_view objectName,
                                           std::int32_t allObjComplateCount) override;
    void Log_Event_Obj_Complete(std::string_view objectName, std::int32_t allObjComplateCount) override;

    // Rewarded-advert events.

    void Log_Event_AD_Reward_Show_IsReady_Check(std::string_view paramValContentTarget);
    void Log_Event_AD_Reward_Show_IsReady_Success(std::string_view paramValContentTarget);
    void Log_Event_AD_Reward_Show_IsReady_Fail(std::string_view paramValContentTarget);
    void Log_Event_AD_Reward_Show_Start(std::string_view paramValContentTarget);
    void Log_Event_AD_Reward_Show_Complete(std::string_view paramValContentTarget);
    void Log_Event_AD_Reward_AccumImprCnt(std::int32_t rewardAdAccumImpressionCount);
    void Log_Event_AD_Reward_Show_Close(std::string_view paramValContentTarget);
    void Log_Event_AD_Reward_Show_Fail(std::string_view paramValContentTarget);
    void Log_Event_AD_Reward_LoadFail(std::string_view parameterName, std::string_view parameterValue);

private:
    /// Sets the SDK up after an `Available` check.
    void InitializeAnalytics(GameFramework::DeployMarket market);
    /// Writes the engine log line, then sends the event with its parameters in order.
    void Send(std::string_view logLine, std::string_view eventName,
              std::initializer_list<Sdk::AnalyticsParameter> parameters = {});

    DependencyStatusType dependencyStatus_ = DependencyStatusType::UnavailableOther;
    bool dependencyCheckFinished_ = false;
    bool analyticsInitialized_ = false;
    bool analyticsInitRequested_ = false;
};

}  // namespace Analytics
