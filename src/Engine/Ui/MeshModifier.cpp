/*
 * Asks the graphic on the same object for new vertices when a modifier is enabled, disabled or has
 * its fields changed.
 */
#include "Engine/Ui/MeshModifier.h"

#include "Engine/Scene/SceneObject.h"

namespace Veltra {

Ref<Graphic> MeshModifier::GetGraphic() const
{
    return Owner()->GetComponent<Graphic>();
}

void MeshModifier::OnEnable()
{
    dirtyGraphic();
}

void MeshModifier::OnDisable()
{
    dirtyGraphic();
}

void MeshModifier::OnFieldsChanged()
{
    dirtyGraphic();
}

void MeshModifier::dirtyGraphic()
{
    // Without a graphic nothing happens.
    if (const Ref<Graphic> graphic = GetGraphic())
        graphic->SetVerticesDirty();
}

} // namespace Veltra
