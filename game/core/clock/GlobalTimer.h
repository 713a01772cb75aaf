#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/clock/DateTime.h"
#include "game/core/clock/NTP.h"
#include "game/core/clock/NTPResultData.h"
#include "game/core/clock/TimerArgs.h"
#include "game/core/utils/SingletonBehaviour.h"
#include "platform/base/Status.h"
#include "platform/engine/Routine.h"
#include "platform/storage/SaveFacility.h"

namespace GameFramework {

/// Phase of the clock's network time query.
enum class NTPConnectState : int { None = -1, Begin = 0, Connecting = 1, End = 2 };

/// The game's clock of record. Anchored at start-up to network time, or, when the server cannot be reached,
/// to the time-anchor file "gt.sav" carried forward by the device's boot clock, so that setting the device
/// clock does not move it; between anchors it advances with the engine's real-time counter.
///
/// The time query's answer arrives on a worker thread and the query's time-out on the main thread; exactly
/// one of them ends the query (under one lock), and the answer publishes `IsConnectTimeServer` last, after
/// the anchor and the error flag, so the main thread reads the flag before the anchor.
class GlobalTimer : public Brimlow::Utils::SingletonBehaviour<GlobalTimer> {
public:
    static constexpr std::string_view SaveFilePath = "gt.sav";
    static constexpr std::int32_t SaveFileVersion = 1;
    static constexpr std::int32_t NTP_WaitSecTime = 3;
    static constexpr std::int32_t NTP_WaitMillionSecTime = 3000;

    using UpdateTimeHandler = std::function<void(GlobalTimer& sender, const TimerArgs& args)>;

    GlobalTimer();
    ~GlobalTimer() override;

    /// The trusted current UTC time.
    Brimlow::Utils::DateTime UtcNow() const;
    Brimlow::Utils::DateTime DoUtcNow() const { return UtcNow(); }
    /// `UtcNow` in whole milliseconds since 1970-01-01 00:00:00.
    std::int64_t GetCurrentMilliSecTime() const;
    std::int32_t GetNTPWaitSecTime() const { return NTP_WaitSecTime; }

    /// Starts the time query; the callback (may be empty) runs once, on the thread that ends the query.
    void ConnectToTimeServer(std::function<void()> myOnCallBackConnectToTimeServer);
    /// The time query has ended: answered, failed or timed out.
    bool IsConnectTimeServer() const { return _isConnectTimeServer.load(std::memory_order_acquire); }
    /// The query failed or timed out: the clock runs offline.
    bool IsErrorInitStartTime() const { return _isErrorInitStartTime.load(std::memory_order_acquire); }
    bool IsNTPTimeOut() const;

    /// Takes the real-time reference and the boot seconds; marks the clock ready.
    void Init();
    /// Reads the anchor file, applies it when offline, and rewrites it.
    void LoadData();
    /// Writes the current anchor to the file.
    void SaveData();

    /// Per-frame subscribers; the description names the subscriber in the log when the clock goes.
    int AddOnUpdateTime(UpdateTimeHandler handler, std::string description = "UpdateTimeHandler");
    void RemoveOnUpdateTime(int subscription);

    /// Stops the per-frame update; the next `LoadData` only clears the flag.
    void Pause();
    /// Runs the time query again, keeping the ended flag and the callback.
    void RefreshNTP();
    /// Keeps a good result for the next per-frame update to apply.
    void DoCallBackUpdateNTP(const Brimlow::Utils::NTPResultData& myNTPResultData);
    /// After one second of game time, takes the result as the anchor whatever its state.
    Engine::Routine DoBeginTest(Brimlow::Utils::NTPResultData myNTPResultData);
    /// Invokes the query callback if there is one and clears it.
    void DoCallBackConnectToTimeServer();

    /// The running query's result handler (the query calls it from its worker thread). A result after the
    /// query has ended, by an answer or by the time-out, changes nothing.
    void DoCallBackNTP(const Brimlow::Utils::NTPResultData& result);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    /// Cancels the pending time-out.
    struct CancellationSource {
        std::atomic<bool> cancelled{false};
    };
    struct UpdateTimeSubscriber {
        int id;
        UpdateTimeHandler handler;
        std::string description;
    };

    void DoInitNTP();
    Engine::Routine DoNTPRequestTimeOut(std::shared_ptr<CancellationSource> cts);
    void DoApplicationPauseAndSaveTime();
    Base::Status DoSaveData(Brimlow::Utils::DateTime myStartDateTimeUtc,
                            std::int64_t myStartBootingElaspedTimeSec);
    Brimlow::Utils::DateTime StartDateTimeUtc() const;
    /// The log lines of a taken result.
    void LogResult(const Brimlow::Utils::NTPResultData& result, bool failed) const;
    void SetStartDateTimeUtc(Brimlow::Utils::DateTime value);

    std::int32_t currentSaveFileVersion = 0;
    std::vector<UpdateTimeSubscriber> OnUpdateTime;
    int nextSubscription_ = 1;
    float _realtimeSinceStartup = 0.0f;
    float _offsetRealtimeSinceStartup = 0.0f;
    TimerArgs _timerArgs{0.0f};
    std::atomic<bool> _isErrorInitStartTime{false};
    std::atomic<std::int64_t> _startDateTimeUtc{0};  // ticks; written by the answer's thread
    std::int64_t _startBootingElaspedTimeSec = 0;
    std::optional<Brimlow::Utils::NTPResultData> _refreshNptData;
    bool _isPause = false;
    bool _isReady = false;
    std::atomic<bool> _isConnectTimeServer{false};
    std::atomic<NTPConnectState> _ntpConnectState{NTPConnectState::None};

    // Guarded by queryMutex_: what the answer and the time-out both touch.
    mutable std::mutex queryMutex_;
    bool _isNTPTimeOut = false;
    bool queryEnded_ = false;
    std::shared_ptr<CancellationSource> _cts;
    std::function<void()> _onCallBackConnectToTimeServer;

    Storage::SaveFacility saveFacility_;
    std::unique_ptr<Brimlow::Utils::NTP> ntp_;  // last: its worker threads call back into the fields above
};

}  // namespace GameFramework
