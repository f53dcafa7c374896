#pragma once

#include "Core/Window/WindowBehaviour.h"
#include "Engine/Async/CompletionSource.h"

#include <vector>

namespace Veltra {
class CanvasGroup;
class InputField;
class Toggle;
} // namespace Veltra

namespace Veltra::Core {

class MaskClickHandler;

/// The base of every window. `WindowMgr` makes it, pairs it with a copy of its template and drives its hooks; its
/// name is its class's simple name.
///
/// The template's root carries a `WindowBindComponent`, usually a subclass that holds the widgets. It may have the
/// children "UIContent" and, with a canvas group, "UIMask", the window's own dimming mask.
///
///     class UI_Shop : public WindowBase {
///         void OnAwake() override
///         {
///             _view = GetSceneObject()->GetComponent<ShopBindComponent>();
///             _view->InitComponent(*this);
///         }
///     };
class WindowBase : public WindowBehaviour {
public:
    /// A subclass hides this with its own.
    static WindowOptionsAttribute DeclareOptions() { return {}; }

    bool isDestroyed() const { return _isDestroyed; }

    /// Set after its first show, or after a preload.
    bool HasFinishCreate() const { return _hasFinishCreate; }
    const std::string& LoadAddress() const { return _loadAddress; }

    const std::string& SortingLayerName() const;
    int32_t SortingOrderBase() const { return _sortingOrderBase; }
    bool IsChildrenSortingOrderDirty() const { return _isChildrenSortingOrderDirty; }

    /// Looks once a frame, from the next frame on.
    Task<> WaitForFinishCreate();

    /// Answers the context of the close; for a window that is already destroyed, one whose source is the window.
    Task<WindowContext> WaitForDestroy();

    /// Each replaces all of the control's listeners, and is undone when the window is destroyed.
    void AddToggleClickListener(const Ref<Toggle>& toggle, Action<bool, Ref<Toggle>> action);
    void AddInputFieldClickListener(const Ref<InputField>& input, Action<const std::string&> onChangedAction,
                                    Action<const std::string&> onEndEditAction);

    /// Moves the canvases and renderers under the root with the window: each keeps the distance from the window's
    /// order that it was first seen with.
    void UpdateChildrenSortingOrder();
    /// The same, late in the frame.
    void MarkChildrenSortingOrderDirty() { _isChildrenSortingOrderDirty = true; }

    /// Closes this window; a later window of the same class is left alone.
    void CloseWindow(WindowContext ctx = {}, Action<> callback = nullptr);

protected:
    /// The parameter's data; `T`'s default when there is none. Throws `InvalidCastError` for another type.
    template <class T>
    T GetData() const
    {
        return Parameter()->Data.IsNone() ? T() : Parameter()->Data.template Get<T>();
    }

    /// Where the template is loaded from; none means the window's name. `parameter` is null in a preload.
    virtual std::optional<std::string> OnResolveLoadAddress(const std::shared_ptr<WindowParameter>& parameter);

    Action<> closedCallback;
    /// The root's child "UIContent", from the awake step on.
    Ref<SceneObject> mUIContent;

private:
    friend class WindowMgr;
    friend class WindowBindComponent;

    const std::string& DoResolveLoadAddress(const std::shared_ptr<WindowParameter>& parameter);
    void BindObj(const Ref<SceneObject>& obj, const std::string& name);
    void SetVisible(bool isVisible);
    void SetParameter(std::shared_ptr<WindowParameter> parameter);
    Task<> DoLoad();
    void DoAwake();
    void DoOpened();
    void DoShow(WindowState state);
    void DoHide(WindowState state);
    void DoRefresh() { OnRefresh(); }
    void DoPresent(const WindowContext& ctx) { OnPresent(ctx); }
    void DoRepresent(const WindowContext& ctx) { OnRepresent(ctx); }
    void DoCovered(const WindowContext& ctx) { OnCovered(ctx); }
    void DoMaskClick();
    void SetSortingOrder(int32_t sortingOrder);
    void SetClosingFlag(bool value) { _isClosing = value; }
    void PlayCloseSound() const;
    void DoDestroy(const WindowContext& ctx);
    void DoFinishCreate() { _hasFinishCreate = true; }
    void DoUpdate() { OnUpdate(); }
    void DoLateUpdate() { OnLateUpdate(); }

    bool hasBegunToClose() const { return _state == WindowState::Closing || _state == WindowState::Closed; }
    void enter(WindowState state);
    void initBaseComponents();
    void removeControlListeners();

    Action<> openCallback;
    Ref<CanvasGroup> _ownMask;
    Ref<MaskClickHandler> _ownMaskClick;
    std::vector<Ref<Toggle>> _toggles;
    std::vector<Ref<InputField>> _inputFields;
    std::optional<CompletionSource<WindowContext>> _destroyed;
    std::string _loadAddress;
    int32_t _sortingOrderBase = 0;
    bool _isDestroyed = false;
    bool _hasFinishCreate = false;
    bool _isChildrenSortingOrderDirty = false;
};

} // namespace Veltra::Core
