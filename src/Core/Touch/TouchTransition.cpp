/*
 * Shows an element's normal, pressed or disabled look by tinting graphics, swapping sprites or
 * firing animator triggers, and requests its click sound. Targets are gathered on wake and again
 * on enable, while `Init` subscribes to the listener. Touches and `SetInteractable` choose a
 * state, which ends in `show`, where the effect is picked. Each target's base colour is kept apart
 * from the tint, and `_shownTint` is the one multiplier shared by the targets, so a base can be
 * recovered by dividing it out.
 */
#include "Core/Touch/TouchTransition.h"

#include "Core/Touch/TouchGraphic.h"
#include "Core/Touch/TouchListener.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Image.h"

namespace Veltra::Core {
namespace {

/// The colour that shows as `shown` under `tint`. A channel that the tint wipes out is taken from `known`.
Color untinted(Color shown, Color tint, Color known)
{
    // A channel shown as 0.39 under a tint of 0.78 gives 0.5. Under a tint of about 0 the division
    // would be meaningless, so the known value stays.
    const auto channel = [&](float Color::* c) { return IsAbout(tint.*c, 0) ? known.*c : shown.*c / tint.*c; };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

bool isTargetable(const Ref<Graphic>& graphic)
{
    return graphic && !graphic.As<TouchGraphic>();
}

template <class T>
bool contains(const std::vector<T>& list, const T& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

VELTRA_REGISTER(TouchTransition)

Action<const std::string&>& TouchTransition::OnPlayClickSound()
{
    static RunState<Action<const std::string&>> hook;
    return *hook;
}

void TouchTransition::Init()
{
    // A second call must not subscribe again. When no listener is found the field stays null, so a
    // later call can still bind.
    if (_listener)
        return;
    _listener = Owner()->GetComponent<TouchListener>();
    if (!_listener)
        return;
    _listener->OnClick.Add({this, &TouchTransition::OnClick});
    _listener->OnTouchEnd.Add({this, &TouchTransition::OnCancel});
    _listener->OnTouchStart.Add({this, &TouchTransition::OnPress});
    _listener->OnTouchCancel.Add({this, &TouchTransition::OnCancel});
    SetInteractable(Interactable, true);
}

void TouchTransition::SetInteractable(bool isInteractable, bool instant)
{
    // The bases must be read while `_shownTint` is still the tint on screen; after the transition
    // below they would be divided by the wrong one.
    if (isInteractable != Interactable)
        syncRuntimeBaseColorsFromCurrentState();
    Interactable = isInteractable;
    // Disabling forgets the press, so enabling again under a held finger shows the normal state.
    _isPressed = _isPressed && isInteractable;

    const SelectionState whenInteractable = _isPressed ? SelectionState::Pressed : SelectionState::Normal;
    updateStateTransition(isInteractable ? whenInteractable : SelectionState::Disabled, instant);
}

void TouchTransition::OnReturnToPool()
{
    // Clearing `_listener` here lets `Init` subscribe afresh when the object is used again.
    unbind();
    showRestState();
}

void TouchTransition::OnWake()
{
    if (!Application::IsPlaying())
        return;
    initializeTargets();
    if (!animator)
        animator = Owner()->GetComponentInChildren<Animator>();
}

void TouchTransition::OnEnable()
{
    if (!Application::IsPlaying() || !_listener)
        return;
    // Graphics may have been added, removed or recoloured while the object was off, so the targets
    // are gathered again before the state is shown.
    initializeTargets();
    SetInteractable(Interactable, true);
}

void TouchTransition::OnDisable()
{
    if (Application::IsPlaying())
        showRestState();
}

void TouchTransition::OnDestroy()
{
    unbind();
}

void TouchTransition::OnFieldsChanged()
{
    if (Application::IsPlaying())
        SetInteractable(Interactable, true);
}

void TouchTransition::OnPress(const Ref<SceneObject>&)
{
    if (!Interactable)
        return;
    // Colours that other code set since the last transition become the new bases, before the
    // pressed tint covers them.
    syncRuntimeBaseColorsFromCurrentState();
    _isPressed = true;
    if (!DisableTransition)
        updateStateTransition(SelectionState::Pressed, false);
}

void TouchTransition::OnCancel(const Ref<SceneObject>&)
{
    // A mouse that merely passes over an element at rest must not undo colours that were set since the last press.
    if (!Interactable || (!_isPressed && _currSelectionState == SelectionState::Normal))
        return;
    _isPressed = false;
    if (DisableTransition)
        return;
    // On an inactive object `updateStateTransition` would only record the state and leave the
    // pressed look in place.
    if (Owner()->IsActiveInHierarchy())
        updateStateTransition(SelectionState::Normal, false);
    else
        updateStateTransitionImmediately(SelectionState::Normal);
}

void TouchTransition::OnClick(const Ref<SceneObject>&)
{
    if (Interactable && !DisableClickSound)
        OnPlayClickSound().CallIfSet(ClickSoundName.empty() ? std::string(DefaultClickSoundName) : ClickSoundName);
}

void TouchTransition::unbind()
{
    // Taking the listener out of the field first makes a repeated call do nothing, as when the
    // object is destroyed after its return to the pool.
    const Ref<TouchListener> listener = std::exchange(_listener, nullptr);
    if (!listener)
        return;
    listener->OnClick.Remove({this, &TouchTransition::OnClick});
    listener->OnTouchEnd.Remove({this, &TouchTransition::OnCancel});
    listener->OnTouchStart.Remove({this, &TouchTransition::OnPress});
    listener->OnTouchCancel.Remove({this, &TouchTransition::OnCancel});
}

void TouchTransition::initializeTargets()
{
    collectTargets();
    // Graphics that are no longer targets are forgotten. The rest keep their base, which
    // `untinted` falls back on below.
    std::erase_if(_runtimeBaseColorDic, [&](const auto& entry) { return !contains(_cachedAllTargets, entry.first); });
    std::erase_if(_originalSpriteDic,
                  [&](const auto& entry) { return !contains<Ref<Graphic>>(_cachedAllTargets, entry.first); });

    for (const Ref<Graphic>& target : _cachedAllTargets) {
        // A target that was one before still wears the last tint, which must not become a part of its base.
        const auto [base, isNew] = _runtimeBaseColorDic.try_emplace(target, target->GetColor());
        if (!isNew)
            base->second = untinted(target->GetColor(), _shownTint, base->second);
        // The sprite is read anew on each pass, so one assigned since the last pass becomes the
        // sprite used for the normal state.
        if (const Ref<Image> image = target.As<Image>())
            _originalSpriteDic[image] = image->GetSprite();
    }
}

void TouchTransition::collectTargets()
{
    _cachedAllTargets.clear();
    if (EnableMultiTarget) {
        addTargetsUnder(*Owner());
        for (const Ref<SceneObject>& extra : ExtraAddGraphicList)
            if (extra)
                addTargetsUnder(*extra);
        // Exclusion runs after the extra objects are added, so it overrides them too. The other
        // two modes ignore the list.
        std::erase_if(_cachedAllTargets,
                      [&](const Ref<Graphic>& target) { return contains(ExcludeGraphicList, target); });
    } else if (!TargetGraphic) {
        addTargetsUnder(*Owner());
        // Only the first graphic found is kept. The `min` keeps an empty list empty, where a plain
        // resize to 1 would append a null target.
        _cachedAllTargets.resize(std::min<size_t>(_cachedAllTargets.size(), 1));
    } else if (isTargetable(TargetGraphic)) {
        _cachedAllTargets.push_back(TargetGraphic);
    }
}

void TouchTransition::addTargetsUnder(const SceneObject& object)
{
    for (const auto& component : object.ComponentsInPlace()) {
        const Ref<Graphic> graphic = dynamic_cast<Graphic*>(component.get());
        // An extra object that lies beneath the owner is walked twice, and its graphics must still
        // be listed once.
        if (isTargetable(graphic) && !contains(_cachedAllTargets, graphic))
            _cachedAllTargets.push_back(graphic);
    }
    // An object's own components come before those of its children, depth first, which decides the
    // graphic that counts as first in single-target mode.
    for (const auto& child : object.ChildrenInPlace())
        addTargetsUnder(*child);
}

void TouchTransition::showRestState()
{
    _isPressed = false;
    // The immediate form is needed because the object may already be inactive here, and the other
    // form would then show nothing.
    updateStateTransitionImmediately(Interactable ? SelectionState::Normal : SelectionState::Disabled);
}

void TouchTransition::updateStateTransition(SelectionState state, bool instant)
{
    _currSelectionState = state;
    if (Owner()->IsActiveInHierarchy())
        show(state, instant);
}

void TouchTransition::updateStateTransitionImmediately(SelectionState state)
{
    _currSelectionState = state;
    show(state, true);
}

void TouchTransition::show(SelectionState state, bool instant)
{
    // Leaving before `_shownTint` changes keeps it equal to the tint last applied to the targets.
    if (!EnableTransition || _cachedAllTargets.empty())
        return;
    const auto pick = [state](const auto& normal, const auto& pressed, const auto& disabled) {
        return state == SelectionState::Normal ? normal : state == SelectionState::Pressed ? pressed : disabled;
    };

    switch (transition) {
    case TransitionType::ColorTint:
        // The new tint is stored at once, though a fade reaches it only after `fadeDuration`.
        // Until then colour and tint disagree, so the bases must not be read back.
        _shownTint = pick(normalColor, pressedColor, disabledColor) * colorMultiplier;
        for (const Ref<Graphic>& target : _cachedAllTargets)
            doColorTween(target, _shownTint, instant);
        break;
    case TransitionType::SpriteSwap:
        doSpriteSwap(state);
        break;
    case TransitionType::Animation:
        doTriggerAnimation(pick(normalTrigger, pressedTrigger, disabledTrigger));
        break;
    case TransitionType::None:
        break;
    }
}

void TouchTransition::doColorTween(const Ref<Graphic>& target, Color tint, bool instant)
{
    if (!target)
        return;
    // The tint multiplies the base, not the current colour, so repeated presses do not darken it:
    // a base of 1 gives 0.78 each time, not 0.78 and then 0.61. `at` needs the entry that
    // `initializeTargets` makes for each target.
    const Color color = tint * _runtimeBaseColorDic.at(target);
    // A fade still running would overwrite the colour set below. This also ends tweens that other
    // code started on the graphic.
    Tweens::KillAll(target);
    if (instant)
        target->SetColor(color);
    else
        Tweens::Tint(target, color, fadeDuration).WithEase(Ease::OutQuad).WithUnscaledTime();
}

void TouchTransition::doSpriteSwap(SelectionState state)
{
    // The normal state selects `disabledSprite` here too, but the loop tests for that state first
    // and uses the original. A pressed or disabled state without a sprite leaves the image
    // unchanged.
    const std::shared_ptr<Sprite>& stateSprite = state == SelectionState::Pressed ? pressedSprite : disabledSprite;
    for (const auto& [image, original] : _originalSpriteDic) {
        if (image && state == SelectionState::Normal)
            image->SetOverrideSprite(original);
        else if (image && stateSprite)
            image->SetOverrideSprite(stateSprite);
    }
}

void TouchTransition::doTriggerAnimation(const std::string& trigger)
{
    if (!animator || !animator->IsActiveAndEnabled() || trigger.empty())
        return;
    // All three are reset so that, of these triggers, only the requested one is left set.
    animator->ResetTrigger(normalTrigger);
    animator->ResetTrigger(pressedTrigger);
    animator->ResetTrigger(disabledTrigger);
    animator->SetTrigger(trigger);
}

void TouchTransition::syncRuntimeBaseColorsFromCurrentState()
{
    if (!EnableTransition || transition != TransitionType::ColorTint)
        return;
    // One fading target stops the update for all, since its colour is not yet base times tint.
    // Halfway from 1 to 0.78, a colour of 0.9 would give a base of about 1.15.
    for (const Ref<Graphic>& target : _cachedAllTargets)
        if (target && Tweens::IsTweening(target))
            return;
    for (auto& [target, base] : _runtimeBaseColorDic)
        if (target)
            base = untinted(target->GetColor(), _shownTint, base);
}

} // namespace Veltra::Core
