#pragma once

#include "Core/Pool/IPoolable.h"
#include "Engine/Base/Enum.h"
#include "Engine/Scene/SceneObject.h"

#include <unordered_map>

namespace Veltra {
class Animator;
class Graphic;
class Image;
class Sprite;
} // namespace Veltra

namespace Veltra::Core {

class TouchListener;

enum class TransitionType : int32_t { None, ColorTint, SpriteSwap, Animation };
VELTRA_ENUM(TransitionType, None, ColorTint, SpriteSwap, Animation)

/// The normal, pressed and disabled look of an element that is bound through `TouchSystem`, and its click sound. It
/// changes only the look: a disabled element's callbacks still run.
///
/// Tints multiply the graphics' own colours, which other code may change while the element is at rest.
class TouchTransition : public Component, public IPoolable {
public:
    static constexpr std::string_view DefaultClickSoundName = "Sfx_button_click";

    /// Plays a click sound by name. Empty until the application sets it.
    static Action<const std::string&>& OnPlayClickSound();

    bool EnableTransition = true;
    /// Every graphic on and beneath the object is a target; otherwise `TargetGraphic`, or the first of them.
    bool EnableMultiTarget = true;
    Ref<Graphic> TargetGraphic;
    std::vector<Ref<Graphic>> ExcludeGraphicList;
    /// Further objects whose graphics are targets too.
    std::vector<Ref<SceneObject>> ExtraAddGraphicList;
    bool DisableClickSound = false;
    /// Empty means `DefaultClickSoundName`.
    std::string ClickSoundName;
    /// Change it through `SetInteractable`, which also shows it.
    bool Interactable = true;
    /// Presses are still tracked and heard, but not shown.
    bool DisableTransition = false;

    /// Binds to the object's `TouchListener`, once it has one. `TouchSystem::On` calls it.
    void Init();

    void SetInteractable(bool isInteractable, bool instant = false);
    void SetDisableTransition(bool value) { DisableTransition = value; }

    void OnGetFromPool() override {}
    void OnReturnToPool() override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFieldsChanged() override;

private:
    enum class SelectionState { Normal, Pressed, Disabled };

    void OnPress(const Ref<SceneObject>&);
    void OnCancel(const Ref<SceneObject>&);
    void OnClick(const Ref<SceneObject>&);
    void unbind();

    void initializeTargets();
    void collectTargets();
    void addTargetsUnder(const SceneObject& object);

    void showRestState();
    void updateStateTransition(SelectionState state, bool instant);
    void updateStateTransitionImmediately(SelectionState state);
    void show(SelectionState state, bool instant);
    void doColorTween(const Ref<Graphic>& target, Color tint, bool instant);
    void doSpriteSwap(SelectionState state);
    void doTriggerAnimation(const std::string& trigger);
    void syncRuntimeBaseColorsFromCurrentState();

    TransitionType transition = TransitionType::ColorTint;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> disabledSprite;
    std::string normalTrigger = "Normal";
    std::string pressedTrigger = "Pressed";
    std::string disabledTrigger = "Disabled";
    Ref<Animator> animator;

    bool _isPressed = false;
    Ref<TouchListener> _listener;
    std::vector<Ref<Graphic>> _cachedAllTargets;
    /// The state last asked for, which may not have been shown.
    SelectionState _currSelectionState = SelectionState::Normal;
    /// What the targets' colours were last multiplied by.
    Color _shownTint = Color::White();
    std::unordered_map<Ref<Image>, std::shared_ptr<Sprite>> _originalSpriteDic;
    std::unordered_map<Ref<Graphic>, Color> _runtimeBaseColorDic;

    VELTRA_COMPONENT(TouchTransition, Component, EnableTransition, EnableMultiTarget, TargetGraphic, ExcludeGraphicList,
                     ExtraAddGraphicList, DisableClickSound, ClickSoundName, Interactable, DisableTransition,
                     transition, normalColor, pressedColor, disabledColor, colorMultiplier, fadeDuration, pressedSprite,
                     disabledSprite, normalTrigger, pressedTrigger, disabledTrigger, animator)
};

} // namespace Veltra::Core
