#include "Engine/Base/Format.h"
#include "Engine/Host/Application.h"
#include "Engine/Render/ScreenSpace.h"
#include "Support/Pointer.h"
#include "TextProTest.h"

namespace Veltra::Core::UI {
namespace {

TEST(InlineImageMarkUp, SplitsAtWellFormedTags)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a<img=coin/>b", "a[coin 30 0 ]b"},
        {"<IMG=金 size=40  anim=10 click=shop.gem other=1 /><img=x/>", "[金 40 10 shop.gem][x 30 0 ]"},
        {"<img=a size=0 anim=1.5 SIZE=9/>", "[a 30 0 ]"},
        {"<img=a size=-1/><img=/><img=a><img=a b/>", "<img=a size=-1/><img=/><img=a><img=a b/>"},
        {"<img=a <img=b/>", "<img=a [b 30 0 ]"},
    };
    for (const auto& [text, expected] : cases) {
        const InlineContent content = ParseInlineImages(text, 30);
        std::string tokens;
        for (const SegmentToken& token : content.Tokens) {
            tokens += token.Text;
            if (token.IsImage) {
                const InlineImageElement& image = content.Elements[token.ImageIndex];
                tokens += Format("[{0} {1} {2} {3}]", image.SpriteName, image.Size, image.AnimFps, image.ClickId);
            }
        }
        EXPECT_EQ(tokens, expected);
    }
}

class InlineImageTest : public TextProTest {
protected:
    InlineImageTest()
    {
        for (const char* name : {"coin", "coin_0", "coin_1", "coin_2", "wide", "wide_0"})
            atlas->Add(name, std::make_shared<Sprite>(std::make_shared<Texture>(name[0] == 'w' ? 16 : 8, 8)));
        // So flat that its width over its height is past any float.
        atlas->Add("flat", std::make_shared<Sprite>(std::make_shared<Texture>(8, 8), Rect{0, 0, 8, 1e-40f}));
        label->InlineImageExtend().SetSpriteAtlas(atlas);
    }

    /// The children that show, images first: "text(x y width height)".
    static std::string shownBy(const Ref<TextPro>& target)
    {
        std::string shown;
        const auto add = [&](const std::string& text, const Component& child) {
            const Rect area = ScreenSpace::BoundsOf(*child.GetTransform(), nullptr);
            shown += Format("{0}({1} {2} {3} {4})", text, area.x, area.y, area.width, area.height);
        };
        for (const Ref<Image>& image : target->Owner()->GetComponentsInChildren<Image>())
            add("#", *image);
        for (const Ref<Label>& text : target->Owner()->GetComponentsInChildren<Label>())
            if (text != target)
                add(text->Text(), *text);
        return shown;
    }

    Ref<Image> firstImage() const { return label->Owner()->Find("InlineImg_0")->GetComponent<Image>(); }

    std::shared_ptr<SpriteAtlas> atlas = std::make_shared<SpriteAtlas>();
    Ref<TextPro> label = makeLabel(std::string(InlineImages) + ", " + Links);
};

TEST_F(InlineImageTest, PiecesFlowIntoLines)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ab<img=wide size=30/><b>c</b>", "#(20 70 60 30)ab(0 70 20 30)<b>c</b>(80 70 10 30)"},
        {"0123456789abc", "0123456789abc(0 80 130 20)"},
        {"<img=coin/>0123456789abc", "#(0 80 20 20)01234567(20 80 80 20)89abc(0 60 50 20)"},
        {"a<img=wide size=60/>", "#(0 30 100 50)a(0 80 10 20)"},
        {"<img=absent/>a\n\n1<2", "a(20 80 10 20)1<2(0 40 30 20)"},
        {"<img=flat size=30/>a", "#(0 70 30 30)a(30 70 10 30)"},
        {"<link id='a'>x</link>", "<link id='a'>x</link>(0 80 10 20)"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_TRUE(meshOf(label, text).empty());
        EXPECT_EQ(shownBy(label), shown);
    }
    EXPECT_EQ(label->Owner()->ChildCount(), 3u) << "children are reused";
}

TEST_F(InlineImageTest, AlignmentLaysOutAgainButColourOnlyFades)
{
    label->SetText("a<img=coin/>\n");
    label->SetAlignment(TextAnchor::LowerRight);
    Step();
    EXPECT_EQ(shownBy(label), "#(80 0 20 20)a(70 0 10 20)");

    label->SetColor({1, 0, 0, 0.5f});
    Step();
    EXPECT_EQ(firstImage()->Tint().a, 0.5f);
    EXPECT_EQ(label->Owner()->Find("InlineTxt_0")->GetComponent<Label>()->GetColor(), Color::White());
}

TEST_F(InlineImageTest, AnimationsStartWithTheSecondFrameAndEndWithTheirText)
{
    label->SetText("<img=coin anim=10/>");
    RunFor(0.05f);
    for (const char* frame : {"coin", "coin_1", "coin_2", "coin_0"}) {
        EXPECT_EQ(firstImage()->GetSprite(), atlas->GetSprite(frame)) << frame;
        RunFor(0.1f);
    }
    label->SetText("<img=wide anim=10/>");
    RunFor(0.5f);
    EXPECT_EQ(firstImage()->GetSprite(), atlas->GetSprite("wide"));
}

TEST_F(InlineImageTest, PressesReachImagesWithAnIdentifierAlsoOnACopy)
{
    label->SetText("<img=coin/><img=coin click=shop/>");
    const Ref<TextPro> copy = Instantiate(label, canvas);
    std::string pressed;
    copy->InlineImageExtend().OnImageClick.Add([&](const std::string& id) {
        copy->SetText("done");
        pressed += id;
    });
    Pointer::Tap({10, 90});
    EXPECT_EQ(pressed, "");
    Pointer::Press({30, 90});
    EXPECT_EQ(pressed, "shop");
    EXPECT_EQ(shownBy(copy), "done(0 80 40 20)");

    copy->DestroyNow();
    Step();
    EXPECT_EQ(canvas->Child(1)->ChildCount(), 0u);
}

TEST_F(InlineImageTest, OutsidePlayModeOnlyThePreviewShowsImages)
{
    Application::SetEditorState(true, false);
    label->SetText("<img=coin/>");
    EXPECT_EQ(label->Text() + shownBy(label), "<img=coin/>");
    label->PreviewInlineImageInEditor();
    EXPECT_EQ(label->Text() + shownBy(label), "#(0 80 20 20)");
    label->StopInlineImagePreviewInEditor();
    EXPECT_EQ(shownBy(label), "");
}

} // namespace
} // namespace Veltra::Core::UI
