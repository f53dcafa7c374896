#include "Core/Event/WeakEvent.h"

#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

struct WeakEventTest : EngineTest {
    Action<int> note(char name, Action<> then = nullptr)
    {
        return [this, name, then](int) {
            trace += name;
            then.CallIfSet();
        };
    }

    WeakEvent<int> event;
    std::string trace;
};

TEST_F(WeakEventTest, CallsNewestFirstAndLogsFailures)
{
    const auto a = note('a');
    for (const auto& listener : {a, note('b', [] { throw Error("boom"); }), Action<int>(), note('c'), a})
        event.Add(listener);
    event.Remove(a);
    event.Invoke(0);

    EXPECT_EQ(trace, "cba");
    EXPECT_EQ(Logged("[WeakEvent] 触发事件异常：boom", LogLevel::Error), 1);
    EXPECT_EQ(event.ActiveCount(), 3);
    EXPECT_EQ(event.TotalRegisterCount(), 4);
}

TEST_F(WeakEventTest, ListenersMayChangeTheList)
{
    const auto removed = note('r');
    event.Add(note('a'));
    event.Add(note('b', [&] {
        event.Clear();
        event.Add(note('n'));
    }));
    event.Add(removed);
    event.Add(note('c', [&] { event.Remove(removed); }));

    event.Invoke(0);
    EXPECT_EQ(trace, "cb");
    event.Invoke(0);
    EXPECT_EQ(trace, "cbn");
}

} // namespace
} // namespace Veltra::Core
