/*
 * Checks a pooled state machine: the order of enter, exit and update calls, changes made from
 * inside those calls, teardown, and its blackboard of timed values and callbacks. Traced states
 * write what they hear to the Director that owns the machine, and then run the cue stored for that
 * event. A test plants cues, changes state, steps a frame and compares the whole trace, which is
 * emptied on reading.
 */
#include "Core/Pool/StateMachine.h"

#include "Core/Extension/FrameLoopExtension.h"
#include "Support/EngineTest.h"

#include <atomic>
#include <thread>

namespace Veltra::Core {
namespace {

using namespace std::chrono_literals;

/// Keeps what the states hear, and runs a one-time action on hearing a given thing.
struct Director : IStateMachineOwner {
    std::string Trace;
    // The key is the event followed by the state number, such as "enter1" or "exit2".
    OrderedMap<std::string, Action<>> Cues;
};

struct Traced : StateBase {
    void OnEnter() override { note("enter"); }
    void OnExit() override { note("exit"); }
    void OnUpdate() override { note("update"); }
    void OnDestroy() override { note("destroy"); }

    void note(const std::string& what)
    {
        // The cast holds because the fixture initializes the machine with a Director; a Traced
        // state must not be used under another kind of owner.
        auto& director = static_cast<Director&>(*owner);
        director.Trace += what + ToText(stateType) + " ";
        // The cue is removed before it runs, so one that causes the same event again, such as
        // re-entering state 1, does not loop.
        std::exchange(director.Cues[what + ToText(stateType)], nullptr).CallIfSet();
    }
};

/// Switches to state 1 while it is being registered.
struct Meddler : Traced {
    void OnCreate(IStateMachineOwner* _owner, int32_t _stateType, StateMachine* _machine) override
    {
        // The base call comes first because it sets the owner that note() needs as soon as a state
        // is traced.
        Traced::OnCreate(_owner, _stateType, _machine);
        _machine->ChangeState(1);
    }
};

struct StateMachineTest : EngineTest {
    StateMachineTest()
    {
        machine->Init(&director);
        machine->AddState<Traced>(1);
        machine->AddState<Traced>(2);
    }

    std::string take() { return std::exchange(director.Trace, ""); }

    // Declared before the machine so that it is destroyed after it, since the states write to it.
    Director director;
    std::shared_ptr<StateMachine> machine = PoolSystem::Get<StateMachine>();
};
using BlackboardThreads = StateMachineTest;

TEST_F(StateMachineTest, ChangesStatesAndGivesFramesToTheCurrentOne)
{
    machine->OnStateChanged.Add([&](int32_t from, int32_t to) { director.Trace += Format("{0}>{1} ", from, to); });
    EXPECT_FALSE(machine->AddState<Traced>(1));
    EXPECT_TRUE(machine->ChangeState(1));
    EXPECT_FALSE(machine->ChangeState(1));
    // Changing to the current state is refused unless forced; when forced, the state is left and
    // entered again, and listeners hear "1>1".
    EXPECT_TRUE(machine->ChangeState(1, true));
    Step();
    EXPECT_EQ(take(), "enter1 -1>1 exit1 enter1 1>1 update1 ");
    EXPECT_EQ(Logged("[Traced]: OnEnter", LogLevel::Warning), 2);

    // The old state is left before the unknown one is looked up, so after the exception there is
    // no current state, shown as -1.
    EXPECT_THROW(machine->ChangeState(3), InvalidOperationError);
    EXPECT_EQ(machine->CurrStateType(), -1);
    // The typed form registers the state first if it is missing.
    machine->ChangeState<Traced>(3);
    Step();
    // Removing the current state exits and destroys it, so the following frame reaches no state.
    EXPECT_TRUE(machine->RemoveState(3));
    EXPECT_FALSE(machine->RemoveState(3));
    Step();
    EXPECT_EQ(take(), "exit1 enter3 -1>3 update3 exit3 destroy3 ");
}

TEST_F(StateMachineTest, AStateThatWasLeftGetsNoMoreFrames)
{
    director.Cues["enter1"] = [&] { machine->ChangeState(2); };
    machine->ChangeState(1);
    Step();
    EXPECT_EQ(take(), "enter1 exit1 enter2 update2 ");

    // The change to 1 is interrupted while leaving 2: state 3 is entered first, and then the outer
    // change resumes and must leave 3. Only the state that is current at the end gets the update.
    director.Cues["exit2"] = [&] { machine->ChangeState<Traced>(3); };
    director.Cues["enter1"] = [&] { machine->ChangeState(1, true); };
    machine->ChangeState(1);
    Step();
    EXPECT_EQ(take(), "exit2 enter3 exit3 enter1 exit1 enter1 update1 ");

    // Drops the fixture's reference to the machine during the frame, after which state 2 gets no
    // update.
    FrameLoopExtension::OnUpdate([&] { machine = nullptr; });
    machine->ChangeState(2);
    Step();
    EXPECT_EQ(take(), "exit1 enter2 ");
}

TEST_F(StateMachineTest, TheCurrentStateGetsTheFramesAfterADisturbedChange)
{
    // Registering the state already switches to 1, so the outer change has to leave 1 before it
    // enters 3.
    machine->ChangeState<Meddler>(3);
    Step();
    EXPECT_EQ(take(), "enter1 exit1 enter3 update3 ");

    director.Cues["exit3"] = [] { throw Error("stuck"); };
    EXPECT_THROW(machine->ChangeState(2), Error);
    // A failed exit leaves the state current and still updated. The cue is used up, so the next
    // change exits it a second time and succeeds.
    EXPECT_EQ(machine->CurrStateType(), 3);
    Step();
    machine->ChangeState(2);
    EXPECT_EQ(take(), "exit3 update3 exit3 enter2 ");
}

TEST_F(StateMachineTest, ADestroyedMachineComesBackWithOnlyItsBlackboard)
{
    machine->ChangeState(2);
    // Fails the test if Destroy, or the change made after the machine is reused, still reaches
    // this listener.
    machine->OnStateChanged.Add([](int32_t, int32_t) { ADD_FAILURE(); });
    machine->SetBlackboard("score", 5);
    machine->Destroy();
    EXPECT_EQ(take(), "enter2 exit2 destroy1 destroy2 ");

    // The pool must hand back the same object, or the checks below would say nothing about reuse.
    ASSERT_EQ(PoolSystem::Get<StateMachine>(), machine);
    EXPECT_FALSE(machine->HasState(1));
    EXPECT_EQ(machine->GetBlackboardValue<int>("score"), 5);
    machine->ChangeState<StateBase>(1);
}

TEST_F(StateMachineTest, BlackboardEntriesExpireButStayUntilCleared)
{
    // Kept in a variable because removing a callback takes the same one that was added.
    const Blackboard::Callback watch = [&](const AnyValue& value) { director.Trace += value.ToString(); };
    machine->AddBlackboardCallback("hp", watch);
    machine->SetBlackboard("hp", 4);
    machine->RemoveBlackboardCallback("hp", watch);
    machine->SetBlackboard("hp", 5, 2s);
    machine->SetBlackboard("name", "Ann");
    EXPECT_EQ(take(), "4");
    EXPECT_EQ(machine->GetBlackboardValue<int>("hp"), 5);
    // Values are read by exact type: an int asked for as int64_t gives 0.
    EXPECT_EQ(machine->GetBlackboardValue<int64_t>("hp"), 0);

    Time::AdvanceRealTime(2);
    // At exactly 2 s the entry has expired and reads as 0, yet the dump shows it until expired
    // entries are cleared.
    EXPECT_EQ(machine->GetBlackboardValue<int>("hp"), 0);
    EXPECT_EQ(machine->DumpBlackboard(), "hp: 5\nname: Ann");
    EXPECT_EQ(machine->DumpBlackboard([](const std::string& key, const AnyValue&) { return key == "hp"; }), "hp: 5");
    machine->ClearExpiredBlackboardEntries();
    EXPECT_EQ(machine->DumpBlackboard(), "name: Ann");
}

TEST_F(BlackboardThreads, NoCallbackChangeIsLost)
{
    constexpr int ThreadCount = 4;
    constexpr int Rounds = 50;
    std::atomic<int> calls = 0;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < ThreadCount; ++thread)
        threads.emplace_back([&] {
            for (int round = 0; round < Rounds; ++round) {
                const Blackboard::Callback passing = [&](const AnyValue&) { calls += 1000; };
                machine->AddBlackboardCallback("hp", passing);
                machine->AddBlackboardCallback("hp", [&](const AnyValue&) { ++calls; });
                // With no lifetime the entry expires at once, so the clearing below has something
                // to remove while other threads are writing.
                machine->SetBlackboard("hp", round, 0s);
                machine->RemoveBlackboardCallback("hp", passing);
                machine->ClearExpiredBlackboardEntries();
                machine->DumpBlackboard();
            }
        });
    threads.clear();

    calls = 0;
    machine->SetBlackboard("hp", 1);
    // 4 threads times 50 rounds leave 200 callbacks that add 1. A lost addition lowers the sum,
    // and a lost removal raises it by 1000.
    EXPECT_EQ(calls, ThreadCount * Rounds);
}

} // namespace
} // namespace Veltra::Core
