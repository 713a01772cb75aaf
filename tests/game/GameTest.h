/*
 * Gives each game test a clean start by clearing the shared tables, the service container and the
 * log switch both before and after it. On the way out the engine loop is reset first, while the
 * container and tables are still filled.
 */
#pragma once

#include <memory>

#include "game/coloring/CameraManager.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/clock/GlobalTimer.h"
#include "game/data/Table.h"
#include "game/data/TableDataManager.h"
#include "game/services/AnalyticsManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/sdk/FakeAnalytics.h"
#include "tests/support/EngineTest.h"

namespace GameTests {

/// A fresh engine with the game's managers and tables forgotten, an empty service container and the fake
/// analytics SDK installed.
class GameTest : public TestSupport::EngineTest {
protected:
    GameTest() { ForgetRun(); }
    ~GameTest() override {
        Engine::Loop::Reset();
        ForgetRun();
    }

    static Mvvm::ServiceContainer& Container() {
        return Mvvm::ApplicationContext::GetApplicationContext().GetContainer();
    }

    // Declared before sdkScope, which is built from it: members are destroyed in reverse order, so
    // this pointer outlives the scope.
    std::shared_ptr<Sdk::FakeAnalytics> analytics = std::make_shared<Sdk::FakeAnalytics>();

private:
    static void ForgetRun() {
        Table::ClearForTests();
        Container().Clear();
        Engine::Debug::SetLogEnabled(true);
    }

    Sdk::ScopedAnalyticsSdk sdkScope{analytics};
};

}  // namespace GameTests
