/*
 * The life of scene objects is followed here through Probe, a component that writes every callback
 * into one shared string. Tests build a tree, step frames, and compare the string taken by take()
 * with the order they expect. A Hook on a probe lets a test act inside a callback, such as
 * destroying the tree or throwing. The last tests turn to copying and to the geometry of
 * rectangles.
 */
#include "Engine/Host/Application.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Support/EngineTest.h"

namespace Veltra {
namespace {

// Shared by all probes, so the order between different objects is visible too. The fixture clears
// it before each test.
std::string trace;

struct Probe : Component {
    Action<std::string> Hook;
    Ref<SceneObject> Target;
    std::vector<Ref<Probe>> Friends;
    int32_t Number = 0;
    // Target, Friends and Number are listed for the engine, and the copy test relies on them being
    // carried over. Hook is not listed.
    VELTRA_COMPONENT(Probe, Component, Target, Friends, Number)

    void note(const std::string& what)
    {
        // Written before the hook, so that a callback that throws or destroys its own object still
        // leaves its mark.
        trace += Name() + "." + what + " ";
        Hook.CallIfSet(what);
    }
    void OnWake() override { note("wake"); }
    void OnEnable() override { note("enable"); }
    void OnStart() override { note("start"); }
    void OnFixedUpdate() override { note("fixed"); }
    void OnUpdate() override { note("update"); }
    void OnLateUpdate() override { note("late"); }
    void OnPause(bool) override { note("pause"); }
    void OnQuit() override { note("quit"); }
    void OnParentChanged() override { note("parent"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }
};
VELTRA_REGISTER(Probe)

struct Scenes : EngineTest {
    Scenes() { trace.clear(); }
    static std::string take() { return std::exchange(trace, ""); }

    static Ref<Probe> make(const std::string& name, const Ref<SceneObject>& parent = nullptr)
    {
        return SceneObject::Create(name, parent)->AddComponent<Probe>();
    }
};

TEST_F(Scenes, CallbacksComeInOrder)
{
    const auto root = SceneObject::Create("root");
    // An inactive parent holds back waking, and the first step must leave no trace.
    root->SetActive(false);
    const auto probe = make("a", root);
    Step();
    EXPECT_EQ(take(), "");

    root->SetActive(true);
    // Waking and enabling happen within SetActive(), while the start waits for the next frame.
    EXPECT_EQ(take(), "a.wake a.enable ");
    Step();
    EXPECT_EQ(take(), "a.start a.fixed a.update a.late ");

    probe->SetEnabled(false);
    Step();
    probe->SetEnabled(true);
    probe->Owner()->SetParent(nullptr);
    Application::SetPaused(true);
    // The frame spent disabled adds nothing, and enabling again brings no second wake.
    EXPECT_EQ(take(), "a.disable a.enable a.parent a.pause ");

    Restart();
    EXPECT_EQ(take(), "a.quit a.disable a.destroy ");
}

TEST_F(Scenes, ARefDiesAtTheEndOfTheFrameAndThenThrows)
{
    const auto parent = SceneObject::Create("parent");
    const auto child = make("child", parent);
    const auto later = SceneObject::Create("later");
    parent->Destroy();
    later->Destroy(1);
    // Destroy() takes effect at the end of the frame, so the reference still holds here.
    EXPECT_TRUE(child);

    Step();
    EXPECT_FALSE(child);
    // A reference to something destroyed tests false, yet differs from one that was never set.
    EXPECT_FALSE(child.IsNone());
    EXPECT_THROW(child->Name(), NullReferenceError);
    EXPECT_THROW(Ref<Probe>()->Name(), NullReferenceError);
    EXPECT_THROW(SceneObject::Create("orphan", parent), NullReferenceError);
    // With the step above, 59 frames have passed. The 60th completes the one second of delay.
    Step(58);
    EXPECT_TRUE(later);
    Step();
    EXPECT_FALSE(later);
}

TEST_F(Scenes, AnyCallbackMayDestroyTheTreeAndAddToIt)
{
    for (const std::string moment : {"wake", "enable", "start", "update", "late", "disable", "destroy"}) {
        const int64_t before = Object::LiveCount();
        const auto root = SceneObject::Create("root");
        // Inactive at first, so that the hook is in place before the wake it may have to answer.
        root->SetActive(false);
        const auto first = make("first", root);
        const auto second = make("second", root);
        first->Hook = [&](const std::string& what) {
            if (what != moment)
                return;
            // Adds to the tree and destroys it at once, while the engine is still in the midst of
            // calling its components.
            make("added", root);
            root->DestroyNow();
        };
        root->SetActive(true);
        Step();
        // For "disable" and "destroy" nothing has happened so far, since the hook needs a
        // destruction to set it off.
        if (first)
            first->Owner()->DestroyNow();
        Step();

        EXPECT_FALSE(second) << moment;
        // The same count as before means that the added objects went with the tree.
        EXPECT_EQ(Object::LiveCount(), before) << moment;
        const std::string all = take();
        // Equal first and last positions mean at most one destroy. The next check rules out none
        // at all, where both would be npos.
        EXPECT_EQ(all.find("first.destroy"), all.rfind("first.destroy")) << moment;
        EXPECT_NE(all.find("first.destroy"), all.npos) << moment;
    }
}

TEST_F(Scenes, OneComponentsExceptionLeavesTheFrameWhole)
{
    make("a")->Hook = [](const std::string& what) {
        if (what == "update")
            throw ArgumentError("bad");
    };
    make("b");
    take();
    Step();
    // After the throw, b still updates and a still gets its late update. A test's first frame has
    // no fixed step.
    EXPECT_EQ(take(), "a.start b.start a.update b.update a.late b.late ");
    EXPECT_EQ(TakeLogged("ArgumentError: bad"), 1);
}

TEST_F(Scenes, ACopyPointsIntoItselfAndWakesWithItsFields)
{
    const auto outside = SceneObject::Create("outside");
    const auto original = make("top");
    const auto child = make("child", original->Owner());
    original->Target = outside;
    original->Friends = {child, nullptr};
    child->Target = original->Owner();
    child->Number = 7;

    const Ref<Probe> copy = Instantiate(original, outside);
    const auto copiedChild = Scene::Find("outside/top/child")->GetComponent<Probe>();
    EXPECT_EQ(copy->Target, outside);
    // References within the copied tree lead to the copies, those to objects outside stay, and
    // empty ones remain empty.
    EXPECT_EQ(copy->Friends, (std::vector<Ref<Probe>>{copiedChild, nullptr}));
    EXPECT_EQ(copiedChild->Target, copy->Owner());
    EXPECT_EQ(copiedChild->Number, 7);
    // The copy lies below outside, so this would close a circle of parents.
    EXPECT_THROW(outside->SetParent(copy->Owner()), ArgumentError);
}

TEST_F(Scenes, RectanglesFollowTheirAnchors)
{
    const auto parent = SceneObject::Create("parent")->GetTransform();
    const auto bar = SceneObject::Create("bar", parent->Owner())->GetTransform();
    // Stretched along the parent's top edge, the bar is 200 - 10 - 30 = 160 wide and 50 high.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetOffsets({10, -50}, {-30, 0});
    parent->SetSize({200, 400});
    parent->SetLocalScale({2, 2, 0});

    EXPECT_EQ(bar->Size(), Vector2(160, 50));
    // Left is (-100 + 10) * 2 = -180 and bottom (200 - 50) * 2 = 300, measured from the parent's
    // centre.
    EXPECT_EQ(bar->WorldCorners()[0], Vector3(-180, 300, 0));
    // The parent's z scale of 0 cannot be divided by, and z comes back as 0.
    EXPECT_EQ(bar->InverseTransformPoint({-180, 300, 5}), Vector3(-80, -25, 0));

    parent->SetPivot({0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    // From the new pivot, the bar's centre is at (90, 375), doubled to (180, 750). A quarter turn
    // makes that (-750, 180).
    EXPECT_NEAR(glm::distance(bar->Position(), Vector3(-750, 180, 0)), 0, 1e-3);
    bar->Owner()->SetParent(nullptr, Keep::World);
    EXPECT_NEAR(glm::distance(bar->Position(), Vector3(-750, 180, 0)), 0, 1e-3);
    // Keeping the world placement moves the lost parent's scale into the bar itself.
    EXPECT_EQ(bar->LocalScale().x, 2);
}

} // namespace
} // namespace Veltra
