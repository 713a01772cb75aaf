/*
 * Drives the state machine with small probe states that write their entries and exits, stamped
 * with the frame number, into one shared journal. The tests request switches, run frames and
 * compare the journal as a whole, so both the order and the frame of a step are fixed. A switch is
 * a handshake: the machine tells the active state to leave, the state's routine notices, finishes
 * its exit steps and reports completion, and then the successor is entered. Since the journal is
 * global, it has to be cleared before each run.
 */
#include "game/core/states/FiniteStateMachine.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "game/core/states/BaseState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using GameFramework::FSM::BaseState;
using GameFramework::FSM::FiniteStateMachine;
using GameFramework::FSM::StateInternalStates;
using GameFramework::FSM::StateType;

std::vector<std::string> journal;

// The suffix counts frames since the last engine reset, so expected entries can begin at @0.
std::string At() {
    return " @" + std::to_string(Engine::Time::GetFrameCount());
}

/// Enters, idles while executing, then runs `exitFrames` frames of exit steps and completes its exit.
template <int ExitFrames>
class Probe : public BaseState {
public:
    virtual const char* Label() const = 0;

    // ExitFrames sets the distance between the "exit" and "left" entries: with 0 they share a
    // frame, with 2 an exit begun in frame 5 is left in frame 7.
    Engine::Routine Execute() override {
        ++visits;
        journal.push_back(std::string("enter ") + Label() + " visit " + std::to_string(visits) + At());
        // The routine only polls its state once per frame, so a request made between frames shows
        // its effect in the next one: told @4, exit @5.
        while (_stateInternalState == StateInternalStates::Execute)
            co_await Engine::NextFrame{};
        journal.push_back(std::string("exit ") + Label() + At());
        for (int i = 0; i < ExitFrames; ++i)
            co_await Engine::NextFrame{};
        journal.push_back(std::string("left ") + Label() + At());
        // The switch waits for this report, so it must come after the last exit step.
        _FSM->OnStateExitComplete();
    }
    // Called for each request that begins an exit, even one whose target is not taken, so "told"
    // can appear twice for a single exit.
    void BeginExit() override { journal.push_back(std::string("told ") + Label() + At()); }

    // Survives re-entry because the machine keeps its state objects; a second entry therefore
    // reads "visit 2".
    int visits = 0;
};

class A : public Probe<0> {
    const char* Label() const override { return "A"; }
};
class B : public Probe<0> {
    const char* Label() const override { return "B"; }
};
class C : public Probe<0> {
    const char* Label() const override { return "C"; }
};
/// Takes two frames to leave.
class D : public Probe<2> {
    const char* Label() const override { return "D"; }
};

/// Keeps the base routine: one frame, then it ends without a switch.
class Idle : public BaseState {
public:
    Engine::Routine Execute() override {
        journal.push_back("enter Idle" + At());
        co_await Engine::NextFrame{};
    }
};

// Throws on its second step, after one frame has passed, so the error comes from a resumed routine
// and not from Start itself.
class Failing : public BaseState {
public:
    Engine::Routine Execute() override {
        journal.push_back("enter Failing" + At());
        co_await Engine::NextFrame{};
        throw std::runtime_error("broken state");
    }
};

class Host : public Engine::Component {};

class FiniteStateMachineTest : public TestSupport::EngineTest {
protected:
    FiniteStateMachineTest() { journal.clear(); }
    // Routines go before the machine they run.
    ~FiniteStateMachineTest() override { Engine::Loop::Reset(); }

    // Passing nullopt builds a machine with no active state. The returned reference points into
    // the fixture's optional and dies with the next reset or Make.
    FiniteStateMachine& Make(std::optional<StateType> initial) {
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
        // The host is passed twice: once as the component and once as the context that
        // FSMContext() returns.
        machine.emplace(host, Engine::Ref<Engine::Object>(host), initial);
        return *machine;
    }

    Host* host = nullptr;
    std::optional<FiniteStateMachine> machine;
};

std::type_index T(const std::type_info& type) {
    return std::type_index(type);
}

TEST_F(FiniteStateMachineTest, ConstructionMakesTheInitialStateActiveButRunsNothingBeforeStart) {
    FiniteStateMachine& fsm = Make(StateType::Of<A>());
    EXPECT_EQ(fsm.GetActiveStateType(), T(typeid(A)));
    EXPECT_EQ(fsm.GetNextStateType(), std::nullopt);
    EXPECT_EQ(fsm.PrevActiveStateType(), std::nullopt);
    EXPECT_EQ(fsm.GetState<A>()->GetStateInternalState(), StateInternalStates::Execute);
    EXPECT_EQ(fsm.FSMContext(), Engine::Ref<Engine::Object>(host));
    EXPECT_TRUE(journal.empty());
    // Start runs the first state's routine up to its first wait straight away, so the entry
    // carries frame 0 without any Tick.
    fsm.Start();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter A visit 1 @0"}));
}

// Asking for a state by template, by AddState or by StateType must give the same object, otherwise
// fields kept between visits would be lost.
TEST_F(FiniteStateMachineTest, StateObjectsAreMadeOnceAndInitialisedWithTheMachine) {
    FiniteStateMachine& fsm = Make(std::nullopt);
    B* b = fsm.GetState<B>();
    EXPECT_EQ(fsm.AddState<B>(), b);
    EXPECT_EQ(fsm.GetState(StateType::Of<B>()), b);
    EXPECT_EQ(fsm.GetActiveStateType(), std::nullopt);
    fsm.Start();  // no active routine: the machine's routine ends at once
    Tick(2);
    EXPECT_TRUE(journal.empty());
}

struct Request {
    StateType type;
    bool beginExit;
    bool force;
};

/// One step of a case: a request, or some frames.
struct Step {
    std::optional<Request> request;
    int frames = 0;
};

// Begins the exit along with the request and runs no frames, so several requests can fall into the
// same frame.
Step Ask(StateType type, bool force = false) {
    return Step{Request{type, true, force}, 0};
}
Step Frames(int n) {
    return Step{std::nullopt, n};
}

struct Case {
    const char* name;
    StateType initial;
    std::vector<Step> steps;
    std::vector<std::string> journal;
    // std::type_index has no default constructor, so a case can't leave out the active or previous
    // state.
    std::type_index active;
    std::type_index previous;
};

// Takes the third case as an example: D is told to leave at frame 0 and begins its exit at 1. At
// frame 2 a forced request swaps the target from B to C, which adds a "told" entry but no second
// "exit". D is left at frame 3, two frames after its exit began, and C is entered in that frame.
TEST_F(FiniteStateMachineTest, RequestsSwitchesAndTimingFollowTheExitHandshake) {
    const std::vector<Case> cases = {
        {"a second request without force leaves the first target pending",
         StateType::Of<A>(),
         {Ask(StateType::Of<B>()), Ask(StateType::Of<C>()), Frames(1)},
         {"enter A visit 1 @0", "told A @0", "told A @0", "exit A @1", "left A @1", "enter B visit 1 @1"},
         T(typeid(B)),
         T(typeid(A))},
        {"a second request with force replaces the pending target",
         StateType::Of<A>(),
         {Ask(StateType::Of<B>()), Ask(StateType::Of<C>(), true), Frames(1)},
         {"enter A visit 1 @0", "told A @0", "told A @0", "exit A @1", "left A @1", "enter C visit 1 @1"},
         T(typeid(C)),
         T(typeid(A))},
        {"a forced request during an exit replaces the target without restarting the exit",
         StateType::Of<D>(),
         {Ask(StateType::Of<B>()), Frames(2), Ask(StateType::Of<C>(), true), Frames(2)},
         {"enter D visit 1 @0", "told D @0", "exit D @1", "told D @2", "left D @3", "enter C visit 1 @3"},
         T(typeid(C)),
         T(typeid(D))},
        {"the successor's first step runs in the frame in which the exit completes",
         StateType::Of<D>(),
         {Frames(4), Ask(StateType::Of<B>()), Frames(3)},
         {"enter D visit 1 @0", "told D @4", "exit D @5", "left D @7", "enter B visit 1 @7"},
         T(typeid(B)),
         T(typeid(D))},
        {"a re-entered state starts a fresh routine and keeps its fields",
         StateType::Of<A>(),
         {Ask(StateType::Of<B>()), Frames(1), Ask(StateType::Of<A>()), Frames(1)},
         {"enter A visit 1 @0", "told A @0", "exit A @1", "left A @1", "enter B visit 1 @1", "told B @1",
          "exit B @2", "left B @2", "enter A visit 2 @2"},
         T(typeid(A)),
         T(typeid(B))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the loop first ends the old routines while their machine still exists, and
        // sets the frame count back to 0 for the next case.
        Engine::Loop::Reset();
        journal.clear();
        machine.reset();
        FiniteStateMachine& fsm = Make(c.initial);
        fsm.Start();
        for (const Step& step : c.steps) {
            if (step.request)
                fsm.SetNextState(step.request->type, step.request->beginExit, step.request->force);
            Tick(step.frames);
        }
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(fsm.GetActiveStateType(), c.active);
        EXPECT_EQ(fsm.PrevActiveStateType(), c.previous);
        EXPECT_EQ(fsm.GetNextStateType(), std::nullopt);
        auto* left = dynamic_cast<BaseState*>(fsm.GetState(c.initial));
        ASSERT_NE(left, nullptr);
        // The last case returns to its initial state A, which is then active again, so the
        // inactive check does not apply to it.
        if (c.active != c.initial.Type()) {
            EXPECT_EQ(left->GetStateInternalState(), StateInternalStates::Inactive);
        }
    }
}

TEST_F(FiniteStateMachineTest, ARequestWithoutBeginExitWaitsUntilTheActiveStateLeaves) {
    FiniteStateMachine& fsm = Make(StateType::Of<A>());
    fsm.Start();
    // With beginExit false the target is only noted; A keeps executing, however many frames pass,
    // until ExitActiveState() starts the handshake.
    fsm.SetNextState<B>(false, false);
    Tick(3);
    EXPECT_EQ(fsm.GetActiveStateType(), T(typeid(A)));
    EXPECT_EQ(fsm.GetNextStateType(), T(typeid(B)));
    EXPECT_EQ(fsm.GetState<A>()->GetStateInternalState(), StateInternalStates::Execute);
    fsm.ExitActiveState();
    Tick();
    EXPECT_EQ(fsm.GetActiveStateType(), T(typeid(B)));
}

TEST_F(FiniteStateMachineTest, ARoutineThatEndsWithoutASwitchStartsAgainAFrameLaterWithAWarning) {
    FiniteStateMachine& fsm = Make(StateType::Of<Idle>());
    fsm.Start();
    Tick(4);
    // The routine entered at 0 ends at 1 and is started again at 2, then ends at 3 and starts
    // again at 4.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Idle @0", "enter Idle @2", "enter Idle @4"}));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "ended without a state switch"));
    // A request still gets through to the restarted state.
    fsm.SetNextState<B>(true, false);
    // Idle never reports its exit, so the test does it in its place; B is then entered in the next
    // frame, 5.
    fsm.OnStateExitComplete();
    Tick(2);
    EXPECT_EQ(fsm.GetActiveStateType(), T(typeid(B)));
    EXPECT_EQ(journal.back(), "enter B visit 1 @5");
}

TEST_F(FiniteStateMachineTest, AnErrorInAStateEndsTheMachinesRoutine) {
    FiniteStateMachine& fsm = Make(StateType::Of<Failing>());
    fsm.Start();
    // B is left pending to show that after the error the machine neither restarts the failed
    // state, as it does with Idle, nor moves on to the waiting one.
    fsm.SetNextState<B>(false, false);
    Tick(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Failing @0"}));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "broken state"));
    EXPECT_EQ(fsm.GetActiveStateType(), T(typeid(Failing)));
}

}  // namespace
