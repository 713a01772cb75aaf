/*
 * Runs one simulated advert as a small state machine. LoadAd fixes the outcome and due time and
 * registers with SimulatedAdvertHost, whose per-frame update calls FinishLoadIfDue until that
 * returns false. Show opens a window, and the viewing ends through FinishWatching or
 * CloseWithoutReward. The state changes before the matching event is raised, so handlers see the
 * new one.
 */
#include "platform/sdk/DesktopRewardedAd.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/sdk/DesktopAds.h"
#include "platform/sdk/SimulatedAdvertHost.h"
#include "platform/sdk/SimulatedAdvertWindow.h"

namespace Sdk {
namespace {

std::string JoinIds(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids)
        text += (text.empty() ? "" : ", ") + id;
    return text.empty() ? "none" : text;
}

}  // namespace

void DesktopRewardedAd::LoadAd(const AdRequest& request) {
    const bool spent = state_ == State::Showing || state_ == State::Shown;
    // A negative delay setting counts as 0.
    const int delayMs =
        std::max(0, Engine::Settings::GetInt(DesktopAds::LoadDelaySetting, DesktopAds::DefaultLoadDelayMs));
    loadError_ = spent ? "This advert was shown already and cannot load again"
                       : Engine::Settings::GetString(DesktopAds::LoadErrorSetting);
    // The default 1500 ms becomes 1.5 seconds from now; a refused load is due at once, yet its
    // failure still waits for the host's next check.
    loadDueSeconds_ = Engine::Time::GetRealtimeSinceStartupAsDouble() + (spent ? 0.0 : delayMs / 1000.0);
    // A refused load leaves the state alone, since a showing advert must remain Showing for its
    // window's buttons to work.
    if (!spent)
        state_ = State::Loading;
    loadPending_ = true;
    Engine::Debug::Log("Simulated adverts: loading for the ad unit '" + AdUnitId() +
                       "' (test devices: " + JoinIds(request.testDeviceIds) + ")");
    // The host gets only a weak pointer, so an advert its owners have dropped never reports a
    // result.
    SimulatedAdvertHost::Track(weak_from_this());
}

bool DesktopRewardedAd::FinishLoadIfDue(double realtimeSeconds) {
    if (!loadPending_)
        return false;
    if (realtimeSeconds < loadDueSeconds_)
        return true;
    // Cleared before the events, so a handler may call LoadAd again and its new pending flag
    // survives.
    loadPending_ = false;
    if (!loadError_.empty()) {
        if (state_ == State::Loading)
            state_ = State::Idle;
        OnAdFailedToLoad.Raise(loadError_);
        return false;
    }
    state_ = State::Loaded;
    OnAdLoaded.Raise();
    return false;
}

void DesktopRewardedAd::Show() {
    if (state_ != State::Loaded) {
        OnAdFailedToShow.Raise(state_ == State::Showing ? "The advert is showing already"
                                                        : "The advert is not loaded");
        return;
    }
    state_ = State::Showing;
    window_ = SimulatedAdvertWindow::Open(shared_from_this());
    OnAdOpening.Raise();
}

void DesktopRewardedAd::FinishWatching() {
    // Only the first of the two endings takes effect; a further call finds Shown and raises
    // nothing.
    if (state_ != State::Showing)
        return;
    state_ = State::Shown;
    CloseWindow();
    OnUserEarnedReward.Raise(AdReward{RewardAmount, RewardType});
    OnAdClosed.Raise();
}

void DesktopRewardedAd::CloseWithoutReward() {
    if (state_ != State::Showing)
        return;
    state_ = State::Shown;
    CloseWindow();
    OnAdClosed.Raise();
}

void DesktopRewardedAd::CloseWindow() {
    if (SimulatedAdvertWindow* window = window_.Get())
        Engine::Object::Destroy(window->GetGameObject());
    window_.Reset();
}

}  // namespace Sdk
