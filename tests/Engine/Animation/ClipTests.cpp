/*
 * Plays animation clips written as JSON on a small scene and reads back the fields they drive.
 * Some tests sample a clip directly at a chosen time, while others let Animator or SimpleAnimation
 * advance it frame by frame. The expected numbers follow from linear movement between keys unless
 * an ease is named. Broken clips must fail to load with a message that leads to the fault, whereas
 * tracks that fit no field are only logged.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SimpleAnimation.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Veltra {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Lamp : Component {
    Color Glow;
    int32_t Steps = 0;
    std::string Label;
    // Left out of the field list below, so it only counts notifications and is no target for
    // tracks.
    int Changes = 0;

    void OnFieldsChanged() override { ++Changes; }

    VELTRA_COMPONENT(Lamp, Component, Glow, Steps, Label)
};

VELTRA_REGISTER(Lamp)

class ClipTest : public EngineTest {
protected:
    /// Moves x from `from` to `from` + 60 in a second.
    static std::shared_ptr<AnimationClip> slide(const std::string& name, int from, bool loop = false)
    {
        auto clip = std::make_shared<AnimationClip>(
            std::string(R"({"loop": )") + (loop ? "true" : "false") +
            R"(, "tracks": [{"component": "Transform", "field": "LocalPosition.x", "keys": [[0, )" +
            std::to_string(from) + "], [1, " + std::to_string(from + 60) + "]]}]}");
        // The animators find a clip by this name, and a clip built from text has none in its JSON.
        clip->SetName(name);
        return clip;
    }

    float x() const { return root->GetTransform()->LocalPosition().x; }

    // The base class is constructed before this member, so the test environment is already set up
    // when the object is created.
    Ref<SceneObject> root = SceneObject::Create("Root");
};

TEST_F(ClipTest, SamplesFieldsTransformsAndActiveFlagsByPath)
{
    const auto child = SceneObject::Create("Child", root);
    const auto lamp = child->AddComponent<Lamp>();
    // The first track names a child that does not exist and the second a component that the root
    // lacks. Both must be skipped silently, as the empty log at the end shows.
    const AnimationClip clip(R"({"events": [{"time": 3, "name": "Late"}], "tracks": [
        {"path": "Absent", "field": "active", "keys": [[0, false]]},
        {"component": "Lamp", "field": "Steps", "keys": [[0, 1]]},
        {"path": "Child", "field": "active", "keys": [[0, true], [1.5, false]]},
        {"path": "Child", "component": "Lamp", "field": "Glow", "keys": [[0, "#FF0000"], [2, "#0000FF00"]]},
        {"path": "Child", "component": "Lamp", "field": "Steps", "keys": [[0, 0], [2, 9, "OutQuad"]]},
        {"path": "Child", "component": "Transform", "field": "LocalScale", "keys": [[0, 1], [2, 3]]},
        {"path": "Child", "component": "Transform", "field": "LocalEulerAngles.z", "keys": [[1.5, 90], [2, 0]]}]})");
    // The last key is at 2, but the event at 3 makes the clip longer.
    EXPECT_EQ(clip.Length(), 3);

    // Halfway, the colour lies midway between opaque red and transparent blue. OutQuad gives 1 -
    // 0.5 * 0.5 = 0.75, and 9 * 0.75 = 6.75 is rounded to 7. A single number scales all three
    // axes. The flag holds its value until its next key, and the angle takes its first key's value
    // before that key's time.
    clip.Sample(root, 1);
    EXPECT_TRUE(child->IsActive());
    EXPECT_EQ(lamp->Glow, (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(lamp->Steps, 7);
    EXPECT_GT(lamp->Changes, 0);
    EXPECT_EQ(child->GetTransform()->LocalScale(), Vector3(2));
    EXPECT_EQ(child->GetTransform()->LocalEulerAngles(), Vector3(0, 0, 90));

    clip.Sample(root, 99);
    EXPECT_FALSE(child->IsActive());
    EXPECT_EQ(lamp->Steps, 9);
    EXPECT_EQ(LogText(), "");
}

TEST_F(ClipTest, DamagedClipsNameTheFileAndThePlace)
{
    // In order: no keys, no component, a misspelt property, a key without a value, times that run
    // backwards, a value of another shape than the first, an empty value and an unknown ease.
    const std::pair<std::string, std::string> cases[] = {
        {R"("field": "active")", "tracks[0]"},
        {R"("field": "Glow", "keys": [[0, 1]])", "tracks[0]"},
        {R"("feild": "active")", "feild"},
        {R"("field": "active", "keys": [[0]])", "keys[0]"},
        {R"("field": "active", "keys": [[1, 1], [0, 1]])", "keys[1]"},
        {R"("field": "active", "keys": [[0, 1], [1, [1, 2]]])", "keys[1]"},
        {R"("field": "active", "keys": [[0, []]])", "keys[0]"},
        {R"("field": "active", "keys": [[0, 1, "Wobble"]])", "Wobble"}};
    for (const auto& [track, place] : cases) {
        AddResource("Bad.clip.json", R"({"tracks": [{)" + track + "}]}");
        EXPECT_THAT([] { Resources::Load<AnimationClip>("Bad"); },
                    ThrowsMessage<FormatError>(testing::AllOf(HasSubstr("Bad.clip.json"), HasSubstr(place))))
            << track;
    }
}

TEST_F(ClipTest, TrackThatFitsNoFieldIsLoggedOnceAndTheOthersPlay)
{
    const auto lamp = root->AddComponent<Lamp>();
    // In order: an unknown component, a part of a plain number, a text field and a field that
    // Transform does not have. Each clip is sampled twice but may log its bad track only once.
    for (const char* target : {R"("Lantern", "field": "Glow")", R"("Lamp", "field": "Steps.x")",
                               R"("Lamp", "field": "Label")", R"("Transform", "field": "Spin")"}) {
        const AnimationClip clip(std::string(R"({"tracks": [{"keys": [[0, 1]], "component": )") + target +
                                 R"(}, {"component": "Lamp", "field": "Steps", "keys": [[0, 0], [1, 5]]}]})");
        clip.Sample(root, 0);
        clip.Sample(root, 1);
        EXPECT_EQ(lamp->Steps, 5);
        EXPECT_EQ(TakeLogged("tracks[0]", LogLevel::Error), 1) << target;
    }
}

TEST_F(ClipTest, AnimatorFollowsStatesAndTriggersUntilSwitchedOff)
{
    // Kept inactive during setup, so that the animator wakes with its clips and start state in
    // place.
    root->SetActive(false);
    const auto animator = root->AddComponent<Animator>();
    // The empty entry must be tolerated. No trigger is set up for "Pressed", so that one falls
    // back to the state of the same name.
    animator->Clips = {nullptr, slide("Idle", 0, true), slide("Pressed", 100), slide("Grey", 200)};
    animator->StartState = "Idle";
    animator->Triggers.Set("Disabled", "Grey");
    root->SetActive(true);
    // After 1.5 seconds the looping clip is halfway through its second round, at 0.5 * 60 = 30.
    RunFor(1.5f);
    EXPECT_NEAR(x(), 30, 0.01f);

    // The second trigger is taken back before a frame has run, so only the first acts. Its clip
    // does not loop and rests at its end, 100 + 60.
    animator->SetTrigger("Pressed");
    animator->SetTrigger("Disabled");
    animator->ResetTrigger("Disabled");
    RunFor(2);
    EXPECT_EQ(x(), 160);
    EXPECT_FALSE(animator->IsPlaying());

    animator->SetTrigger("Disabled");
    RunFor(0.5f);
    animator->SetEnabled(false);
    RunFor(1);
    EXPECT_NEAR(x(), 230, 0.01f);

    EXPECT_FALSE(animator->Play("Absent"));
    // A disabled animator accepts the call and keeps it until it is enabled. One frame of a
    // sixtieth of a second then moves x from 100 to 101.
    EXPECT_TRUE(animator->Play("Pressed"));
    animator->SetEnabled(true);
    Step();
    EXPECT_NEAR(x(), 101, 0.01f) << "a waiting play comes before the start state";
}

TEST_F(ClipTest, SimpleAnimationPlaysItsDefaultClipOnWakeAndByName)
{
    root->SetActive(false);
    const auto animation = root->AddComponent<SimpleAnimation>();
    animation->DefaultClip = slide("Appear", 10);
    root->SetActive(true);
    RunFor(2);
    EXPECT_EQ(x(), 70);

    animation->Play("Appear");
    // Play shows the first key at once, without waiting for a frame. The object is then destroyed
    // in mid-play, and the next frames must cope with that.
    EXPECT_EQ(x(), 10);
    root->Destroy();
    Step(2);
}

} // namespace
} // namespace Veltra
