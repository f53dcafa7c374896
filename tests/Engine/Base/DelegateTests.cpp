/*
 * Checks how a delegate list compares, removes and calls its entries, including when a target is
 * destroyed or the list changes during a call.
 */
#include "Engine/Base/Delegate.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/EngineTest.h"

namespace Veltra {
namespace {

using Delegates = EngineTest;

struct Counter : Component {
    int* Total = nullptr;
    void Add(int amount) { *Total += amount; }
    void Take(int amount) { *Total -= amount; }
};

TEST_F(Delegates, AreEqualByTargetAndFunctionAndSkipADeadTarget)
{
    int total = 0;
    const auto object = SceneObject::Create("o");
    const auto a = object->AddComponent<Counter>();
    const auto b = object->AddComponent<Counter>();
    a->Total = b->Total = &total;

    DelegateList<int> list;
    list.Add({a, &Counter::Add});
    list.Add({b, &Counter::Add});
    list.Add({b, &Counter::Add});
    // Equality needs both the target and the function, so Take on the same object matches nothing.
    // The second Remove drops just one of b's two entries, which leaves a and b to add 1 each.
    EXPECT_FALSE(list.Remove({a, &Counter::Take}));
    EXPECT_TRUE(list.Remove({b, &Counter::Add}));
    list(1);
    EXPECT_EQ(total, 2);

    // From here only b still adds: 2 + 10 + 100 = 112.
    a->DestroyNow();
    list(10);
    Step();
    list(100);
    EXPECT_EQ(total, 112);
}

TEST_F(Delegates, ACallWalksTheListAsItStood)
{
    std::string calls;
    auto list = std::make_unique<DelegateList<>>();
    const Action<> second = [&] { calls += "2"; };
    // The first callback removes the second, adds a third and destroys the list itself. The
    // running call must still reach the second and must not reach the third.
    list->Add([&] {
        list->Remove(second);
        list->Add([&] { calls += "3"; });
        list.reset();
        calls += "1";
    });
    list->Add(second);
    (*list)();
    EXPECT_EQ(calls, "12");
}

} // namespace
} // namespace Veltra
