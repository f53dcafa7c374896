/*
 * Picks the cameras that a mesh is drawn for, and refills that mesh from its subclass on each draw
 * before handing it to the draw list.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/ScreenSpace.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"

namespace Veltra {

VELTRA_REGISTER(Renderer)

bool Renderer::IsDrawnBy(const Camera* camera) const
{
    // Beneath a canvas the layer is not asked. A canvas without a world camera matches the null
    // camera.
    if (const Ref<Canvas> canvas = Canvas::Of(*Owner()))
        return canvas->WorldCamera().Get() == camera;
    return camera && camera->Sees(*Owner());
}

void Renderer::Draw(DrawList& list)
{
    _mesh.Clear();
    OnPopulateMesh(_mesh);
    list.Add(_mesh, *GetTransform(),
             {.MainTexture = MainTexture(),
              .Surface = (m_Material ? m_Material : Material::Default()).get(),
              .Clip = ScreenSpace::ViewArea(list.View())});
}

} // namespace Veltra
