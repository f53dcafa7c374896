#include "Core/UI/Text/TextProRichTextLinkHandler.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Utf.h"
#include "Support/Pointer.h"
#include "TextProTest.h"

namespace Veltra::Core::UI {
namespace {

using LineHeadTest = TextProTest;

TEST_F(LineHeadTest, PunctuationTakesTheCharacterBeforeItToTheNextLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五。", "一二三四\n五。"},
        {"一二三四」。", "一二三\n四」。"},
        {"一二三四五，六七八。", "一二三四\n五，六七\n八。"},
        {"一二三四五六。", "一二三四五六。"},
        {"一！！！！！", "一！！！！！"},
        {"一二\n。", "一二\n。"},
        {"一二三四五。<", "一二三四五。<"},
    };
    const auto label = makeLabel();
    for (const auto& [text, processed] : cases)
        EXPECT_EQ(TextCJKLineBreakExtend::Process(text, label->LayoutSettings()), processed);

    label->SetText("一二三四五，六七八。");
    EXPECT_EQ(label->PreferredHeight(), 3 * 20);

    meshOf(label, "一二三四五。");
    EXPECT_EQ(label->Layout().Lines()[0].Width, 80);
    EXPECT_EQ(label->Text(), "一二三四五。");
    label->SetHorizontalOverflow(HorizontalFit::Overflow);
    EXPECT_EQ(meshOf(label, "一二三四五。").size(), 6u * 4);
}

TEST(LinkMarkUp, IndicesCountVisibleCharacters)
{
    const struct {
        const char *text, *shown, *links;
    } cases[] = {
        {"<link id=\"a\">Go</link>!", "Go!", "a0-2"},
        {"<b>读</b><link id='a'>协议</link>和<LINK\n ID='b\"><color=red>x\ny</color></Link>",
         "<b>读</b>协议和<color=red>x\ny</color>", "a1-3b4-7"},
        {"<> 1 < 2 <link id='a'></link>", "<> 1 < 2 ", "a9-9"},
        {"<link id='a'><link id='b'>x</link></link>", "<link id='b'>x</link>", "a0-1"},
        {"<link id='<link id='b'>x</link>", "<link id='x", "b10-11"},
        {"<link id=''>x</link><linkid='a'>x</link><link id='a'>x",
         "<link id=''>x</link><linkid='a'>x</link><link id='a'>x", ""},
    };
    for (const auto& c : cases) {
        const LinkedText parsed = ParseLinks(c.text);
        std::string links;
        for (const LinkInfo& link : parsed.Links)
            links += Format("{0}{1}-{2}", link.id, link.startIndex, link.endIndex);
        EXPECT_EQ(parsed.Text, c.shown);
        EXPECT_EQ(links, c.links) << c.text;
    }
}

class LinkTest : public TextProTest {
protected:
    std::string press(const Ref<TextPro>& target, Vector2 point)
    {
        std::string pressed;
        const Action<const std::string&> listener = [&](const std::string& id) { pressed += id; };
        target->RichTextLinkExtend().OnLinkClick.Add(listener);
        Pointer::Press(point);
        target->RichTextLinkExtend().OnLinkClick.Remove(listener);
        Pointer::Release();
        return pressed;
    }

    Rect boundsOf(size_t link) const { return label->RichTextLinkExtend().GetLinkInfos()[link].bounds; }

    Ref<TextPro> label = makeLabel(std::string(Links) + R"(, "m_RaycastTarget": false)");
};

TEST_F(LinkTest, PressesHitLinksWhereverTheLabelHasMoved)
{
    meshOf(label, "ab<link id='x'><b>cd</b></link>\n<link id='y'>一</link>");
    EXPECT_EQ(boundsOf(0), (Rect{20, 80, 20, 20}));
    EXPECT_EQ(press(label, {25, 90}) + press(label, {10, 70}) + press(label, {10, 90}), "xy");

    label->GetTransform()->SetAnchoredPosition({100, 100});
    EXPECT_EQ(press(label, {125, 190}), "x");
    label->RichTextLinkExtend().SetUseRichTextLink(false);
    EXPECT_EQ(press(label, {125, 190}), "");
}

TEST_F(LinkTest, PressesHitLinksThroughACamera)
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    canvas->GetComponent<Canvas>()->SetMode(CanvasMode::Camera);
    canvas->GetComponent<Canvas>()->SetWorldCamera(camera);
    meshOf(label, "ab<link id='x'>cd</link>");
    EXPECT_EQ(press(label, {25, 90}) + press(label, {45, 90}), "x");
}

TEST_F(LinkTest, InsertedLineFeedsDoNotShiftTheBounds)
{
    meshOf(label, "一二三<link id='a'>四</link><link id='b'>五</link>，<link id='c'>六七</link>");
    EXPECT_EQ(boundsOf(0), (Rect{60, 80, 20, 20}));
    EXPECT_EQ(boundsOf(1), (Rect{0, 60, 20, 20}));
    EXPECT_EQ(boundsOf(2), (Rect{40, 60, 40, 20}));
}

TEST_F(LinkTest, ATruncatedLinkHasNoBounds)
{
    meshOf(label, "\n\n\n\n<link id='a'>一二三四五六</link>");
    EXPECT_EQ(boundsOf(0), Rect{});
}

TEST_F(LinkTest, ACopyAnswersPressesItself)
{
    label->SetText("<link id='a'>Go</link>");
    const Ref<TextPro> copy = Instantiate(label, canvas);
    Step();
    EXPECT_EQ(copy->Owner()->GetComponents<TextProRichTextLinkHandler>().size(), 1u);
    EXPECT_EQ(press(copy, {5, 90}), "a");
}

TEST_F(LinkTest, AHundredThousandCharactersOfBrokenMarkUpAreLaidOut)
{
    const auto withImages = makeLabel(InlineImages);
    label->SetVerticalOverflow(VerticalFit::Overflow);
    for (const char* piece : {"<", "<link id='a'>", "<link id=\"<link  ", "<link id='a'>x</link><",
                              "<img=", "<img=a b=c ", "<b><size=9><color=", "\xFF</i>", "一二三四五，", "！"}) {
        std::string text;
        for (size_t count = 0; count < 100'000; count += Utf::CodePointCount(piece))
            text += piece;
        withImages->SetText(text);
        EXPECT_FALSE(meshOf(label, text).empty()) << piece;
    }
}

} // namespace
} // namespace Veltra::Core::UI
