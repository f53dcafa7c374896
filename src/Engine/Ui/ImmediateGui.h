#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Veltra {

/// How `ImmediateGui` sets a text. Texts start at the upper left, wrap, and may hold rich-text tags.
struct GuiStyle {
    /// In screen pixels.
    int32_t FontSize = 18;
    Color TextColor = Color::White();
};

/// The base of debugging overlays, which describe themselves anew in every frame and lie above everything else.
/// Areas are in screen pixels, measured from the screen's top-left corner downwards.
class ImmediateGui : public Component {
protected:
    /// Called late in each frame while enabled, and the only place for the calls below. What it does not draw again
    /// disappears.
    virtual void OnGui() = 0;

    /// Pointers pass through a label.
    void DrawLabel(const Rect& area, const std::string& text, const GuiStyle& style = {});

    /// A dark, translucent panel that stops pointers.
    void DrawBox(const Rect& area);

    /// True in the first pass after a click on it. Its object is named after `text`.
    bool DrawButton(const Rect& area, const std::string& text, const GuiStyle& style = {});

    /// The height that `DrawLabel` needs for `text` in an area of that width.
    float MeasureHeight(const std::string& text, float width, const GuiStyle& style = {});

    /// An override calls the base.
    void OnDisable() override;

private:
    struct Sheet;

    void OnLateUpdate() final;
    Sheet& sheet();
    void dropSheet();

    std::shared_ptr<Sheet> _sheet;
};

} // namespace Veltra
