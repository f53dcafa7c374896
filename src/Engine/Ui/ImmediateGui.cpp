/*
 * Turns immediate-mode draw calls into lasting scene objects. Each late update runs `OnGui`, whose
 * draw calls take widgets from one pool per kind in call order, place them under a shared root and
 * write their content. The end of the pass destroys the widgets that were not asked for again and
 * rewinds the counters. The pools belong to a sheet, which the first call that needs it creates
 * and which goes when the overlay is disabled.
 */
#include "Engine/Ui/ImmediateGui.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Raycaster.h"

#include <limits>

namespace Veltra {
namespace {

constexpr Color BoxColor{0.08f, 0.08f, 0.1f, 0.92f};
constexpr Color ButtonColor{0.27f, 0.29f, 0.35f, 1};

/// A button that keeps a click until it is asked for.
struct GuiButton : Button {
    bool WasClicked = false;

    void OnPointerClick(const PointerEvent&) override { WasClicked = true; }
};

void addLabel(const Ref<SceneObject>& object)
{
    const Ref<Label> label = object->AddComponent<Label>();
    label->SetRaycastTarget(false);
    label->SetVerticalOverflow(VerticalFit::Overflow);
}

void addBox(const Ref<SceneObject>& object)
{
    object->AddComponent<Image>()->SetColor(BoxColor);
}

// The caption lets pointers through, so a press on the text lands on the button's own image behind
// it.
void addButton(const Ref<SceneObject>& object)
{
    object->AddComponent<Image>()->SetColor(ButtonColor);
    object->AddComponent<GuiButton>();

    const Ref<SceneObject> caption = SceneObject::Create("Caption", object);
    caption->GetTransform()->Stretch();
    addLabel(caption);
    caption->GetComponent<Label>()->SetAlignment(TextAnchor::MiddleCenter);
}

// Needs a label on the widget or below it: a label widget and the ruler carry their own, a button
// has it on its caption.
Label& write(const SceneObject& widget, const std::string& text, const GuiStyle& style)
{
    Label& label = *widget.GetComponentInChildren<Label>();
    label.SetText(text);
    label.SetFontSize(style.FontSize);
    label.SetColor(style.TextColor);
    return label;
}

/// The objects of one kind. The n-th call of a pass gets the same object as in the pass before, so a still overlay
/// rebuilds nothing and a press lasts until its release.
struct WidgetPool {
    const char* Name;
    void (*Equip)(const Ref<SceneObject>&);
    std::vector<Ref<SceneObject>> Widgets;
    // How many widgets this pass has taken, and so the index of the next one.
    size_t Used = 0;

    // The returned reference survives growth of the vector, which holds references to the objects
    // and not the objects themselves.
    SceneObject& Next(const Ref<SceneObject>& parent)
    {
        if (Used == Widgets.size()) {
            const Ref<SceneObject> widget = SceneObject::Create(Name, parent);
            widget->GetTransform()->SetAnchors({0, 1}, {0, 1});
            widget->GetTransform()->SetPivot({0, 1});
            Equip(widget);
            Widgets.push_back(widget);
        }
        return *Widgets[Used++];
    }

    void EndPass()
    {
        // With five widgets and three used, the last two go.
        for (; Widgets.size() > Used; Widgets.pop_back())
            Widgets.back()->DestroyNow();
        Used = 0;
    }
};

} // namespace

/// The ordinary canvas behind an overlay. It stands apart from the overlay's object, so no scaler or group reaches it.
struct ImmediateGui::Sheet {
    Ref<SceneObject> Root = SceneObject::Create("---[Gui]---");
    Ref<SceneObject> Ruler = SceneObject::Create("Ruler", Root);
    WidgetPool Labels{"Label", addLabel};
    WidgetPool Boxes{"Box", addBox};
    WidgetPool Buttons{"Button", addButton};
    // The sibling index for the next widget, counted across all three pools.
    size_t Placed = 0;

    Sheet()
    {
        Root->KeepAcrossScenes();
        const Ref<Canvas> canvas = Root->AddComponent<Canvas>();
        canvas->SetSortingLayerName("Top");
        canvas->SetSortingOrder(std::numeric_limits<int32_t>::max());
        Root->AddComponent<Raycaster>();

        Ruler->SetActive(false);
        addLabel(Ruler);
    }

    SceneObject& Place(WidgetPool& pool, const Rect& area)
    {
        SceneObject& widget = pool.Next(Root);
        // Siblings follow the order of the calls, whatever pool they come from, so a later widget
        // lies above an earlier one. The inactive ruler is pushed behind them. The check leaves
        // the hierarchy of a still overlay untouched.
        if (Root->Child(Placed) != &widget)
            widget.SetSiblingIndex(Placed);
        ++Placed;
        // Areas count y downwards but anchored positions count it upwards, so an area at y = 30 is
        // placed at -30 from the upper left anchor.
        widget.GetTransform()->SetAnchoredPosition({area.x, -area.y});
        widget.GetTransform()->SetSizeDelta(area.Size());
        return widget;
    }

    void EndPass()
    {
        for (WidgetPool* pool : {&Labels, &Boxes, &Buttons})
            pool->EndPass();
        Placed = 0;
    }
};

void ImmediateGui::DrawLabel(const Rect& area, const std::string& text, const GuiStyle& style)
{
    write(sheet().Place(sheet().Labels, area), text, style);
}

void ImmediateGui::DrawBox(const Rect& area)
{
    sheet().Place(sheet().Boxes, area);
}

bool ImmediateGui::DrawButton(const Rect& area, const std::string& text, const GuiStyle& style)
{
    SceneObject& widget = sheet().Place(sheet().Buttons, area);
    widget.SetName(text);
    write(widget, text, style);
    // Reading the click also clears it, so one click gives true in a single pass.
    return std::exchange(widget.GetComponent<GuiButton>()->WasClicked, false);
}

float ImmediateGui::MeasureHeight(const std::string& text, float width, const GuiStyle& style)
{
    // The height can be 0, since only the width decides where the text wraps.
    sheet().Ruler->GetTransform()->SetSizeDelta({width, 0});
    return write(*sheet().Ruler, text, style).PreferredHeight();
}

void ImmediateGui::OnDisable()
{
    dropSheet();
}

void ImmediateGui::OnLateUpdate()
{
    RunGuarded([this] { OnGui(); });

    // An overlay may close itself in the middle of a pass and go on drawing.
    if (!IsActiveAndEnabled())
        dropSheet();
    else if (_sheet)
        _sheet->EndPass();
}

ImmediateGui::Sheet& ImmediateGui::sheet()
{
    // A sheet whose root has been destroyed from elsewhere is replaced as well.
    if (!_sheet || !_sheet->Root)
        _sheet = std::make_shared<Sheet>();
    return *_sheet;
}

void ImmediateGui::dropSheet()
{
    if (const auto dropped = std::exchange(_sheet, nullptr); dropped && dropped->Root)
        dropped->Root->DestroyNow();
}

} // namespace Veltra
