/*
 * Derives one of three looks from the selection and the lock, and shows it as a clip or as one of
 * three objects. Each setter stores its flag and calls `refreshView`, which applies the look only
 * when it differs from the last one. The red dot is separate from these looks.
 */
#include "Core/UI/Tab/Com_TabBaseItem.h"

#include "Core/Animation/AnimationSystem.h"
#include "Core/Extension/SceneObjectExtension.h"
#include "Core/Touch/TouchTransition.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

using SceneObjectExtension::SetActive;

VELTRA_REGISTER(Com_TabBaseItem)

void Com_TabBaseItem::BindStateObjects(Ref<SceneObject> objSelected, Ref<SceneObject> objUnselected,
                                       Ref<SceneObject> objLocked, Ref<SceneObject> objRedDot)
{
    m_ViewMode = TabViewMode::SceneObject;
    m_ObjSelected = std::move(objSelected);
    m_ObjUnselected = std::move(objUnselected);
    m_ObjLocked = std::move(objLocked);
    m_ObjRedDot = std::move(objRedDot);
    // The new objects have shown no state yet.
    _currViewState.reset();
    refreshView();
}

void Com_TabBaseItem::SetSelected(bool isSelected)
{
    _isSelected = isSelected;
    refreshView();
    Owner()->GetComponent<TouchTransition>()->SetDisableTransition(isSelected);
}

void Com_TabBaseItem::SetInteractable(bool interactable)
{
    _isInteractable = interactable;
    refreshView();
}

void Com_TabBaseItem::SetRedDot(bool value) const
{
    SetActive(m_ObjRedDot, value);
}

void Com_TabBaseItem::refreshView()
{
    // A lock outranks the selection in the look, but the tab stays selected underneath.
    // `CustomInteractable` is asked only here and by callers, so a change in a subclass's rule
    // shows at the next refresh.
    const TabViewState state = !IsInteractable() ? TabViewState::Locked
                               : _isSelected     ? TabViewState::Selected
                                                 : TabViewState::Unselected;
    // An empty former state differs from each look, so the first refresh always applies one.
    // Later, an equal state doesn't start its clip again.
    if (std::exchange(_currViewState, state) != state)
        apply(state);
    HandleSelectedChanged.CallIfSet(_isSelected);
}

void Com_TabBaseItem::apply(TabViewState state) const
{
    if (m_ViewMode == TabViewMode::Animation) {
        // Indexed by the state's value, so the order must match `TabViewState`: Locked is 0,
        // Selected 1, Unselected 2.
        constexpr const char* clips[] = {AnimNameLocked, AnimNameSelected, AnimNameUnselected};
        AnimationSystem::Create(Owner()).WithAnimName(clips[static_cast<size_t>(state)]).Play();
        return;
    }
    SetActive(m_ObjLocked, state == TabViewState::Locked);
    SetActive(m_ObjSelected, state == TabViewState::Selected);
    SetActive(m_ObjUnselected, state == TabViewState::Unselected);
}

} // namespace Veltra::Core
