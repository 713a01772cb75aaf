/*
 * Keeps UTC time as an anchor plus the engine's real time passed since an offset was taken.
 * DoInitNTP starts a network time query and a timeout routine; whichever settles the query first,
 * under queryMutex_, takes the waiting callback and runs it. A saved file pairs the anchor with
 * the device's boot seconds, so that LoadData can derive the time after a failed query. Init and
 * LoadData set _isReady, without which a pause saves nothing. Update applies refreshed results and
 * raises the per-frame event.
 */
#include "game/core/clock/GlobalTimer.h"

#include <exception>
#include <utility>

#include "game/core/clock/TimeUtil.h"
#include "platform/base/ByteReader.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

REGISTER_COMPONENT(GameFramework::GlobalTimer)

namespace GameFramework {

using Brimlow::Utils::DateTime;
using Brimlow::Utils::NTPResultData;
using Brimlow::Utils::NTPState;
using Brimlow::Utils::TimeUtil;

namespace {

std::string Text(bool value) {
    return value ? "True" : "False";
}

float Realtime() {
    return Engine::Time::GetRealtimeSinceStartup();
}

}  // namespace

GlobalTimer::GlobalTimer() {
    SetStartDateTimeUtc(DateTime::UtcNow());
    _ntpConnectState = NTPConnectState::None;
}

GlobalTimer::~GlobalTimer() {
    // No answer may arrive while the clock is being taken apart.
    ntp_.reset();
}

DateTime GlobalTimer::StartDateTimeUtc() const {
    // The anchor is held as atomic ticks, so a reader needs no lock while DoCallBackNTP stores a
    // new one.
    return DateTime(_startDateTimeUtc.load(std::memory_order_acquire));
}

void GlobalTimer::SetStartDateTimeUtc(DateTime value) {
    _startDateTimeUtc.store(value.Ticks(), std::memory_order_release);
}

void GlobalTimer::Awake() {
    _isReady = false;
    // Gives the first Update a starting point for its time step.
    _realtimeSinceStartup = Realtime();
    SetStartDateTimeUtc(DateTime::UtcNow());
}

DateTime GlobalTimer::UtcNow() const {
    // With an anchor of 12:00:00, an offset of 5 s and a real time of 65 s, the result is
    // 12:01:00. Anchor and offset belong together: moving one without the other shifts the clock.
    float elapsed = Realtime() - _offsetRealtimeSinceStartup;
    return StartDateTimeUtc().AddSeconds(elapsed);
}

std::int64_t GlobalTimer::GetCurrentMilliSecTime() const {
    return (UtcNow() - DateTime::UnixEpoch()).Ticks() / Brimlow::Utils::TimeSpan::TicksPerMillisecond;
}

bool GlobalTimer::IsNTPTimeOut() const {
    std::lock_guard lock(queryMutex_);
    return _isNTPTimeOut;
}

void GlobalTimer::ConnectToTimeServer(std::function<void()> myOnCallBackConnectToTimeServer) {
    {
        std::lock_guard lock(queryMutex_);
        // Clears the finished flag and replaces the callback before the new query starts. A
        // callback still waiting from an earlier call is dropped without being run.
        _isConnectTimeServer.store(false, std::memory_order_release);
        _onCallBackConnectToTimeServer = std::move(myOnCallBackConnectToTimeServer);
    }
    DoInitNTP();
}

void GlobalTimer::RefreshNTP() {
    // Unlike ConnectToTimeServer, this leaves the stored callback and the finished flag as they
    // are.
    DoInitNTP();
}

void GlobalTimer::DoInitNTP() {
    _ntpConnectState = NTPConnectState::Begin;
    // An earlier query goes first, outside the lock: ending it waits for a report that may be taking the
    // lock.
    ntp_.reset();
    // Each query gets its own source, shared with its timeout routine. Cancelling the previous one
    // ends the older routine without it reporting a timeout for the new query.
    auto cts = std::make_shared<CancellationSource>();
    {
        std::lock_guard lock(queryMutex_);
        _isNTPTimeOut = false;
        queryEnded_ = false;
        if (_cts)
            _cts->cancelled.store(true);
        _cts = cts;
    }
    StartCoroutine(DoNTPRequestTimeOut(cts));
    ntp_ = std::make_unique<Brimlow::Utils::NTP>();
    ntp_->Start([this](const NTPResultData& result) { DoCallBackNTP(result); });
}

Engine::Routine GlobalTimer::DoNTPRequestTimeOut(std::shared_ptr<CancellationSource> cts) {
    // The wait is given in milliseconds and the engine's clock in seconds; real time is used, so a
    // changed time scale does not stretch it.
    double deadline = Engine::Time::GetRealtimeSinceStartupAsDouble() + NTP_WaitMillionSecTime / 1000.0;
    co_await Engine::WaitUntil([cts, deadline] {
        return cts->cancelled.load() || Engine::Time::GetRealtimeSinceStartupAsDouble() >= deadline;
    });
    std::function<void()> callback;
    {
        std::lock_guard lock(queryMutex_);
        // Checked again under the lock, because an answer may have arrived between the end of the
        // wait and this point. Setting queryEnded_ then makes DoCallBackNTP ignore a late answer.
        if (!cts->cancelled.load() && !_isConnectTimeServer.load(std::memory_order_acquire)) {
            _isErrorInitStartTime.store(true, std::memory_order_release);
            _isNTPTimeOut = true;
            queryEnded_ = true;
            _ntpConnectState = NTPConnectState::End;
            // Taking the callback out of the member ensures that it is run at most once.
            callback = std::exchange(_onCallBackConnectToTimeServer, nullptr);
            _isConnectTimeServer.store(true, std::memory_order_release);
            Engine::Debug::Log("GlobalTimer NTP request timed out");
        }
        // A newer query may have put its own source here, which must stay.
        if (_cts == cts)
            _cts.reset();  // DoReleaseCTS
    }
    // Runs after the lock is released, so the callback may call IsNTPTimeOut, which takes the lock
    // itself.
    if (callback)
        callback();
}

void GlobalTimer::DoCallBackNTP(const NTPResultData& result) {
    std::function<void()> callback;
    {
        std::lock_guard lock(queryMutex_);
        // Ends the timeout routine's wait early, since an answer of either kind makes it
        // pointless.
        if (_cts)
            _cts->cancelled.store(true);
        if (queryEnded_)
            return;  // answered already, or timed out
        queryEnded_ = true;
        bool failed = result.state != NTPState::NoError;
        _isErrorInitStartTime.store(failed, std::memory_order_release);
        // A failed query leaves the anchor alone, and the error flag makes LoadData fall back on
        // the saved one. The offset paired with the anchor is not touched here; Init, LoadData and
        // Update set it.
        if (!failed)
            SetStartDateTimeUtc(result.utcNow);
        LogResult(result, failed);
        _ntpConnectState = NTPConnectState::End;
        callback = std::exchange(_onCallBackConnectToTimeServer, nullptr);
        _isConnectTimeServer.store(true, std::memory_order_release);  // published last
    }
    if (callback)
        callback();
}

void GlobalTimer::LogResult(const NTPResultData& result, bool failed) const {
    Engine::Debug::Log(std::string("DoCallBackNTP state : ") + Brimlow::Utils::ToString(result.state) +
                       " exception : " + result.exception);
    Engine::Debug::Log("_startDateTimeUtc : " + StartDateTimeUtc().ToString());
    Engine::Debug::Log("_isErrorInitStartTime : " + Text(failed));
}

void GlobalTimer::DoCallBackConnectToTimeServer() {
    std::function<void()> callback;
    {
        std::lock_guard lock(queryMutex_);
        // Whoever exchanges the callback first runs it; if the query or its timeout already took
        // it, nothing happens here.
        callback = std::exchange(_onCallBackConnectToTimeServer, nullptr);
    }
    if (callback)
        callback();
}

void GlobalTimer::Init() {
    // Takes the boot seconds and the real-time offset together, so both count from the same
    // moment. The anchor is left as it is.
    _startBootingElaspedTimeSec = TimeUtil::BootingElapsedTimeSec();
    _offsetRealtimeSinceStartup = Realtime();
    Engine::Debug::Log("_startBootingElaspedTimeSec " + std::to_string(_startBootingElaspedTimeSec));
    _isReady = true;
}

void GlobalTimer::LoadData() {
    // After Pause, the first call only lifts the pause and returns; the file is read by a call
    // made while not paused.
    bool wasPaused = _isPause;
    _isPause = false;
    if (wasPaused)
        return;
    try {
        // Without a file the method leaves the anchor and _isReady unchanged, so a first run
        // depends on Init to become ready.
        if (!saveFacility_.Exists(SaveFilePath))
            return;
        Storage::SaveReadResult read = saveFacility_.ReadBytes(SaveFilePath);
        if (!read.message.empty())
            Base::Log::Warning("GlobalTimer LoadData " + read.message);
        if (!read.HasData() || read.bytes.empty()) {
            Engine::Debug::Log("GlobalTimer LoadData saveFilePath is null");
            return;
        }
        Base::ByteReader reader(read.bytes);
        double anchorSeconds = 0.0;
        std::int64_t storedBootSeconds = 0;
        // Reads the fields in the order DoSaveData writes them: 4 bytes of version, 8 of anchor
        // seconds and 8 of boot seconds.
        if (!reader.ReadInt32(currentSaveFileVersion) || !reader.ReadDouble(anchorSeconds) ||
            !reader.ReadInt64(storedBootSeconds)) {
            throw std::runtime_error("time-anchor file of " + std::to_string(read.bytes.size()) +
                                     " bytes is too short for its 20-byte record");
        }
        DateTime storedAnchor = TimeUtil::UnixTimestampToDateTime(anchorSeconds);
        std::int64_t currentBootSeconds = TimeUtil::BootingElapsedTimeSec();
        Engine::Debug::Log("oldStartDateTimeUtc : " + storedAnchor.ToString());
        Engine::Debug::Log("currentBootingElapsedTime : " + std::to_string(currentBootSeconds));
        Engine::Debug::Log("oldStartBootingElaspedTimeSec : " + std::to_string(storedBootSeconds));

        DateTime derived;
        if (storedBootSeconds >= currentBootSeconds) {
            // The boot clock has not passed the stored value: the device restarted, and the whole of the
            // current boot time has passed since. The anchor then goes with the current boot seconds alone;
            // storing the sum would make every later start on this boot look like another restart.
            derived = storedAnchor.AddTicks(currentBootSeconds * Brimlow::Utils::TimeSpan::TicksPerSecond);
            _startBootingElaspedTimeSec = currentBootSeconds;
            Engine::Debug::Log("_startBootingElaspedTimeSec 2 " +
                               std::to_string(_startBootingElaspedTimeSec));
        } else {
            // Same boot: only the difference has passed. With 5000 s stored and 5600 s now, the
            // anchor moves on by 600 s; after a restart with 300 s now, the branch above adds 300
            // s.
            std::int64_t elapsedSeconds;
            // The stored number comes from a file and can be anything, so both the difference and
            // its conversion to ticks are checked for overflow.
            if (__builtin_sub_overflow(currentBootSeconds, storedBootSeconds, &elapsedSeconds) ||
                __builtin_mul_overflow(elapsedSeconds, Brimlow::Utils::TimeSpan::TicksPerSecond,
                                       &elapsedSeconds)) {
                throw std::out_of_range("stored boot seconds out of range");
            }
            derived = storedAnchor.AddTicks(elapsedSeconds);
            _startBootingElaspedTimeSec = currentBootSeconds;
            Engine::Debug::Log("_startBootingElaspedTimeSec 1 " +
                               std::to_string(_startBootingElaspedTimeSec));
        }

        // The offset is renewed first, so that the UtcNow calls below add next to nothing to the
        // anchor.
        _offsetRealtimeSinceStartup = Realtime();
        // After a failed query the time derived from the file becomes the anchor. Otherwise the
        // anchor already held is kept and the derived time is only logged for comparison.
        if (_isErrorInitStartTime.load(std::memory_order_acquire)) {
            SetStartDateTimeUtc(derived);
            Engine::Debug::Log("offline currentDateTime : " + derived.ToString());
            Engine::Debug::Log("offline DoUtcNow : " + UtcNow().ToString());
        } else {
            Engine::Debug::Log("online currentDateTime : " + derived.ToString());
            Engine::Debug::Log("online DoUtcNow : " + UtcNow().ToString());
            SetStartDateTimeUtc(UtcNow());
        }
        // Written back at once, so the next start measures from this anchor and these boot seconds
        // as a pair. A failed write throws, and _isReady is then not set here.
        Base::Status saved = DoSaveData(StartDateTimeUtc(), _startBootingElaspedTimeSec);
        if (!saved)
            throw std::runtime_error(saved.Message());
        _isReady = true;
    } catch (const std::exception& e) {
        // Errors in the file or its numbers end here as a log entry; the caller gets no sign of
        // them.
        Base::Log::Error(std::string("Load failed,") + e.what());
    }
}

void GlobalTimer::SaveData() {
    // Saves the anchor with the boot seconds that belong to it, not the current time; the save on
    // pause moves both forward instead.
    Base::Status saved = DoSaveData(StartDateTimeUtc(), _startBootingElaspedTimeSec);
    if (!saved)
        Base::Log::Error("GlobalTimer SaveData failed," + saved.Message());
}

Base::Status GlobalTimer::DoSaveData(DateTime myStartDateTimeUtc, std::int64_t myStartBootingElaspedTimeSec) {
    Engine::Debug::Log("GlobalTimer.DoSaveData Start");
    // The anchor is rounded down to whole seconds, so a save and a load can lose up to a second.
    double timeStamp = TimeUtil::DateTimeToUnixTimestamp(myStartDateTimeUtc);
    Base::ByteWriter writer;
    writer.WriteInt32(SaveFileVersion);
    writer.WriteDouble(timeStamp);
    writer.WriteInt64(myStartBootingElaspedTimeSec);
    Engine::Debug::Log("DoSaveData timeStamp " + std::to_string(static_cast<std::int64_t>(timeStamp)));
    Engine::Debug::Log("DoSaveData myStartBootingElaspedTimeSec : " +
                       std::to_string(myStartBootingElaspedTimeSec));
    Base::Status written = saveFacility_.WriteBytes(SaveFilePath, writer.Bytes());
    Engine::Debug::Log("GlobalTimer.DoSaveData End");
    return written;
}

void GlobalTimer::OnApplicationPause(bool paused) {
    Engine::Debug::Log("GlobalTimer OnApplicationPause Start : " + Text(paused));
    // Only going into the pause saves; coming back is just logged.
    if (paused)
        DoApplicationPauseAndSaveTime();
    Engine::Debug::Log("GlobalTimer OnApplicationPause End");
}

void GlobalTimer::DoApplicationPauseAndSaveTime() {
    if (!_isReady)
        return;
    // Both halves of the pair move by the same elapsed time, so a later LoadData does not count it
    // twice. An anchor of 12:00:00 with 1000 boot seconds, paused after 90.7 s, is saved as
    // 12:01:30 with 1090. The fields themselves stay unchanged.
    float elapsed = Realtime() - _offsetRealtimeSinceStartup;
    Base::Status saved =
        DoSaveData(UtcNow(), _startBootingElaspedTimeSec + static_cast<std::int64_t>(elapsed));
    if (!saved)
        Base::Log::Error("GlobalTimer save on pause failed," + saved.Message());
}

void GlobalTimer::Update() {
    // While paused, the last update time is not moved either, so the first step afterwards covers
    // the whole pause.
    if (_isPause)
        return;
    float now = Realtime();
    if (_refreshNptData) {
        // Applies a result stored by DoCallBackUpdateNTP. Anchor and offset change together here,
        // so UtcNow continues from the new time without adding the run so far.
        SetStartDateTimeUtc(_refreshNptData->utcNow);
        _offsetRealtimeSinceStartup = now;
        _isErrorInitStartTime.store(_refreshNptData->state != NTPState::NoError, std::memory_order_release);
        _refreshNptData.reset();
    }
    if (!OnUpdateTime.empty()) {
        _timerArgs.Update(now - _realtimeSinceStartup);
        // A copy: a subscriber may subscribe or unsubscribe while the event runs.
        std::vector<UpdateTimeSubscriber> subscribers = OnUpdateTime;
        for (auto& subscriber : subscribers)
            subscriber.handler(*this, _timerArgs);
    }
    _realtimeSinceStartup = now;
}

int GlobalTimer::AddOnUpdateTime(UpdateTimeHandler handler, std::string description) {
    // Numbers count up and are not handed out again on removal, so an old one cannot remove a
    // later subscriber.
    int id = nextSubscription_++;
    OnUpdateTime.push_back({id, std::move(handler), std::move(description)});
    return id;
}

void GlobalTimer::RemoveOnUpdateTime(int subscription) {
    std::erase_if(OnUpdateTime,
                  [subscription](const UpdateTimeSubscriber& s) { return s.id == subscription; });
}

void GlobalTimer::Pause() {
    // Besides halting Update, this makes the next LoadData call skip reading the file.
    _isPause = true;
}

void GlobalTimer::DoCallBackUpdateNTP(const NTPResultData& myNTPResultData) {
    // A failed refresh is dropped, so the running clock keeps its anchor.
    if (myNTPResultData.state == NTPState::NoError)
        _refreshNptData = myNTPResultData;
}

Engine::Routine GlobalTimer::DoBeginTest(NTPResultData myNTPResultData) {
    co_await Engine::WaitForSeconds(1.0);
    bool failed = myNTPResultData.state != NTPState::NoError;
    // Applies the given result after a second without the lock or the waiting callback. Unlike
    // DoCallBackNTP, it sets the anchor even when the state is an error.
    _isErrorInitStartTime.store(failed, std::memory_order_release);
    SetStartDateTimeUtc(myNTPResultData.utcNow);
    LogResult(myNTPResultData, failed);
}

void GlobalTimer::OnDestroy() {
    SingletonBehaviour<GlobalTimer>::OnDestroy();
    // Ends the query before the subscribers are removed, so no report arrives during the clean-up.
    ntp_.reset();
    // Removes the subscribers that are left, newest first, and logs each description, which shows
    // who had not unsubscribed.
    while (!OnUpdateTime.empty()) {
        Engine::Debug::Log("UpdateTimer Delete " + OnUpdateTime.back().description);
        OnUpdateTime.pop_back();
    }
}

}  // namespace GameFramework
