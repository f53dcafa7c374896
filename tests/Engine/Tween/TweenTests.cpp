/*
 * Runs tweens and sequences through simulated frames and checks the values they set, the order of
 * their callbacks and when they die. Tests start tweens, let time pass with RunFor or Step, then
 * read the transform, the counted value or the collected notes. Completion and killing leave
 * different notes, so a string such as "abc." shows both what happened and in which order.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Support/EngineTest.h"

namespace Veltra {
namespace {

// Carries the colour that the fade test changes. Value is public so that the test can alter a
// channel while the tween runs.
struct Swatch : Component {
    Color Value = Color::White();

    Color GetColor() const { return Value; }
    void SetColor(Color color) { Value = color; }
};

class TweenTest : public EngineTest {
protected:
    // Counts linearly from 0 to 100, so value reads as the percentage done. It stays at -1 until
    // the setter first runs.
    Tween count(float duration)
    {
        return Tweens::Value(0.0f, 100, duration, [this](float v) { value = v; }).WithEase(Ease::Linear);
    }

    Action<> note(std::string text)
    {
        return [this, text] { notes += text; };
    }

    Ref<SceneObject> object = SceneObject::Create("Object");
    Ref<Transform> transform = object->GetTransform();
    float value = -1;
    std::string notes;
};

TEST(Ease, ShapesHaveTheirKnownValues)
{
    // InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875. OutBack passes 1 before it settles, and
    // Hold stays at 0 until the very end.
    const struct {
        Ease ease;
        float progress, share;
    } cases[] = {{Ease::InSine, 0.5f, 0.2929f},
                 {Ease::OutQuad, 0.5f, 0.75f},
                 {Ease::InOutCubic, 0.25f, 0.0625f},
                 {Ease::InOutQuad, 0.75f, 0.875f},
                 {Ease::OutBack, 0.58f, 1.1f},
                 {Ease::Hold, 0.99f, 0},
                 {Ease::Hold, 1, 1}};
    for (const auto& c : cases)
        EXPECT_NEAR(ApplyEase(c.ease, c.progress), c.share, 1e-3) << EnumName(c.ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndArrivesExactlyOnTime)
{
    const Tween tween =
        Tweens::MoveLocal(transform, {0.1f, 0, 0}, 1).WithDelay(0.5f).OnComplete(note("done")).OnKill(note("killed"));
    RunFor(0.25f);
    transform->SetLocalPosition({100.1f, 0, 0});
    RunFor(0.75f);
    // The start is read when the delay ends, after the jump to 100.1. Halfway through, the default
    // ease has covered 0.75 of the distance of 100, which leaves 25.1.
    EXPECT_NEAR(transform->LocalPosition().x, 25.1f, 0.01f);

    RunFor(0.5f);
    // The comparison is exact: the last step must land on the target itself, without rounding from
    // the way there.
    EXPECT_EQ(transform->LocalPosition().x, 0.1f);
    EXPECT_TRUE(tween.Ended().Result());
    // Killing a tween that has ended does nothing, so "killed" is never noted.
    tween.Kill();
    EXPECT_EQ(notes, "done");
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, FollowsItsClockItsPauseAndItsCurve)
{
    Time::SetScale(0);
    // The curve's own span of 4 is stretched over the tween's one second. A quarter of a second
    // in, it is read at 1, where it is 2, and the count stands at 200.
    const Tween tween = count(1).WithEase(Curve{{{0, 0}, {1, 2}, {4, 1}}});
    RunFor(1);
    EXPECT_EQ(value, 0);

    tween.WithUnscaledTime();
    RunFor(0.25f);
    EXPECT_NEAR(value, 200, 0.01f);

    tween.Pause();
    RunFor(2);
    EXPECT_TRUE(tween.IsActive());
    tween.Resume();
    RunFor(0.75f);
    EXPECT_EQ(value, 100);
}

TEST_F(TweenTest, RotatesTheShortestWayAndFadesOnlyTheAlpha)
{
    const auto swatch = object->AddComponent<Swatch>();
    transform->SetLocalEulerAngles({0, 0, 350});
    Tweens::Rotate(transform, {0, 0, 20}, 1).WithEase(Ease::Linear);
    Tweens::Fade(swatch, 0, 0.5f);
    RunFor(0.25f);
    swatch->Value.r = 0;
    RunFor(0.25f);
    // From 350 to 20 the short way is 30 degrees forwards, so halfway is 365, which is 5.
    EXPECT_NEAR(transform->LocalEulerAngles().z, 5, 0.01f);
    // Red was cleared halfway through the fade and stays cleared, so the fade must leave the other
    // channels as it finds them.
    EXPECT_EQ(swatch->Value, (Color{0, 1, 1, 0}));
}

TEST_F(TweenTest, DiesWithItsTargetOrOwner)
{
    // One is tied to the object by its target, one by LinkedTo, and one through a part of a
    // sequence that has not begun yet. The first is also paused, which must not keep it alive.
    const Tween tweens[] = {Tweens::Scale(transform, {}, 1), count(1).LinkedTo(object),
                            Sequence().ThenWait(0.5f).Then(Tweens::Move(transform, {}, 1))};
    for (const Tween& tween : tweens)
        tween.OnComplete(note("done")).OnKill(note("x"));
    tweens[0].Pause();
    object->DestroyNow();
    Step();

    for (const Tween& tween : tweens)
        EXPECT_FALSE(tween.Ended().Result());
    EXPECT_EQ(notes, "xxx");
    EXPECT_EQ(value, -1);
}

TEST_F(TweenTest, KillAllTakesOnlyWhatInvolvesTheTarget)
{
    const Tween other = count(1);
    const Tween filed = count(1).WithTarget(transform);
    const Tween sequence = Sequence().Then(Tweens::Scale(transform, {}, 1));
    // A count has no target, and null must not match it.
    Tweens::KillAll(nullptr);
    EXPECT_TRUE(Tweens::IsTweening(transform));

    Tweens::KillAll(transform);
    EXPECT_TRUE(other.IsActive());
    EXPECT_FALSE(filed.IsActive() || sequence.IsActive() || Tweens::IsTweening(transform));
}

TEST_F(TweenTest, SequencePartsRunInTurnAlsoInOneLongFrame)
{
    // The first move takes seconds 0 to 1, the wait 1 to 2, and the second move 2 to 3. Alongside
    // starts the count together with that second move, so it runs from 2 to 4 and ends the
    // sequence. At 2.5 the move is halfway from 10 to 30 and the count a quarter done.
    const auto play = [&] {
        transform->SetLocalPosition({});
        return Sequence()
            .Then(Tweens::MoveLocal(transform, {10, 0, 0}, 1).OnComplete(note("a")))
            .ThenWait(1)
            .Then(Tweens::MoveLocal(transform, {30, 0, 0}, 1).WithEase(Ease::Linear).OnComplete(note("b")))
            .Alongside(count(2).OnComplete(note("c")))
            .OnComplete(note("."));
    };
    play();
    RunFor(2.5f);
    EXPECT_NEAR(transform->LocalPosition().x, 20, 0.01f);
    EXPECT_NEAR(value, 25, 0.01f);
    RunFor(1.5f);
    EXPECT_EQ(notes, "abc.");

    const Tween ended = play();
    FrameLoop::Step(10);
    EXPECT_EQ(notes, "abc.abc.");
    EXPECT_EQ(transform->LocalPosition().x, 30);

    const Sequence sequence;
    EXPECT_THROW(sequence.Then(ended), ArgumentError);
    EXPECT_THROW(sequence.Then(sequence), ArgumentError);
}

TEST_F(TweenTest, CallbacksMayStartKillAndThrow)
{
    // The callbacks capture these by reference and run only in Step, after all three have been
    // assigned.
    Tween victim, selfKiller, sequence;
    count(0).OnComplete([&] {
        victim.Kill();
        // Starting this many tweens during the update breaks any loop that relies on the list
        // keeping its size or storage. The one noted below first runs in the next frame.
        for (int i = 0; i < 100; ++i)
            count(0);
        count(0).OnComplete(note("next frame"));
        throw Error("from a callback");
    });
    victim = count(0).OnComplete(note("wrong")).OnKill(note("a"));
    selfKiller = Tweens::Value(0.0f, 1, 0, [&](float) { selfKiller.Kill(); }).OnComplete(note("wrong"));
    sequence = Sequence().Then(count(0).OnComplete([&] { sequence.Kill(); })).Then(count(0).OnKill(note("b")));
    Tweens::Value(0.0f, 1, 5, [](float) { throw Error("from a setter"); }).OnKill(note("c"));

    Step();
    EXPECT_EQ(notes, "abc");
    Step();
    EXPECT_EQ(notes, "abcnext frame");
    // The text matches both errors, the one from the callback and the one from the setter.
    EXPECT_EQ(TakeLogged("from a"), 2);
}

TEST_F(TweenTest, ShutdownFreesATweenThatItsOwnCallbackHolds)
{
    const auto held = std::make_shared<int>();
    const Tween tween = count(1);
    // The callback holds a handle to the very tween that stores it, a cycle that reference counts
    // alone would not free. A count of 1 for held proves that the callback is gone.
    tween.OnKill([tween, held] {});
    Restart();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(tween.IsActive());
}

} // namespace
} // namespace Veltra
