/*
 * Dresses a set of icons with one sprite or with copies of a scene object. Both fills begin with
 * `resetIcons`, which removes the copies of the previous fill, returns the icons to the positions
 * recorded at wake-up and activates the first `count`. `GetIcons` uses the same count later.
 */
#include "Core/UI/Widget/Com_ResourceFly.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Core/UI/Image/UIImageExtension.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(Com_ResourceFly)

void Com_ResourceFly::SetData(const std::string& resUrl, const std::string& resName, int32_t count)
{
    resetIcons(count);
    for (const Ref<Image>& icon : m_Icons) {
        // Undoes `SetDataWithNode`, which may have switched the images off in an earlier fill.
        icon->SetEnabled(true);
        UIImageExtension::SetSpriteAsync(icon, resUrl, resName);
    }
}

Com_ResourceFly& Com_ResourceFly::SetDataWithNode(const Ref<SceneObject>& srcNode, int32_t count)
{
    resetIcons(count);
    // A count above the number of icons uses them all: 8 with 5 icons makes 5 copies.
    for (int32_t i = 0; i < count && i < std::ssize(m_Icons); ++i) {
        // The copy hangs under the icon's object and so moves with it. It is activated because a
        // copy of an inactive source would stay hidden.
        m_SrcNodes.emplace_back(Instantiate(srcNode, m_Icons[i]->Owner()))->SetActive(true);
        m_Icons[i]->SetEnabled(false);
    }
    return *this;
}

std::vector<Ref<SceneObject>> Com_ResourceFly::GetIcons() const
{
    std::vector<Ref<SceneObject>> icons;
    for (int32_t i = 0; i < m_Count && i < std::ssize(m_Icons); ++i)
        icons.push_back(m_Icons[i]->Owner());
    return icons;
}

void Com_ResourceFly::OnWake()
{
    for (const Ref<Image>& icon : m_Icons)
        m_OriPositions.push_back(icon->GetTransform()->LocalPosition());
}

void Com_ResourceFly::destroyCopies()
{
    // The list is emptied before the copies go, so a later call cannot destroy them twice.
    for (const Ref<SceneObject>& copy : std::exchange(m_SrcNodes, {}))
        SceneObjectExtension::Destroy(copy);
}

void Com_ResourceFly::resetIcons(int32_t count)
{
    destroyCopies();
    m_Count = count;
    for (int32_t i = 0; i < std::ssize(m_Icons); ++i) {
        // Before the wake-up nothing is recorded, and nothing has moved.
        if (i < std::ssize(m_OriPositions))
            m_Icons[i]->GetTransform()->SetLocalPosition(m_OriPositions[i]);
        m_Icons[i]->Owner()->SetActive(i < count);
    }
}

} // namespace Veltra::Core
