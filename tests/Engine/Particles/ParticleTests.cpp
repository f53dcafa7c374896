/*
 * Runs particle emitters for set times and checks how many particles live, when an emitter stops
 * playing, and where and in which colour a particle is drawn. The counts follow from bursts, rate
 * and lifetime over simulated time. Playing, stopping and clearing a parent reach its children.
 */
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Particles/ParticleRenderer.h"
#include "Support/EngineTest.h"
#include "Support/Screenshot.h"
#include "Support/TestCanvas.h"

namespace Veltra {
namespace {

using ParticleTest = EngineTest;

// Stopped straight away, so that nothing is emitted before the test has set the fields.
Ref<ParticleEmitter> addIdleEmitter(const Ref<SceneObject>& object)
{
    const auto emitter = object->AddComponent<ParticleEmitter>();
    emitter->Stop();
    return emitter;
}

TEST_F(ParticleTest, EmitsItsBurstsAndRateInEachCycleAndThenRunsOut)
{
    const auto emitter = addIdleEmitter(SceneObject::Create("Sparks"));
    emitter->Bursts = {{0, 100}, {0.5f, 200}};
    emitter->Rate = 10;
    emitter->Lifetime = {5, 5};
    emitter->Loop = true;
    emitter->Play();
    RunFor(0.25f);
    // The burst of 100 at the start, plus 10 a second for 0.25 seconds, rounded down to 2.
    EXPECT_EQ(emitter->Particles().size(), 102u);
    RunFor(1);
    // At 1.25 seconds the second cycle has begun: 100 + 200 + 100 from bursts and 12 from the
    // rate.
    EXPECT_EQ(emitter->Particles().size(), 412u);

    emitter->Loop = false;
    RunFor(2);
    // The second cycle still runs to its end at 2 seconds, giving 600 from bursts and 20 from the
    // rate. With a lifetime of 5 none has died yet.
    EXPECT_NEAR(emitter->Particles().size(), 620, 1);
    EXPECT_TRUE(emitter->IsPlaying());
    // This reaches 7.25 seconds, past the death of the last particle at about 7.
    RunFor(4);
    EXPECT_FALSE(emitter->IsPlaying());

    emitter->Emit(INT32_MAX);
    EXPECT_EQ(emitter->Particles().size(), ParticleEmitter::MaxParticles);
}

TEST_F(ParticleTest, StopLetsParticlesLiveAndClearRemovesThemInChildrenToo)
{
    const auto parent = addIdleEmitter(SceneObject::Create("Parent"));
    const auto child = addIdleEmitter(SceneObject::Create("Child", parent->Owner()));
    child->Rate = 60;
    parent->Play();
    Step(10);
    parent->Stop();
    Step(10);
    // About 10 from the first ten frames; without the stop there would be some 20.
    EXPECT_NEAR(child->Particles().size(), 10, 1);
    parent->Clear();
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleTest, ParticlesAreDrawnWhereTheyFlyAndBySortingOrder)
{
    const auto canvas = MakeCanvas();
    AddImage(canvas, {0, 0, 200, 200}, Colors::Blue);
    const auto object = AddRect(canvas, {50, 50, 0, 0});
    const auto renderer = object->AddComponent<ParticleRenderer>();
    renderer->StartColor = Colors::Red;
    renderer->EndColor = Colors::Green;
    renderer->SetSortingOrder(1);
    const auto emitter = addIdleEmitter(object);
    emitter->Direction = {90, 90};
    emitter->Emit(1);
    RunFor(0.5f);

    const Screenshot shot;
    // After half a second the particle is 50 units above its origin and halfway from red to green.
    EXPECT_TRUE(shot.Shows(50, 100, Color{0.5f, 0.5f, 0, 1}));
    EXPECT_TRUE(shot.Shows(50, 50, Colors::Blue));
    renderer->SetSortingOrder(-1);
    EXPECT_TRUE(Screenshot("behind").Shows(50, 100, Colors::Blue));
}

} // namespace
} // namespace Veltra
