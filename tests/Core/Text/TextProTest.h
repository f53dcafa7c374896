#pragma once

#include "Core/UI/Text/TextPro.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"
#include "Support/FixedWidthFont.h"
#include "Support/TestCanvas.h"

namespace Veltra::Core::UI {

class TextProTest : public EngineTest {
protected:
    /// A label from a template, over the screen's (0, 0) to (100, 100) and with its origin there. Its lines are 20 high
    /// and hold ten Latin or five Chinese characters. `fields` and `others` are JSON members for it and its object.
    Ref<TextPro> makeLabel(const std::string& fields = "", const std::string& others = "")
    {
        const std::string path = "Label" + std::to_string(_templates++);
        AddResource(
            path + ".template.json",
            R"({"anchor": [0, 0], "pivot": [0, 0], "size": [100, 100], "components": {"TextPro": {"m_FontSize": 20)" +
                (fields.empty() ? "" : ", " + fields) + "}" + (others.empty() ? "" : ", " + others) + "}}");
        const auto loaded = Resources::Load<Template>(path);
        loaded->Root()->GetComponent<TextPro>()->SetFont(font);
        return loaded->Instantiate(canvas)->GetComponent<TextPro>();
    }

    static std::span<const Vertex> meshOf(const Ref<TextPro>& label, std::string text)
    {
        label->SetText(std::move(text));
        label->SetVerticesDirty();
        Step();
        return label->Mesh().Vertices();
    }

    static constexpr const char* Links = R"("m_RichTextLinkExtend": {"m_UseRichTextLink": true})";
    static constexpr const char* InlineImages = R"("m_InlineImageExtend": {"m_UseInlineImage": true})";

    Ref<SceneObject> canvas = MakeCanvas(200, 200);
    std::shared_ptr<Font> font = FixedWidthFont();

private:
    int _templates = 0;
};

} // namespace Veltra::Core::UI
