/*
 * Sends batches of objects flying to a target and checks their paths, their timing and what is
 * reported on arrival. Each test takes a builder from batch, adds its own options and calls Start,
 * then moves time on with RunFor. Arrivals and the end of the batch are written to one trace,
 * which shows their order.
 */
#include "Engine/Base/Format.h"
#include "Engine/Scene/Scene.h"
#include "HOT/Fly/FlySystem.h"
#include "Support/EngineTest.h"
#include "Support/TestCanvas.h"
#include "Support/TestContent.h"

namespace Veltra::HOT {
namespace {

struct Flights : EngineTest {
    FlyItems items;
    std::string trace;

    // Replaces items with fresh objects and returns a builder that has not started, so a test can
    // still add to or override its options. Unless overridden, each flight takes one second at an
    // even pace to x 200.
    FlyBuilder batch(int count)
    {
        items.clear();
        for (int i = 0; i < count; ++i)
            items.push_back(SceneObject::Create("Coin"));
        return FlySystem::I()
            .Create()
            .SetSpawner(std::make_shared<ExistingObjectsSpawner>(items))
            .To({200, 0, 0})
            .SetEase(Ease::Linear)
            .SetDuration(1)
            .OnItemArrive([this](Ref<SceneObject>, int index) { trace += Format("{0} ", index); })
            .OnComplete([this] { trace += "done"; });
    }

    Vector2 positionOf(int index) const { return glm::round(items[index]->GetTransform()->Position()); }
};

TEST_F(Flights, EachStrategyPassesThroughItsMiddle)
{
    // Halfway, a curve with one control point is a quarter of each end plus half of the control
    // point. With (0, 400) that is 40/4 + 200/4 = 60 across and 200 up. An offset of 100 therefore
    // bends the path by 50. With no strategy the coin flies from its own place at 0 and not from
    // 40, so its middle is 100.
    const std::pair<std::shared_ptr<IFlyStrategy>, Vector2> cases[] = {
        {std::make_shared<FlyStrategyBezier>(), {120, 50}},
        {std::make_shared<FlyStrategyBezier>(100, CurveDirection::Perpendicular), {120, -50}},
        {std::make_shared<FlyStrategyBezier>(Vector3(0, 400, 0)), {60, 200}},
        {nullptr, {100, 0}},
    };
    for (const auto& [strategy, middle] : cases) {
        batch(1).From({40, 0, 0}).UseStrategy(strategy).Start();
        RunFor(0.5f);
        EXPECT_EQ(positionOf(0), middle);
    }
    RunFor(1);
}

TEST_F(Flights, ItemsLeaveInTurnAndArriveUnderTheirOwnIndex)
{
    // After the first delay of 1, item 2 leaves at 1, item 1 at 1.5 and item 0 at 2, and each
    // arrives a second later. The second delay holds back "done" from 3 to 4. Only index 0 has a
    // target of its own, and the others fall back to To.
    batch(3)
        .SetReverseOrder()
        .SetInterval(0.5f)
        .SetDelay(1, 1)
        .SetCustomPositions({}, {{0, 70, 0}})
        .SetScale(Vector3(1), Vector3(2))
        .SetHideOnArrive()
        .Start();
    RunFor(2.25f);
    EXPECT_EQ(trace, "2 ");
    RunFor(1.5f);
    EXPECT_EQ(trace, "2 1 0 ");
    RunFor(0.3f);
    EXPECT_EQ(trace, "2 1 0 done");
    EXPECT_EQ(positionOf(0), Vector2(0, 70));
    EXPECT_EQ(positionOf(1), Vector2(200, 0));
    EXPECT_EQ(items[1]->GetTransform()->LocalScale().x, 2);
    EXPECT_FALSE(items[1]->IsActive());
}

TEST_F(Flights, AnItemArrivesAtItsTargetScaleAndKeepsWhatTheArrivalGivesIt)
{
    // The new arrival callback replaces the one from batch, so the trace holds no indices.
    batch(2)
        .SetScale(Vector3(1), Vector3(2))
        .OnItemArrive([](Ref<SceneObject> item, int) {
            EXPECT_EQ(item->GetTransform()->LocalScale().x, 2);
            // This must last: the flight may not write the scale again once it has reported the
            // arrival.
            item->GetTransform()->SetLocalScale(Vector3(1));
        })
        .Start();
    RunFor(2);
    EXPECT_EQ(trace, "done");
    EXPECT_EQ(items[0]->GetTransform()->LocalScale().x, 1);
}

TEST_F(Flights, AnItemDestroyedInFlightArrivesAndOneDestroyedBeforeDoesNot)
{
    batch(3).SetInterval(0.5f).SetScale(Vector3(1), Vector3(2)).Start();
    // Item 0 is now on its way, while item 1 would not leave until 0.5. Both are destroyed, but
    // only the one in flight is still reported.
    RunFor(0.25f);
    items[0]->Destroy();
    items[1]->Destroy();
    RunFor(2);
    EXPECT_EQ(trace, "0 2 done");

    FlySystem::I().Create().Start();
    EXPECT_EQ(Logged("FlyBuilder: No Spawner set!"), 1);
}

TEST_F(Flights, APreloadedParticlePuffsAtTheTargetAndThenGoes)
{
    TestContent::AddFile(
        "Puff.template.json",
        R"({"components": {"ParticleEmitter": {"Bursts": [{"Time": 0.9, "Count": 7}]}, "ParticleRenderer": {}}})");
    FlySystem::I().Init(MakeCanvas());
    Await(FlySystem::I().InitObjPool({"Puff"}));
    // A name that was not preloaded is logged, and Start carries on.
    batch(1).SetFlyInParticle("Lost").Start();
    EXPECT_EQ(Logged("[FlySystem] 请预加载 = Lost"), 1);

    batch(1).SetFlyInParticle("Puff").Start();
    const auto puff = Scene::FindFirst<ParticleEmitter>();
    RunFor(0.95f);
    EXPECT_FALSE(puff->IsPlaying());
    RunFor(0.1f);
    // The emitter was still idle at 0.95 and its burst is set at 0.9 of its own time, yet all
    // seven particles must be there by 1.05, just after the arrival.
    EXPECT_EQ(puff->Particles().size(), 7u);
    EXPECT_EQ(puff->GetTransform()->Position().x, 200);
    RunFor(1);
    EXPECT_FALSE(puff);
}

} // namespace
} // namespace Veltra::HOT
