#pragma once

#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/sdk/RewardedAd.h"

namespace Sdk {

class SimulatedAdvertWindow;

/// A rewarded advert of the desktop simulation (see `DesktopAds`). The load's outcome is fixed when the
/// load starts, from the settings of that moment; the simulated advert host ends it when its time has come.
class DesktopRewardedAd : public RewardedAd, public std::enable_shared_from_this<DesktopRewardedAd> {
public:
    enum class State { Idle, Loading, Loaded, Showing, Shown };

    /// The reward the simulated ad unit grants.
    static constexpr double RewardAmount = 1.0;
    static constexpr const char* RewardType = "Reward";

    explicit DesktopRewardedAd(std::string adUnitId) : RewardedAd(std::move(adUnitId)) {}

    /// Starts a load (again); an advert that is showing or was shown cannot load and reports a load failure.
    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return state_ == State::Loaded; }
    /// Opens the simulated advert window; a failure to show when the advert is not loaded.
    void Show() override;

    State GetState() const { return state_; }
    /// Ends the load when its time has come; false once it has ended (or none is pending).
    bool FinishLoadIfDue(double realtimeSeconds);
    /// The window's buttons: the player watched it to the end (reward, then closed), or left it (closed).
    void FinishWatching();
    void CloseWithoutReward();

private:
    void CloseWindow();

    State state_ = State::Idle;
    bool loadPending_ = false;
    double loadDueSeconds_ = 0.0;
    std::string loadError_;
    Engine::Ref<SimulatedAdvertWindow> window_;
};

}  // namespace Sdk
