#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"

namespace Veltra {

/// Gives the screen that size and makes an overlay canvas on it that pointers can hit, in which one unit is one pixel.
Ref<SceneObject> MakeCanvas(int32_t width = 200, int32_t height = 200);

/// A new last child over `area`, which is measured from the bottom-left corner of the parent's rectangle.
Ref<SceneObject> AddRect(const Ref<SceneObject>& parent, const Rect& area, const std::string& name = "Rect");

/// The same with an image of that colour on it.
Ref<Image> AddImage(const Ref<SceneObject>& parent, const Rect& area, Color color = Color::White(),
                    const std::string& name = "Image");

} // namespace Veltra
