/*
 * Checks the queue that spreads work over frames by giving it operations that record the frame and
 * name of each step they run. The manager calls one operation's Update per frame and moves on when
 * it is done. The record belongs to the fixture and the operations hold a reference to it.
 */
#include "game/core/utils/FrameLimitOperationManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"

namespace {

struct Step {
    std::int64_t frame;
    std::string operation;
    bool operator==(const Step&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Step& step) {
    return out << step.operation << "@" << step.frame;
}

/// Done after a given number of steps; writes each step down and may run something on one of them.
class CountedOperation : public FrameLimitOperation {
public:
    CountedOperation(std::string name, int steps, std::vector<Step>& record)
        : name_(std::move(name)), steps_(steps), record_(record) {}

    // Returns true while steps remain; with steps_ = 3 the calls give true, true, false, and
    // IsDone() turns true after the third.
    bool Update() override {
        record_.push_back({Engine::Time::GetFrameCount(), name_});
        ++done_;
        if (done_ == 1 && onFirstStep)
            onFirstStep();
        return done_ < steps_;
    }
    bool IsDone() override { return done_ >= steps_; }

    // Runs inside Update, after the step is recorded, so a test can change the queue while the
    // manager is working on it.
    std::function<void()> onFirstStep;

private:
    std::string name_;
    int steps_;
    int done_ = 0;
    std::vector<Step>& record_;
};

class FrameLimitOperationManagerTest : public TestSupport::EngineTest {
protected:
    // The engine goes before `record`, which the queued operations refer to.
    ~FrameLimitOperationManagerTest() override { Engine::Loop::Reset(); }

    std::unique_ptr<CountedOperation> Operation(std::string name, int steps) {
        return std::make_unique<CountedOperation>(std::move(name), steps, record);
    }

    std::vector<Step> record;
};

TEST_F(FrameLimitOperationManagerTest, OperationsRunOneAtATimeInOrderOneStepPerFrame) {
    Engine::Ref<FrameLimitOperationManager> manager = FrameLimitOperationManager::Instance();
    Tick();  // the manager's first frame; nothing queued
    // The first operation runs in the next frame, so the expected frames are counted from there
    // and not from an absolute number.
    const std::int64_t start = Engine::Time::GetFrameCount() + 1;
    manager->AddOperation(Operation("a", 3));
    auto b = Operation("b", 1);
    // Queued while another runs: it waits behind every operation already in the queue.
    b->onFirstStep = [&] { manager->AddOperation(Operation("late", 1)); };
    manager->AddOperation(std::move(b));
    manager->AddOperation(Operation("c", 2));
    // A null operation must be ignored and take no frame. The seven steps end at start + 6, and
    // the remaining two of the nine frames add nothing.
    manager->AddOperation(nullptr);
    Tick(9);

    const std::vector<Step> expected = {{start, "a"},       {start + 1, "a"}, {start + 2, "a"},
                                        {start + 3, "b"},   {start + 4, "c"}, {start + 5, "c"},
                                        {start + 6, "late"}};
    EXPECT_EQ(record, expected);
}

TEST_F(FrameLimitOperationManagerTest, CancellingLeavesQueuedOperationsToRunToTheirEnd) {
    Engine::Ref<FrameLimitOperationManager> manager = FrameLimitOperationManager::Instance();
    manager->AddOperation(Operation("a", 2));
    manager->CancelAllOperations();
    // The third frame shows that the operation stops after its two steps.
    Tick(3);
    EXPECT_EQ(record.size(), 2u);
}

}  // namespace
