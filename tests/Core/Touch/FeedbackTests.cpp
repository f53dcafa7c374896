#include "Core/Touch/TouchScale.h"
#include "Core/Touch/TouchSystem.h"
#include "Core/Touch/TouchTransition.h"
#include "Core/Touch/TweenPunch.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"
#include "Support/Pointer.h"
#include "Support/TestCanvas.h"

#include <gmock/gmock.h>

namespace Veltra::Core {
namespace {

using testing::ElementsAre;

constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
constexpr Color PressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

testing::AssertionResult shows(const Ref<Graphic>& graphic, Color expected)
{
    const Color c = graphic->GetColor();
    const Color off = c - expected;
    if (glm::length(Vector4(off.r, off.g, off.b, off.a)) < 0.001f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << c.r << " " << c.g << " " << c.b << " " << c.a;
}

class FeedbackTest : public EngineTest {
protected:
    /// A grey button with a white icon and badge, and a white glow beside it.
    void MakeButton(const std::string& components)
    {
        AddResource("Row.template.json", R"({"margins": [0, 0, 0, 0], "children": [
            {"name": "Glow", "size": [10, 10], "components": {"Image": {}}},
            {"name": "Btn", "size": [100, 100], "components": {"Image": {"m_Color": [0.5, 0.5, 0.5, 1]}, )" +
                                             components + R"(}, "children": [
                {"name": "Icon", "size": [10, 10], "active": false, "components": {"Image": {}}},
                {"name": "Badge", "size": [10, 10], "components": {"Image": {}}}]}]})");
        row = Resources::Load<Template>("Row")->Instantiate(MakeCanvas());
        button = row->Find("Btn");
        face = button->GetComponent<Image>();
        feedback = button->GetComponent<TouchTransition>();
        TouchTransition::OnPlayClickSound() = [this](const std::string& name) { sounds.push_back(name); };
        Bind();
        Step();
    }

    void Bind()
    {
        TouchSystem::I().OnClick(button, [](const Ref<SceneObject>&) {});
    }
    Ref<Image> ImageAt(const std::string& path) const { return row->Find(path)->GetComponent<Image>(); }
    float Scale() const { return button->GetTransform()->LocalScale().x; }

    void PressAndSettle()
    {
        Pointer::Press(button);
        RunFor(0.2f);
    }

    void ReleaseAndSettle()
    {
        Pointer::Release();
        RunFor(0.2f);
    }

    Ref<SceneObject> row, button;
    Ref<Image> face;
    Ref<TouchTransition> feedback;
    std::vector<std::string> sounds;
};

TEST_F(FeedbackTest, APressTintsTheChosenTargetsOnUnscaledTimeAndTheClickSounds)
{
    MakeButton(R"("TouchTransition": {"ExcludeGraphicList": ["Badge"], "ExtraAddGraphicList": ["Glow", "."]})");
    Bind();
    Time::SetScale(0);
    PressAndSettle();
    EXPECT_TRUE(shows(face, Grey * PressedTint));
    EXPECT_TRUE(shows(ImageAt("Btn/Icon"), PressedTint));
    EXPECT_TRUE(shows(ImageAt("Glow"), PressedTint));
    EXPECT_TRUE(shows(ImageAt("Btn/Badge"), Color::White()));

    ReleaseAndSettle();
    EXPECT_TRUE(shows(face, Grey));
    EXPECT_THAT(sounds, ElementsAre("Sfx_button_click"));
}

TEST_F(FeedbackTest, AColourSetAtRestSurvivesHoveringAndQuickPresses)
{
    MakeButton(R"("TouchTransition": {"EnableMultiTarget": false})");
    constexpr Color Orange{1, 0.5f, 0, 1};
    face->SetColor(Orange);
    Pointer::MoveTo(button);
    Pointer::MoveTo({1, 1});
    RunFor(0.2f);

    for (int tap = 0; tap < 5; ++tap)
        Pointer::Tap(button);
    PressAndSettle();
    EXPECT_TRUE(shows(face, Orange * PressedTint));
    EXPECT_TRUE(shows(ImageAt("Btn/Badge"), Color::White()));
    Pointer::MoveTo({1, 1});
    RunFor(0.2f);
    EXPECT_TRUE(shows(face, Orange));
}

TEST_F(FeedbackTest, TheDisabledTintIsAppliedOnceHoweverOftenTheElementIsShown)
{
    MakeButton(R"("TouchTransition": {})");
    PressAndSettle();
    feedback->SetInteractable(false);
    ReleaseAndSettle();
    for (int time = 0; time < 3; ++time) {
        EXPECT_TRUE(shows(face, Grey * DisabledTint)) << time;
        button->SetActive(false);
        button->SetActive(true);
    }
    EXPECT_TRUE(sounds.empty());

    // While it is hidden, states are only recorded.
    button->SetActive(false);
    for (const bool isInteractable : {true, false, true})
        feedback->SetInteractable(isInteractable);
    button->SetActive(true);
    EXPECT_TRUE(shows(face, Grey));
}

TEST_F(FeedbackTest, AChannelThatATintWipesOutComesBack)
{
    MakeButton(R"("TouchTransition": {"Interactable": false, "disabledColor": [1, 1, 1, 0]})");
    EXPECT_TRUE(shows(face, Grey.WithAlpha(0)));
    feedback->SetInteractable(true, true);
    EXPECT_TRUE(shows(face, Grey));
}

TEST_F(FeedbackTest, AFrozenLookStillSoundsAndAPooledElementRestsUntilItIsBoundAgain)
{
    MakeButton(R"("TouchTransition": {"ClickSoundName": "Sfx_tab", "DisableTransition": true})");
    PressAndSettle();
    EXPECT_TRUE(shows(face, Grey));
    ReleaseAndSettle();
    EXPECT_THAT(sounds, ElementsAre("Sfx_tab"));

    feedback->SetDisableTransition(false);
    PressAndSettle();
    feedback->OnReturnToPool();
    EXPECT_TRUE(shows(face, Grey));
    ReleaseAndSettle();
    EXPECT_EQ(sounds.size(), 1u);

    Bind();
    Pointer::Tap(button);
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(FeedbackTest, SpritesAreSwappedForTheStatesThatHaveOne)
{
    MakeButton(R"("TouchTransition": {"transition": "SpriteSwap", "pressedSprite": "Art/Coin"})");
    PressAndSettle();
    EXPECT_EQ(face->OverrideSprite(), Resources::Load<Sprite>("Art/Coin"));
    ReleaseAndSettle();
    feedback->SetInteractable(false);
    EXPECT_EQ(face->OverrideSprite(), nullptr);
    EXPECT_TRUE(shows(face, Grey));
}

TEST_F(FeedbackTest, TheAnimatorEntersTheLatestState)
{
    for (const std::string name : {"Normal", "Pressed", "Disabled"})
        AddResource(name + ".clip.json", R"({"length": 0.1})");
    MakeButton(
        R"("Animator": {"Clips": ["Normal", "Pressed", "Disabled"]}, "TouchTransition": {"transition": "Animation"})");
    const Ref<Animator> animator = button->GetComponent<Animator>();

    PressAndSettle();
    EXPECT_EQ(animator->CurrentClip(), animator->FindClip("Pressed"));
    feedback->SetInteractable(false);
    feedback->SetInteractable(true);
    Step();
    EXPECT_EQ(animator->CurrentClip(), animator->FindClip("Normal"));
}

TEST_F(FeedbackTest, ScaleFollowsThePressAndRestsAtOne)
{
    MakeButton(R"("TouchScale": {"PressedScale": 0.9})");
    button->GetTransform()->SetLocalScale(Vector3(1.5f));
    Pointer::MoveTo(button);
    Pointer::MoveTo({1, 1});
    RunFor(0.2f);
    EXPECT_EQ(Scale(), 1.5f);

    PressAndSettle();
    EXPECT_EQ(Scale(), 0.9f);
    ReleaseAndSettle();
    EXPECT_EQ(Scale(), 1);

    Pointer::Press(button);
    button->SetActive(false);
    RunFor(0.2f);
    EXPECT_EQ(Scale(), 1);

    row->AddComponent<TouchScale>();
    Step();
    EXPECT_EQ(Logged("Row的TouchScale需要与TouchListener一起使用！", LogLevel::Warning), 1);
}

TEST_F(FeedbackTest, OverlappingPunchesNeverDrift)
{
    button = SceneObject::Create("Coin");
    const Ref<Transform> transform = button->GetTransform();
    transform->SetLocalScale(Vector3(2));
    int completed = 0;
    TweenPunch::PlayScale(button, 0.5f, 1, [&] { ++completed; });
    RunFor(0.1f);
    TweenPunch::PlayScale(button, 0.5f, 1, [&] { ++completed; });
    RunFor(0.3f);
    EXPECT_NEAR(Scale(), 3, 0.01f);
    RunFor(0.8f);
    EXPECT_EQ(Scale(), 2);
    EXPECT_EQ(completed, 1);

    transform->SetLocalScale(Vector3(4));
    TweenPunch::PlayPosition(transform, {10, 0, 0});
    RunFor(0.05f);
    TweenPunch::PlayRotation(transform, {0, 0, 30});
    RunFor(0.05f);
    TweenPunch::PlayScale(transform);
    RunFor(1);
    EXPECT_EQ(Scale(), 4) << "a completed punch forgets its scale at rest";
    EXPECT_GT(transform->LocalPosition().x, 5);
    EXPECT_GT(transform->LocalEulerAngles().z, 15);

    TweenPunch::Get(button)->StopAndReset();
    EXPECT_EQ(transform->LocalPosition(), Vector3(0));
    EXPECT_EQ(transform->LocalEulerAngles(), Vector3(0));
    EXPECT_FALSE(TweenPunch::PlayScale(Ref<SceneObject>()).IsActive());
}

} // namespace
} // namespace Veltra::Core
