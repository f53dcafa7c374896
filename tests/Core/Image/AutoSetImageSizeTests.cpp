/*
 * Checks that an image takes a sprite loaded by name, is resized to fit it, and ends up showing
 * what was asked for last. A request goes either straight through the static extension or through
 * the component beside the image, and the parameterised tests run the same steps both ways.
 * Callbacks append to one shared string, so its text records which ran and in what order. Loads
 * finish while time runs, so a test must settle before it looks at a loaded sprite, and handle
 * counts show whether content was released.
 */
#include "Core/UI/Image/Com_AutoSetImageSize.h"

#include "Core/UI/Image/UIImageExtension.h"
#include "Engine/Content/ContentSystem.h"
#include "Support/EngineTest.h"
#include "Support/TestCanvas.h"
#include "Support/TestContent.h"

namespace Veltra::Core::UI {
namespace {

class AutoSetImageSizeTest : public EngineTest {
protected:
    // The "Icons/" prefix matches the default atlas path of request(), so a short name is enough
    // to find the sprite. The pointer is returned so that a test can compare the shown sprite by
    // identity.
    static std::shared_ptr<Sprite> addSprite(const std::string& name, int32_t width, int32_t height)
    {
        const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(width, height));
        TestContent::Add("Icons/" + name, sprite);
        return sprite;
    }

    /// `calls` gets the name for its callback and "!" for its failure callback.
    void request(bool isDirect, const std::string& name, const std::string& atlasPath = "Icons/{0}")
    {
        // The name is captured by value because the callback may run long after request() has
        // returned.
        const Action<> callback = [this, name] { calls += name; };
        const Action<> failCallback = [this] { calls += "!"; };
        if (isDirect)
            UIImageExtension::SetSpriteAsync(image, atlasPath, name, callback, failCallback);
        else
            loader->SetSpriteAsync(atlasPath, name, callback, failCallback);
    }

    static void settle() { RunFor(0.2f); }

    std::shared_ptr<Sprite> wide = addSprite("wide", 200, 100);
    std::shared_ptr<Sprite> tall = addSprite("tall", 10, 20);
    // Members are initialised in the order they are declared, so the image must stay above the
    // loader, which is added to the image's owner.
    Ref<Image> image = AddImage(MakeCanvas(), {0, 0, 1, 1});
    Ref<Com_AutoSetImageSize> loader = image->Owner()->AddComponent<Com_AutoSetImageSize>();
    std::string calls;
};

class EitherModeTest : public AutoSetImageSizeTest, public testing::WithParamInterface<bool> {
protected:
    void load(const std::string& name) { request(GetParam(), name); }
};

INSTANTIATE_TEST_SUITE_P(IsDirect, EitherModeTest, testing::Bool());

TEST_P(EitherModeTest, FitsTheLongerSideAndKeepsItsSpriteOnFailure)
{
    load("wide");
    settle();
    // The longer side becomes 100 and the other keeps the ratio: 200 by 100 is halved to 100 by
    // 50, while 10 by 20 grows five times to 50 by 100.
    EXPECT_EQ(image->GetTransform()->Size(), Vector2(100, 50));
    load("tall");
    settle();
    EXPECT_EQ(image->GetTransform()->Size(), Vector2(50, 100));
    // There is no settle() here: the callback for a sprite that is already shown runs inside the
    // call.
    load("tall");
    EXPECT_EQ(calls, "widetalltall") << "what is shown is not loaded again";

    TestContent::Add("Icons/text", std::make_shared<TextAsset>("no sprite"));
    // One name has no content and the other has content of the wrong type. Both run the normal
    // callback first and the failure callback after it, keep the old sprite and leave no handle
    // behind.
    for (const std::string name : {"absent", "text"}) {
        calls.clear();
        load(name);
        settle();
        EXPECT_EQ(calls, name + "!");
        EXPECT_EQ(image->GetSprite(), tall);
        EXPECT_EQ(ContentSystem::HandleCount("Icons/" + name), 0u);
    }
}

TEST_P(EitherModeTest, TheNewestRequestDecides)
{
    load("wide");
    settle();
    load("tall");
    // "wide" is already shown, so this request has nothing to load, yet it must still cancel the
    // pending "tall".
    load("wide");
    settle();
    EXPECT_EQ(image->GetSprite(), wide) << "asking for what is shown";

    const auto handedOver = addSprite("other", 4, 4);
    load("tall");
    // A sprite passed in directly also supersedes the pending load. After it "wide" must be loaded
    // anew, although it was the last sprite that was loaded by name.
    loader->SetSpriteAsync(handedOver);
    settle();
    EXPECT_EQ(image->GetSprite(), handedOver);
    load("wide");
    settle();
    EXPECT_EQ(image->GetSprite(), wide) << "no longer counts as shown";

    load("tall");
    // The negated parameter sends this request the other way, so both ways must share one notion
    // of which request is newest.
    request(!GetParam(), "other");
    settle();
    EXPECT_EQ(image->GetSprite(), handedOver) << "across modes";

    load("tall");
    loader->Clear();
    settle();
    EXPECT_EQ(image->GetSprite(), nullptr);
    // Being superseded or cleared is not a failure, so none of the dropped loads may have added a
    // "!".
    EXPECT_EQ(calls.find('!'), std::string::npos);
}

TEST_P(EitherModeTest, DestructionDuringALoadIsNoFailure)
{
    load("wide");
    image->Owner()->DestroyNow();
    RunFor(4);
    // A direct request still runs its callback after the image is gone, while one made through the
    // component stays silent. Either way the finished load gives its handle back.
    EXPECT_EQ(calls, GetParam() ? "wide" : "");
    EXPECT_EQ(Logged("", LogLevel::Error), 0);
    EXPECT_EQ(ContentSystem::HandleCount(), 0u);
}

TEST_F(AutoSetImageSizeTest, OverlappingDirectLoadsHoldOneHandle)
{
    // Five requests start before any has settled. Each runs its callback in order, but "absent"
    // adds no "!" because newer requests have replaced it, and of the handles just the one for the
    // last "tall" remains.
    for (const char* name : {"wide", "absent", "tall", "wide", "tall"})
        request(true, name);
    settle();
    EXPECT_EQ(calls, "wideabsenttallwidetall");
    EXPECT_EQ(image->GetSprite(), tall);
    EXPECT_EQ(ContentSystem::HandleCount(), 1u);

    request(true, "wide");
    settle();
    EXPECT_EQ(ContentSystem::HandleCount("Icons/tall"), 0u);
    loader->Clear();
    EXPECT_EQ(ContentSystem::HandleCount(), 0u);
    request(true, "wide");
    settle();
    // The handle of a direct load is tied to the component too, so destroying the component
    // releases it.
    loader->DestroyNow();
    EXPECT_EQ(ContentSystem::HandleCount(), 0u);
}

TEST_F(AutoSetImageSizeTest, BadRequestsFailAtOnce)
{
    request(true, "a", "");
    request(true, "");
    request(true, "b", "Icons/{1}");
    // The second "!" belongs to the empty name, whose callback adds nothing. No time has passed,
    // so these failures are reported inside the call.
    EXPECT_EQ(calls, "a!!b!");
    EXPECT_EQ(Logged("路径格式化失败(Direct), atlasPath: Icons/{1}, spriteName: b, SceneObject: Image, Error: "), 1);
    // Through the component a malformed path throws instead, and "c" is never added to the calls,
    // as the later comparison shows.
    EXPECT_THROW(request(false, "c", "Icons/{"), FormatError);

    // This destroys the image component but not its object, so the loader can still be called. The
    // direct request then runs neither callback, while the loader runs both, which adds "e!".
    image->DestroyNow();
    request(true, "d");
    request(false, "e");
    EXPECT_EQ(calls, "a!!b!e!");
    EXPECT_EQ(Logged("传入的Image为空"), 2);
    SceneObject::Create("Bare")->AddComponent<Com_AutoSetImageSize>();
    EXPECT_EQ(TakeLogged("请把【Com_AutoSetImageSize】组件挂载到【Image】组件上"), 1);
}

} // namespace
} // namespace Veltra::Core::UI
