#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"

namespace Veltra::Core {

/// A set of icons, laid out in a template, to hand to a fly effect. Each fill puts them back where the template had
/// them and shows the first `count`.
class Com_ResourceFly : public Component {
public:
    /// Each icon loads the sprite as `UIImageExtension::SetSpriteAsync` does.
    void SetData(const std::string& resUrl, const std::string& resName, int32_t count);

    /// Each icon shows a copy of `srcNode` in place of its own image.
    Com_ResourceFly& SetDataWithNode(const Ref<SceneObject>& srcNode, int32_t count);

    /// Those that the last fill used.
    std::vector<Ref<SceneObject>> GetIcons() const;

protected:
    void OnWake() override;
    void OnDestroy() override { destroyCopies(); }

private:
    void destroyCopies();
    void resetIcons(int32_t count);

    std::vector<Ref<Image>> m_Icons;
    int32_t m_Count = 0;
    std::vector<Ref<SceneObject>> m_SrcNodes;
    std::vector<Vector3> m_OriPositions;

    VELTRA_COMPONENT(Com_ResourceFly, Component, m_Icons)
};

} // namespace Veltra::Core
