/*
 * Checks pooling of scene object copies and of plain objects: taking out, returning, preheating,
 * clearing and the failures in between. Each Counted object records "+" when it leaves a pool and
 * "-" when it is parked, so its trace tells its history. Scene copies are parked under a holder
 * named after their template, which the fixture looks up to count them.
 */
#include "Core/Pool/PoolSystem.h"

#include "Core/Extension/VeltraExtension.h"
#include "Engine/Scene/Scene.h"
#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

struct Counted : IPoolable {
    std::string Trace;
    Action<> Then;

    void OnGetFromPool() override { note('+'); }
    void OnReturnToPool() override { note('-'); }

    void note(char mark)
    {
        Trace += mark;
        // The action is removed before it is called, so pool calls made inside it cannot start it
        // again.
        std::exchange(Then, nullptr).CallIfSet();
    }
};

struct Spark : Component, Counted {};

struct PoolSystemTest : EngineTest {
    PoolSystemTest()
    {
        original->AddComponent<Spark>();
        // Two components on the template let one test disturb the pools from the first one's
        // callback and see whether the second is still told.
        original->AddComponent<Spark>();
    }

    static Ref<SceneObject> holder()
    {
        for (const auto& root : Scene::Roots())
            if (root->Name() == "---[PoolRoot]---")
                return root->Find("Coin");
        return nullptr;
    }

    const Ref<SceneObject> original = SceneObject::Create("Coin");
    // The key is computed up front, so a test can keep using the pool after the template is
    // destroyed.
    const std::string key = PoolSystem::GetPoolKey(original);
};

TEST_F(PoolSystemTest, ACopyGoesOutComesBackAndGoesOutAgain)
{
    const auto board = SceneObject::Create("Board");
    const auto spark = PoolSystem::GetComponent<Spark>(original, board);
    const auto copy = spark->Owner();
    EXPECT_EQ(copy->Path(), "Board/Coin");

    // The changed name does not survive the return: the copy is parked as "Coin" again.
    copy->SetName("renamed");
    VeltraExtension::SceneObjectPushPool(spark);
    EXPECT_EQ(copy->Path(), "---[PoolRoot]---/Coin/Coin");
    EXPECT_FALSE(copy->IsActive());
    EXPECT_TRUE(copy->IsKeptAcrossScenes());

    EXPECT_EQ(PoolSystem::Get(key), copy);
    EXPECT_TRUE(copy->IsActiveInHierarchy());
    EXPECT_EQ(spark->Trace, "+-+");
}

TEST_F(PoolSystemTest, PreheatsPastTheCapacityButParksOnlyWithinIt)
{
    PoolSystem::Preheat(original, 2);
    PoolSystem::Preheat(original, 1, 2);
    EXPECT_EQ(holder()->ChildCount(), 2u);
    // The number is how many should be parked, not how many to add: 3 after 2 gives 3, not 5. It
    // may exceed the capacity of 2 set above.
    PoolSystem::Preheat(original, 3);
    EXPECT_EQ(holder()->ChildCount(), 3u);

    const auto copy = PoolSystem::Get(original);
    // Two copies are still parked and the capacity is 2, so this one is destroyed by the next
    // frame without hearing of a return.
    PoolSystem::Return(copy);
    EXPECT_EQ(copy->GetComponent<Spark>()->Trace, "+");
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(LogText(), "");
}

TEST_F(PoolSystemTest, SkipsDestroyedCopiesAndRunsDryWithoutItsTemplate)
{
    PoolSystem::Preheat(original, 2);
    // Of the two parked copies one is now dead. The first Get skips it and hands out the other;
    // the second would need a new copy, but the template is gone.
    holder()->Child(0)->DestroyNow();
    original->DestroyNow();

    EXPECT_TRUE(PoolSystem::Get(key));
    EXPECT_FALSE(PoolSystem::Get(key));
    EXPECT_FALSE(PoolSystem::Get(original));
    EXPECT_FALSE(PoolSystem::Get("nothing"));
    for (const char* line :
         {"[PoolSystem] 池'Coin'", "[PoolSystem] 获取失败：", "池'nothing'不存在，请先调用Preheat()注册"})
        EXPECT_EQ(Logged(line, LogLevel::Error), 1) << line;
}

TEST_F(PoolSystemTest, DestroysWhatHasNoPoolToGoTo)
{
    PoolSystem::Preheat(original, 2);
    const auto orphan = PoolSystem::Get(original);
    const auto stranger = SceneObject::Create("Stranger");
    // Clearing removes the pool while one copy is still out, so that copy has nowhere to return
    // to. The stranger never came from a pool and gets a different warning.
    PoolSystem::Clear(key);
    PoolSystem::Return(orphan);
    PoolSystem::Return(stranger);
    Step();

    EXPECT_FALSE(orphan || stranger || holder());
    EXPECT_EQ(Logged("归还失败：池'" + key + "'不存在，直接销毁", LogLevel::Warning), 1);
    EXPECT_EQ(Logged("对象'Stranger'缺少有效的SceneObjectPooledTag，直接销毁", LogLevel::Warning), 1);
}

TEST_F(PoolSystemTest, CallbacksMayUseThePools)
{
    const auto copy = PoolSystem::Get(original);
    const auto sparks = copy->GetComponents<Spark>();
    sparks[0]->Then = [&] {
        // Runs in the middle of returning the copy: another copy goes out and back, and then the
        // pools are cleared. The second component still gets its "-", and the copy is destroyed
        // because its pool is gone.
        PoolSystem::Return(PoolSystem::Get(original));
        PoolSystem::ClearAll();
    };
    PoolSystem::Return(copy);
    EXPECT_EQ(sparks[1]->Trace, "+-");
    Step();
    EXPECT_FALSE(copy);
}

TEST_F(PoolSystemTest, PlainObjectsAreKeptOnlyByAPoolOfTheirTypeWithRoom)
{
    const auto early = std::make_shared<Counted>();
    PoolSystem::Return(early);
    const auto first = PoolSystem::Get<Counted>();
    const auto second = PoolSystem::Get<Counted>();
    // Creates no objects and sets the capacity to 1, so "first" takes the single place and
    // "second" is turned away without a "-".
    PoolSystem::Preheat<Counted>(0, 1);

    VeltraExtension::ObjectPushPool(early);
    PoolSystem::Return(first);
    PoolSystem::Return(second);
    EXPECT_EQ(PoolSystem::Get<Counted>(), first);
    EXPECT_EQ(early->Trace + "|" + first->Trace + "|" + second->Trace, "|+-+|+");
}

} // namespace
} // namespace Veltra::Core
