/*
 * Builds small UI scenes whose rectangles are given in pixels. `AddImage` places its object
 * through `AddRect`, so both follow the same layout rule.
 */
#include "Support/TestCanvas.h"

#include "Engine/Render/Screen.h"
#include "Engine/Ui/Raycaster.h"

namespace Veltra {

Ref<SceneObject> MakeCanvas(int32_t width, int32_t height)
{
    Screen::SetSize(width, height);
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<Raycaster>();
    return canvas;
}

Ref<SceneObject> AddRect(const Ref<SceneObject>& parent, const Rect& area, const std::string& name)
{
    const Ref<SceneObject> object = SceneObject::Create(name, parent);
    // With both anchors at the parent's lower left corner, the offsets are plain coordinates: an
    // area from (10, 20) to (30, 60) is 20 wide and 40 high.
    object->GetTransform()->SetAnchors({}, {});
    object->GetTransform()->SetOffsets(area.Min(), area.Max());
    return object;
}

Ref<Image> AddImage(const Ref<SceneObject>& parent, const Rect& area, Color color, const std::string& name)
{
    const Ref<Image> image = AddRect(parent, area, name)->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

} // namespace Veltra
