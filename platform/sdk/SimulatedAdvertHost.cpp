/*
 * Drives simulated loads from the engine's frame loop. Track creates the single host object on
 * demand and adds an advert to its list; Update then asks each listed advert whether its load is
 * due and keeps those still waiting.
 */
#include "platform/sdk/SimulatedAdvertHost.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/sdk/DesktopRewardedAd.h"

namespace Sdk {
namespace {

Engine::Ref<SimulatedAdvertHost>& Instance() {
    static Engine::Ref<SimulatedAdvertHost> instance;
    return instance;
}

}  // namespace

void SimulatedAdvertHost::Track(std::weak_ptr<DesktopRewardedAd> ad) {
    Engine::Ref<SimulatedAdvertHost>& host = Instance();
    if (!host) {
        Engine::GameObject* object = Engine::GameObject::Create("Simulated adverts");
        // The host has to outlive scene changes, or loads in progress would never finish.
        Engine::SceneManager::DontDestroyOnLoad(object);
        host = object->AddComponent<SimulatedAdvertHost>();
    }
    auto& loading = host->loading_;
    // Neither pointer ordering before the other means both share one owner; this also works for
    // expired pointers, and a repeated LoadAd adds no second entry.
    const bool tracked = std::any_of(loading.begin(), loading.end(), [&](const auto& other) {
        return !other.owner_before(ad) && !ad.owner_before(other);
    });
    if (!tracked)
        loading.push_back(std::move(ad));
}

void SimulatedAdvertHost::Update() {
    const double now = Engine::Time::GetRealtimeSinceStartupAsDouble();
    // An ending load may start another one (tracked again meanwhile), so work on the list as it was.
    std::vector<std::weak_ptr<DesktopRewardedAd>> due = std::move(loading_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    loading_.clear();
    std::vector<std::weak_ptr<DesktopRewardedAd>> pending;
    for (const auto& weak : due) {
        // Adverts that no longer exist drop out here, as do those whose load has ended.
        if (auto ad = weak.lock(); ad && ad->FinishLoadIfDue(now))
            pending.push_back(weak);
    }
    // Loads started meanwhile are first checked in the next frame.
    for (auto& weak : loading_)
        pending.push_back(std::move(weak));
    loading_ = std::move(pending);
}

}  // namespace Sdk
