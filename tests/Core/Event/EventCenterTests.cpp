#include "Core/Event/EventCenter.h"

#include "Engine/Scene/SceneObject.h"
#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

struct Item {
    virtual ~Item() = default;
};

struct Priced {
    int Price = 5;
};

struct Sword : Item, Priced {};

struct Saboteur {
    void Fail(int) { throw Error("boom"); }
};

struct EventCenterTest : EngineTest {
    Listener<int> note(const std::string& name)
    {
        return [this, name](int value) { trace += name + ToText(value) + " "; };
    }

    static std::string refusal(const Action<>& misuse)
    {
        try {
            misuse();
        } catch (const EventCenterException& error) {
            return error.what();
        }
        return {};
    }

    EventCenter& bus = EventCenter::I();
    std::string trace;
};

TEST_F(EventCenterTest, CallsListenersInOrderAndIsolatesTheirFailures)
{
    Saboteur saboteur;
    const auto a = note("a");
    bus.On<int>("hit", a);
    bus.On<int>("hit", {&saboteur, &Saboteur::Fail});
    bus.On<int>("hit", note("c"));
    bus.On<int>("hit", a);
    bus.Emit("hit", 1);
    bus.Off<int>("hit", a);
    bus.Off<int>("hit", {&saboteur, &Saboteur::Fail});
    bus.Emit("hit", 2);
    bus.Emit("Hit", 3);

    EXPECT_EQ(trace, "a1 c1 a1 a2 c2 ");
    EXPECT_EQ(Logged("[EventCenter] 事件 'hit' 的订阅者 'Saboteur.", LogLevel::Error), 1);
    EXPECT_EQ(Logged("执行时发生异常：\nError: boom"), 1);
}

TEST_F(EventCenterTest, ARunningEmitKeepsItsListeners)
{
    bus.On<int>("hit", [&](int) {
        bus.OffAll();
        bus.On<int>("hit", note("new"));
        bus.Emit("hit", 2);
    });
    bus.On<int>("hit", note("old"));
    bus.Emit("hit", 1);
    bus.Emit("hit", 3);
    EXPECT_EQ(trace, "new2 old1 new3 ");
}

TEST_F(EventCenterTest, ANameKeepsOneSignatureWhileItHasListeners)
{
    const auto only = note("a");
    const Listener<int64_t> wide = [](int64_t) {};
    bus.On<int>("hit", only);

    const std::pair<Action<>, const char*> misuses[] = {
        {[&] { bus.On<int>("hit", nullptr); }, "[添加监听错误]：监听不能为空。"},
        {[&] { bus.Off("other", nullptr); }, "[移除监听错误]：监听不能为空。"},
        {[&] { bus.On<int64_t>("hit", wide); },
         "[添加监听错误]：类型不匹配，\n事件名：hit,事件类型：Veltra::Delegate<void (int)>"},
        {[&] { bus.Off<int64_t>("hit", wide); }, "[移除监听错误]：类型不匹配"},
        {[&] { bus.Emit("hit"); }, "[触发事件错误]，类型不匹配,\n事件名hit"},
        {[&] { bus.Emit("hit", 1, 2); }, "[触发事件错误]"},
        {[&] { bus.Emit("hit", 1.0f); }, "[触发事件错误]"},
        {[&] { bus.Emit("hit", AnyValue(1)); }, "[触发事件错误]"},
    };
    for (const auto& [misuse, start] : misuses)
        EXPECT_TRUE(refusal(misuse).starts_with(start)) << start;
    EXPECT_EQ(trace, "");

    bus.Off<int>("hit", only);
    EXPECT_NO_THROW(bus.On<int64_t>("hit", wide));
}

TEST_F(EventCenterTest, ReachesListenersWrittenForABaseClass)
{
    bus.On<std::shared_ptr<Priced>, const std::string&, AnyValue, Ref<Component>>(
        "sold", [&](std::shared_ptr<Priced> item, const std::string& buyer, AnyValue extra, Ref<Component> stall) {
            trace += Format("{0} {1} {2} {3};", item ? item->Price : 0, buyer, extra, stall->Name());
        });
    const Ref<Transform> stall = SceneObject::Create("stall")->GetTransform();
    bus.Emit("sold", std::make_shared<Sword>(), "Ann", 1.5, stall);
    bus.Emit("sold", std::shared_ptr<Sword>(), "Bob", "text", stall);
    EXPECT_EQ(trace, "5 Ann 1.5 stall;0 Bob text stall;");

    EXPECT_THROW(bus.Emit("sold", std::make_shared<Item>(), "Ann", 1, stall), EventCenterException);
}

} // namespace
} // namespace Veltra::Core
