#pragma once

#include "Engine/Ui/Graphic.h"

namespace Veltra {

/// Rewrites the mesh of the graphic on its object after each rebuild. Enabled modifiers run in component order.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(MeshBuilder& mesh) = 0;

    /// The graphic on its object, or none.
    Ref<Graphic> GetGraphic() const;

protected:
    /// Each asks the graphic for a new mesh. An override calls the base.
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

private:
    void dirtyGraphic();
};

} // namespace Veltra
