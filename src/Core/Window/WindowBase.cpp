#include "Core/Window/WindowBase.h"

#include "Core/Extension/SceneObjectExtension.h"
#include "Core/Window/MaskClickHandler.h"
#include "Core/Window/Setting/WindowSetting.h"
#include "Core/Window/WindowBindComponent.h"
#include "Core/Window/WindowChildSorting.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Async/Wait.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Raycaster.h"
#include "Engine/Ui/Toggle.h"

namespace Veltra::Core {
namespace {

using SceneObjectExtension::GetOrAddComponent;

/// What is hidden stays active, so it is also moved out of every camera's reach.
constexpr float HiddenDepth = 10'000'000;

void showGroup(CanvasGroup& group, bool isShown)
{
    group.SetAlpha(isShown ? 1 : 0);
    group.SetBlocksRaycasts(isShown);
    group.GetTransform()->SetLocalPosition({0, 0, isShown ? 0 : HiddenDepth});
}

template <class T>
void remember(std::vector<Ref<T>>& controls, const Ref<T>& control)
{
    if (std::ranges::find(controls, control) == controls.end())
        controls.push_back(control);
}

} // namespace

const std::string& WindowBase::SortingLayerName() const
{
    static const std::string fallback = "UI";
    return Options && !Options->SortingLayerName.empty() ? Options->SortingLayerName : fallback;
}

Task<> WindowBase::WaitForFinishCreate()
{
    do
        co_await NextFrame();
    while (!_hasFinishCreate);
}

Task<WindowContext> WindowBase::WaitForDestroy()
{
    if (_isDestroyed)
        return Task<WindowContext>::Completed(WindowContext{shared_from_this()});
    if (!_destroyed)
        _destroyed.emplace();
    return _destroyed->GetTask();
}

void WindowBase::AddToggleClickListener(const Ref<Toggle>& toggle, Action<bool, Ref<Toggle>> action)
{
    if (!toggle)
        return;
    remember(_toggles, toggle);
    toggle->OnValueChanged.Clear();
    toggle->OnValueChanged.Add([toggle, action = std::move(action)](bool isOn) { action.CallIfSet(isOn, toggle); });
}

void WindowBase::AddInputFieldClickListener(const Ref<InputField>& input, Action<const std::string&> onChangedAction,
                                            Action<const std::string&> onEndEditAction)
{
    if (!input)
        return;
    remember(_inputFields, input);
    input->OnEndEdit.Clear();
    input->OnValueChanged.Clear();
    input->OnEndEdit.Add(std::move(onEndEditAction));
    input->OnValueChanged.Add(std::move(onChangedAction));
}

void WindowBase::UpdateChildrenSortingOrder()
{
    OnUpdateChildrenSortingOrder();
    if (_root)
        SortWindowChildren(_root, SortingLayerName(), _sortingOrderBase);
    _isChildrenSortingOrderDirty = false;
}

void WindowBase::CloseWindow(WindowContext ctx, Action<> callback)
{
    if (!hasBegunToClose())
        WindowMgr::I().CloseWindow(_name, std::move(ctx), std::move(callback));
}

std::optional<std::string> WindowBase::OnResolveLoadAddress(const std::shared_ptr<WindowParameter>&)
{
    const WindowSetting& setting = WindowSetting::Required();
    if (setting.IsResourceWindow(_name))
        return _name;
    const std::string address = setting.GetAddressFromABBundle(_name);
    return address.empty() ? _name : address;
}

const std::string& WindowBase::DoResolveLoadAddress(const std::shared_ptr<WindowParameter>& parameter)
{
    return _loadAddress = OnResolveLoadAddress(parameter).value_or(_name);
}

void WindowBase::BindObj(const Ref<SceneObject>& obj, const std::string& name)
{
    _name = name;
    _root = obj;
    obj->SetAsLastSibling();
    obj->SetName(name);

    const auto binding = obj->GetComponent<WindowBindComponent>();
    if (!binding)
        throw InvalidOperationError("The template of " + name + " has no WindowBindComponent on its root.");
    binding->_window = std::static_pointer_cast<WindowBase>(shared_from_this());

    _canvas = GetOrAddComponent<Canvas>(obj);
    _canvas->SetOverrideSorting(true);
    GetOrAddComponent<Raycaster>(obj);
}

void WindowBase::SetVisible(bool isVisible)
{
    _isVisible = isVisible;
    if (!_root)
        return;
    const auto group = GetOrAddComponent<CanvasGroup>(_root);
    group->SetInteractable(isVisible);
    showGroup(*group, isVisible);
    if (Options->IsUseGlobalMask && _ownMask)
        showGroup(*_ownMask, false);
}

void WindowBase::SetParameter(std::shared_ptr<WindowParameter> parameter)
{
    if (!parameter)
        parameter = std::make_shared<WindowParameter>();
    _parameter = parameter;
    IsUseShowAnim = parameter->UseShowAnim.value_or(Options->IsUseShowAnim);
    IsUseHideAnim = parameter->UseHideAnim.value_or(Options->IsUseHideAnim);
    IsUseAwakeAnim = parameter->UseAwakeAnim.value_or(Options->IsUseAwakeAnim);
    IsUseCloseAnim = parameter->UseCloseAnim.value_or(Options->IsUseCloseAnim);
    WinOpenSoundName = parameter->OpenSoundName.value_or(Options->WinOpenSoundName);
    WinCloseSoundName = parameter->CloseSoundName.value_or(Options->WinCloseSoundName);
    HideCoveredWindows = parameter->HideCoveredWindows.value_or(Options->HideCoveredWindows);
    KeepVisibleWhenCovered = parameter->KeepVisibleWhenCovered.value_or(Options->KeepVisibleWhenCovered);
    OnParameterApplied(*parameter);
}

Task<> WindowBase::DoLoad()
{
    co_await OnLoad();
    enter(WindowState::Loaded);
}

void WindowBase::DoAwake()
{
    _isOpening = true;
    enter(WindowState::Awaked);
    BeforeAwakeProcessor.CallIfSet(_root);
    initBaseComponents();
    if (IsUseAwakeAnim && ProviderAnim)
        ProviderAnim->PlayAnimAwake(_root, {this, &WindowBase::DoOpened});
    else
        DoOpened();
    if (hasBegunToClose())
        return;
    if (ProviderSound)
        ProviderSound->PlaySound(WinOpenSoundName);
    OnAwake();
}

void WindowBase::initBaseComponents()
{
    if (const auto mask = _root->Find("UIMask"))
        _ownMask = mask->GetComponent<CanvasGroup>();
    mUIContent = _root->Find("UIContent");
    openCallback = _parameter->OnOpen;
    closedCallback = _parameter->OnClosed;
    if (_ownMask) {
        _ownMaskClick = GetOrAddComponent<MaskClickHandler>(_ownMask->Owner());
        _ownMaskClick->OnClick.Add({this, &WindowBase::DoMaskClick});
    }
}

void WindowBase::DoOpened()
{
    _isOpening = false;
    // The idle clip would replace the closing one, and the close would never end.
    if (hasBegunToClose())
        return;
    if (ProviderAnim)
        ProviderAnim->PlayAnimIdle(_root);
    OnOpened();
}

void WindowBase::DoShow(WindowState state)
{
    SetVisible(true);
    enter(state);
    if (IsUseShowAnim && ProviderAnim && !hasBegunToClose())
        ProviderAnim->PlayAnimShow(_root, {this, &WindowBase::DoOpened});
    std::exchange(openCallback, nullptr).CallIfSet();
    if (!_isDestroyed)
        OnShow();
}

void WindowBase::DoHide(WindowState state)
{
    SetVisible(false);
    enter(state);
    OnHide();
}

void WindowBase::DoMaskClick()
{
    if (!(Options->IsMaskClickAtOpened && _isOpening))
        OnMaskClick();
}

void WindowBase::SetSortingOrder(int32_t sortingOrder)
{
    if (!_canvas)
        return;
    _canvas->SetSortingLayerName(SortingLayerName());
    if (Options->IsSkipSortingOrder || sortingOrder == _sortingOrderBase)
        return;
    _sortingOrderBase = sortingOrder;
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingOrder(sortingOrder);
    OnSortingOrderChanged();
    UpdateChildrenSortingOrder();
}

void WindowBase::PlayCloseSound() const
{
    if (ProviderSound)
        ProviderSound->PlaySound(WinCloseSoundName);
}

void WindowBase::DoDestroy(const WindowContext& ctx)
{
    _isDestroyed = true;
    std::exchange(closedCallback, nullptr).CallIfSet();
    removeControlListeners();
    OnDestroy();
    // Let go of, since the context may hold this window.
    if (const auto waiters = std::exchange(_destroyed, std::nullopt))
        waiters->TrySetResult(ctx);
}

void WindowBase::removeControlListeners()
{
    for (const Ref<Toggle>& toggle : std::exchange(_toggles, {}))
        if (toggle)
            toggle->OnValueChanged.Clear();
    for (const Ref<InputField>& input : std::exchange(_inputFields, {})) {
        if (input) {
            input->OnEndEdit.Clear();
            input->OnValueChanged.Clear();
        }
    }
    if (_ownMaskClick)
        _ownMaskClick->OnClick.Remove({this, &WindowBase::DoMaskClick});
}

/// A close that has begun leads to `Closed` alone, whatever load, show or hide ends in the meantime.
void WindowBase::enter(WindowState state)
{
    if (!hasBegunToClose() || state == WindowState::Closed)
        _state = state;
}

} // namespace Veltra::Core
