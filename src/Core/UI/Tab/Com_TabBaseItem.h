#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core {

struct ITabItem {
    virtual ~ITabItem() = default;
    virtual void SetSelected(bool isSelected) = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual bool IsInteractable() const = 0;
};

/// One tab of a `Com_TabGroup`. Its object needs a `TouchTransition`, which is off while the tab is selected.
class Com_TabBaseItem : public Component, public ITabItem {
public:
    /// Whether a state plays the clip of its name, or shows one of three objects.
    enum class TabViewMode { Animation, SceneObject };
    VELTRA_NESTED_ENUM(TabViewMode, Animation, SceneObject)

    static constexpr const char* AnimNameLocked = "state_tab_locked";
    static constexpr const char* AnimNameSelected = "state_tab_selected";
    static constexpr const char* AnimNameUnselected = "state_tab_unselected";

    /// Gets the selection after every refresh, whether or not it changed.
    Action<bool> HandleSelectedChanged;

    bool IsSelected() const { return _isSelected; }
    TabViewMode ViewMode() const { return m_ViewMode; }
    bool IsInteractable() const final { return _isInteractable && CustomInteractable(); }

    /// Also switches to showing objects.
    void BindStateObjects(Ref<SceneObject> objSelected, Ref<SceneObject> objUnselected, Ref<SceneObject> objLocked,
                          Ref<SceneObject> objRedDot);

    void SetSelected(bool isSelected) final;
    void SetInteractable(bool interactable) final;
    void SetRedDot(bool value) const;

protected:
    /// Lets a subclass lock the tab by its own rules.
    virtual bool CustomInteractable() const { return true; }

private:
    enum class TabViewState { Locked, Selected, Unselected };

    void refreshView();
    void apply(TabViewState state) const;

    TabViewMode m_ViewMode = TabViewMode::Animation;
    Ref<SceneObject> m_ObjSelected;
    Ref<SceneObject> m_ObjUnselected;
    Ref<SceneObject> m_ObjLocked;
    Ref<SceneObject> m_ObjRedDot;
    bool _isSelected = false;
    bool _isInteractable = true;
    std::optional<TabViewState> _currViewState;

    VELTRA_COMPONENT(Com_TabBaseItem, Component, m_ViewMode, m_ObjSelected, m_ObjUnselected, m_ObjLocked, m_ObjRedDot)
};

} // namespace Veltra::Core
