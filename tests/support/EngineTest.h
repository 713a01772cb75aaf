#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "tests/support/TempDir.h"

namespace TestSupport {

/// A fresh engine per test: a manual clock, a temporary data directory, captured log lines (kept off the
/// console), the null renderer, a fixed frame step and every registered reset run (the singletons forget
/// their instance), before the test and after it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Runs `frames` frames of `dt` seconds, moving the manual clock with them.
    void Tick(int frames = 1, float dt = 1.0f / 60.0f);
    /// Runs frames until the predicate holds or `seconds` of real time pass (for work on real threads,
    /// sockets and files); returns whether it holds.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0);

    std::shared_ptr<Base::ManualTimeSource> clock = std::make_shared<Base::ManualTimeSource>();
    TempDir dataDir;
    Base::LogCapture log;

private:
    Base::ScopedTimeSource clockScope{clock};
};

}  // namespace TestSupport
