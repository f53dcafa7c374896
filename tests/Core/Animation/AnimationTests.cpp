/*
 * Drives clip playback on a test actor with hand-made frame steps and reads the outcome from its
 * position and from notes left by listeners. The clips set x to their play time, so x tells
 * directly where a clip stands. Plays are configured on an AnimationBuilder and carried out by the
 * AnimationPlayer component on the actor, which also holds the listeners. Much of the suite is
 * about order: what is heard within one frame, and what happens when a listener stops, replaces or
 * destroys what is playing.
 */
#include "Core/Animation/AnimationExtensions.h"
#include "Core/Animation/AnimationSyncMgr.h"
#include "Core/Animation/AnimationSystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SimpleAnimation.h"
#include "Engine/Base/Format.h"
#include "Engine/Content/Resources.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

using namespace AnimationExtensions;

/// Sets x to the play time.
std::shared_ptr<AnimationClip> makeClip(const std::string& name, int seconds = 1)
{
    // Doubled braces are literal ones for Format. The keys run from (0, 0) to (seconds, seconds);
    // with zero seconds both coincide and the events are left out.
    auto clip = std::make_shared<AnimationClip>(Format(
        R"({{"tracks": [{{"component": "Transform", "field": "LocalPosition.x", "keys": [[0, 0], [{0}, {0}]]}}],
             "events": [{1}]}})",
        seconds, seconds > 0 ? R"({"time": 0.125, "name": "Early"}, {"time": 0.375, "name": "Late"})" : ""));
    clip->SetName(name);
    return clip;
}

class AnimationTest : public EngineTest {
protected:
    static Ref<SceneObject> makeActor()
    {
        const auto made = SceneObject::Create("Actor");
        // The lengths are 1, 2 and 0 seconds, and the numbers expected in the tests rest on them.
        made->AddComponent<Animator>()->Clips = {makeClip("a"), makeClip("b", 2), makeClip("pose", 0)};
        return made;
    }

    AnimationBuilder& play(const std::string& name) { return AnimationSystem::Create(actor).WithAnimName(name); }
    Ref<AnimationPlayer> player() const { return actor->GetComponent<AnimationPlayer>(); }
    float x() const { return actor->GetTransform()->LocalPosition().x; }

    /// A listener of any kind that writes down the tag and its arguments.
    auto note(std::string tag)
    {
        // Takes whatever arguments a listener gets, so one helper serves finish, stop, progress
        // and time point callbacks. The tag half called with a and 0.5 adds "half:a:0.5 ".
        return [this, tag](const auto&... arguments) {
            notes += tag;
            ((notes += ":" + ToText(arguments, "0.##")), ...);
            notes += " ";
        };
    }

    std::string takeNotes() { return std::exchange(notes, {}); }

    Ref<SceneObject> actor = makeActor();
    std::string notes;
};

TEST_F(AnimationTest, OptionsDecideWhereTheClipStands)
{
    // Two steps of 0.125 make a quarter second. The reverse case starts at 1 - 0.4 = 0.6 and runs
    // back to 0.35; the delayed case spends its first step waiting and plays for the second.
    const struct {
        Action<AnimationBuilder&> configure;
        float timeScale, xAfterQuarterSecond;
    } cases[] = {
        {[](AnimationBuilder& b) { b.WithSpeed(2); }, 1, 0.5f},
        {[](AnimationBuilder&) {}, 0, 0},
        {[](AnimationBuilder& b) { b.WithIgnoreTimeScale(); }, 0, 0.25f},
        {[](AnimationBuilder& b) { b.WithReverse().WithNormalizedStartTime(0.4f); }, 1, 0.35f},
        {[](AnimationBuilder& b) { b.WithNormalizedStartTime(1); }, 1, 1},
        {[](AnimationBuilder& b) { b.WithDelay(0.125f); }, 1, 0.125f},
    };
    for (const auto& c : cases) {
        Time::SetScale(c.timeScale);
        AnimationBuilder& builder = play("a");
        c.configure(builder);
        builder.Play();
        FrameLoop::Step(0.125f);
        FrameLoop::Step(0.125f);
        EXPECT_NEAR(x(), c.xAfterQuarterSecond, 1e-5f) << &c - cases;
    }
}

TEST_F(AnimationTest, BadArgumentsThrowAndMissingClipsFinishAtOnce)
{
    EXPECT_THROW(AnimationSystem::Create(Ref<Animator>()), ArgumentError);
    EXPECT_THROW(play(""), ArgumentError);
    EXPECT_THROW(play("a").WithSpeed(0), OutOfRangeError);
    EXPECT_THROW(play("a").WithNormalizedStartTime(1.01f), OutOfRangeError);
    EXPECT_THROW(play("a").AddTimePointCallback("a", 1, nullptr), ArgumentError);
    // Without a clip name the play is refused before a player is added to the actor.
    AnimationSystem::Create(actor).Play();
    EXPECT_EQ(Logged("[Actor] 播放动画失败：未设置动画名称！"), 1);
    EXPECT_FALSE(player());

    // A clip that does not exist counts as finished at once, so callers waiting for the end are
    // not left hanging. Index 2 is one past the two events of the clip, 0 and 1.
    play("c")
        .OnFinished(note("end"))
        .AddEventNameCallback("a", "Never", note(""))
        .AddEventIndexCallback("a", 2, note(""))
        .Play();
    PlayAnim(nullptr, "a", note("none"));
    EXPECT_EQ(notes, "end:c none ");
    EXPECT_EQ(Logged("[Actor] 未找到动画【c】，已存在的动画：a, b, pose"), 1);
    EXPECT_EQ(Logged("[Actor] 动画【a】中未找到事件名称【Never】"), 1);
    EXPECT_EQ(Logged("[Actor] 动画【a】的事件索引【2】超出范围（总事件数：2）"), 1);

    PlayAnim(actor, "a", false, 1.5f);
    EXPECT_EQ(player()->CurrentPlayTime(), 0);
}

TEST_F(AnimationTest, PlayerTakesOverTheClipsOfBothComponents)
{
    // The actor stays inactive until the clips are in place, so that they are there when the
    // player becomes active.
    actor->SetActive(false);
    actor->AddComponent<SimpleAnimation>()->DefaultClip = makeClip("legacy", 3);
    actor->AddComponent<AnimationPlayer>()->m_ManualClips = {makeClip("a", 9), nullptr, makeClip("manual", 4)};
    actor->SetActive(true);

    EXPECT_FALSE(actor->GetComponent<Animator>()->IsEnabled() || actor->GetComponent<SimpleAnimation>()->IsEnabled());
    // The name is in the Animator with 1 second and in the manual list with 9, and the Animator's
    // clip wins. A manual clip has a length, yet HasAnimClip does not report it.
    EXPECT_EQ(AnimationSystem::GetAnimLength(actor, "a"), 1);
    EXPECT_EQ(AnimationSystem::GetAnimLength(actor, "manual"), 4);
    EXPECT_TRUE(HasAnimClip(actor, "legacy"));
    EXPECT_FALSE(HasAnimClip(actor, "manual"));
    Step();
    EXPECT_EQ(x(), 0);

    EXPECT_TRUE(AnimationPlayer::AllInstances().contains(player()));
    actor->DestroyNow();
    EXPECT_TRUE(AnimationPlayer::AllInstances().empty());
}

// Time points count sixtieths of a second, so 30 is 0.5. The second step reaches 1.02; the loop
// restarts at 0 instead of 0.02 and passes over point 59. Listeners added with false are heard
// again in the next round, while half and once fire a single time.
TEST_F(AnimationTest, LoopDropsItsOvershootAndRearmsTimePoints)
{
    play("a")
        .WithLoop()
        .OnFinished(note("every"), false)
        .AddTimePointCallback("a", 0, note("zero"), false)
        .AddTimePointCallback("a", 59, note("skipped"))
        .Play();
    AnimationSystem::AddPlayFinishedListener(actor, note("once"));
    AnimationSystem::AddTimePointListener(actor, "a", 30, note("half"));
    for (int frame = 0; frame < 4; ++frame)
        FrameLoop::Step(0.51f);
    EXPECT_EQ(notes, "zero:a:0 half:a:0.5 once:a every:a zero:a:0 every:a zero:a:0 ");
    EXPECT_EQ(x(), 0);
}

TEST_F(AnimationTest, ReversePlayReportsRisingProgressAndEventsSnapToEvenFrames)
{
    std::vector<float> frames;
    const auto addFrame = [&](const std::string&, float time) { frames.push_back(std::round(time * 60)); };
    play("a")
        .WithReverse()
        .OnProgress(note(""))
        .AddEventNameCallback("a", "Early", addFrame)
        .AddEventIndexCallback("a", 1, addFrame)
        .Play();
    for (int frame = 0; frame < 5; ++frame)
        FrameLoop::Step(0.35f);
    EXPECT_EQ(takeNotes(), ":a:0.35 :a:0.7 :a:1 ");
    EXPECT_EQ(frames, (std::vector<float>{22, 8}));

    play("pose").Play();
    Step(2);
    EXPECT_EQ(notes, ":pose:1 ") << "the listener hears later plays";
}

// The 10 seconds while paused do not count. The delay has used 0.5 + 1.25 = 1.75 of its 2 seconds
// when the old pose is checked, and the last quarter starts b at 0.
TEST_F(AnimationTest, DelayHoldsTheOldPoseCanBePausedAndIsCancelledByAPlainPlay)
{
    play("a").WithNormalizedStartTime(0.5f).Play();
    play("b").WithDelay(2).Play();
    FrameLoop::Step(0.5f);
    AnimationSystem::Pause(actor);
    FrameLoop::Step(10);
    AnimationSystem::Resume(actor);
    FrameLoop::Step(1.25f);
    EXPECT_EQ(x(), 0.5f);
    FrameLoop::Step(0.25f);
    EXPECT_EQ(x(), 0);

    play("b").WithDelay(5).Play();
    // A play without delay drops the waiting b, so a runs from here.
    play("a").Play();
    FrameLoop::Step(0.25f);
    EXPECT_EQ(x(), 0.25f);
}

TEST_F(AnimationTest, StopTellsWhetherTheEndWasReachedAndAPlayFromItsListenerSurvives)
{
    play("a").OnStop(note("stop")).OnFinished(note("wrong")).Play();
    // Skipping to the end is told to the stop listener with True and is not a finish, so the other
    // listener stays quiet.
    AnimationSystem::SkipToEnd(actor);
    EXPECT_EQ(takeNotes(), "stop:a:True ");
    EXPECT_EQ(x(), 1);

    // The first stop listener starts b while a is still being stopped. The second must still hear
    // about a, and b must not be stopped along with it.
    play("a").OnStop([&](const std::string&, bool) { play("b").OnFinished(note("end")).Play(); }).Play();
    AnimationSystem::AddStopListener(actor, note("stop"));
    AnimationSystem::Stop(actor);
    EXPECT_TRUE(AnimationSystem::IsPlaying(actor, "b"));
    FrameLoop::Step(2);
    EXPECT_EQ(notes, "stop:a:False end:b ");
}

// The missing clip finishes at once, inside the finish listener, and would call it again if it
// were still registered. Clip b then starts at 0.25 * 2 = 0.5. The rest of the frame is dropped,
// so no progress is noted and b does not advance.
TEST_F(AnimationTest, ListenerThatReplacesTheClipEndsTheFrameAndMayPlayAgain)
{
    int calls = 0;
    const auto playMissingThenB = [&](const std::string&) {
        ++calls;
        PlayAnim(actor, "missing");
        play("b").WithNormalizedStartTime(0.25f).Play();
    };
    play("a")
        .WithLoop()
        .OnFinished(playMissingThenB)
        .OnProgress(note(""))
        .AddTimePointCallback("b", 0, note(""))
        .Play();
    FrameLoop::Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(x(), 0.5f);
}

// Tries both endings from three kinds of listener. One step covers the whole clip, so time point 2
// falls in the same frame as the ending and must not be heard.
TEST_F(AnimationTest, AnyListenerMayStopThePlayOrDestroyTheObject)
{
    const Action<> endings[] = {[&] { AnimationSystem::Stop(actor); }, [&] { actor->DestroyNow(); }};
    for (const Action<>& ending : endings) {
        const auto end = [&](const auto&...) { ending(); };
        for (int listener = 0; listener < 3; ++listener) {
            // A new actor is needed for each run, since one of the endings destroys it.
            actor = makeActor();
            AnimationBuilder& builder = play("a");
            if (listener == 0)
                builder.OnFinished(end);
            else if (listener == 1)
                builder.OnProgress(end);
            else
                builder.AddTimePointCallback("a", 1, end);
            builder.AddTimePointCallback("a", 2, note("wrong")).Play();
            FrameLoop::Step(1);
        }
    }
    EXPECT_EQ(notes, "");
}

// A finish, also that of a missing clip, answers with the clip name; skipping to the end or
// destroying the actor answers nullopt. The listener count shows that the finished plays took
// their own listeners away.
TEST_F(AnimationTest, AsyncPlayAnswersOnlyAFinishAndLeavesNoListener)
{
    EXPECT_EQ(Await(PlayAnimAsync(actor, "a")), "a");
    EXPECT_EQ(PlayAnimAsync(actor, "missing").Result(), "missing");
    EXPECT_EQ(player()->StoppedListenerCount() + player()->PlayFinishedListenerCount(), 0);

    const auto skipped = PlayAnimAsync(actor->GetTransform(), "a");
    AnimationSystem::SkipToEnd(actor);
    EXPECT_EQ(skipped.Result(), std::nullopt);

    const auto destroyed = PlayAnimAsync(actor, "a");
    actor->Destroy();
    EXPECT_EQ(Await(destroyed), std::nullopt);
}

// The phase comes from the time since the key was first used: 3.25 seconds of a 1 second clip
// leave 0.25. It cannot be copied from the first actor, whose loop drops its overshoot and stands
// at 0.
TEST_F(AnimationTest, SyncKeyStartsLaterPlaysInPhase)
{
    AnimationSystem::Create(makeActor()).WithAnimName("a").WithLoop().WithSyncKey("coins").Play();
    FrameLoop::Step(3.25f);
    play("a").WithSyncKey("coins").Play();
    EXPECT_NEAR(x(), 0.25f, 1e-5f);

    // After the reset the key begins anew at 0, and that phase takes precedence over the requested
    // start at 0.5.
    AnimationSyncMgr::I().ResetAll();
    play("a").WithNormalizedStartTime(0.5f).WithSyncKey("coins").Play();
    EXPECT_EQ(x(), 0);
}

TEST_F(AnimationTest, WindowClipsPopTheContentInAndOut)
{
    // The clips are played on the actor, but the alpha and scale they change are on this child.
    const auto content = SceneObject::Create("UIContent", actor);
    const auto group = content->AddComponent<CanvasGroup>();
    for (const char* path : {"Anim/anim_ui_in", "Anim/anim_ui_out", "Anim/anim_ui_init"})
        actor->GetComponent<Animator>()->Clips.push_back(Resources::Load<AnimationClip>(path));

    // The listener starts another clip in the very frame in which the first one ends.
    PlayAnim(actor, "anim_ui_in", [&] { PlayAnim(actor, "pose"); });
    EXPECT_EQ(group->Alpha(), 0);
    FrameLoop::Step(1);
    EXPECT_EQ(group->Alpha(), 1) << "a clip that is followed at once still shows its end";
    EXPECT_EQ(content->GetTransform()->LocalScale(), Vector3(1));

    Await(PlayAnimAsync(actor, "anim_ui_out"));
    EXPECT_EQ(group->Alpha(), 0);
    // Checked without a step in between, because starting this clip already has to bring back
    // alpha and scale.
    PlayAnim(actor, "anim_ui_init");
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(content->GetTransform()->LocalScale(), Vector3(1));
}

} // namespace
} // namespace Veltra::Core
