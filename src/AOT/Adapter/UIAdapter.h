#pragma once

#include "Core/UI/ScreenFit.h"
#include "Engine/Base/Enum.h"
#include "Engine/Scene/Transform.h"

namespace Veltra::AOT {

/// Insets its object, whose parent covers the screen, to where content belongs. The launcher applies it to every new
/// window, and from then on it follows the screen's size. Sizes are in UI units unless pixels are named.
class UIAdapter : public Component {
public:
    enum class Mode : int32_t {
        /// Clear of the notch and the bottom bar.
        SafeArea,
        /// Trims a screen that is more than 2.5 times as tall as wide.
        ScreenRatio,
        FullScreen,
        /// The same margin for a notch of any size, and likewise for a bottom bar.
        SafeAreaAdjust,
        /// In the app, the same as `SafeAreaAdjust`.
        WeChatSafeArea
    };
    VELTRA_NESTED_ENUM(Mode, SafeArea, ScreenRatio, FullScreen, SafeAreaAdjust, WeChatSafeArea)

    void ApplyByMode();

    static Vector2 GetStandardResolution();
    static bool GetIsMatchHeight();
    /// In pixels.
    static Vector2 ScreenSize();
    static Rect GetScreenRect();
    /// From pixels to UI units, taking `rect` for a screen. One without an area stays as it is.
    static Rect ScaleScreenStatic(const Rect& rect);

    Rect ScreenRect() const { return GetScreenRect(); }
    /// As wide as the screen: only the insets at the top and bottom count.
    Rect SafeAreaRect() const;
    Rect ScaleScreen(const Rect& rect) const { return ScaleScreenStatic(rect); }

    // A mini-game host lays its menu button over the game, and these place `target` by it. The app has no such button,
    // so they leave it where it is.

    enum class MenuButtonAnchor : int32_t { Top, Center, Bottom };
    enum class RectAnchor : int32_t { Top, Center, Bottom };

    static void AlignToMenuButton(const Ref<Transform>& /*target*/, RectAnchor, MenuButtonAnchor, float /*offset*/ = 0)
    {}
    static void AlignTopToMenuButtonBottom(const Ref<Transform>& /*target*/, float /*offset*/ = 0) {}
    static void AlignCenterToMenuButtonCenter(const Ref<Transform>& /*target*/, float /*offset*/ = 0) {}
    static void AlignCenterToMenuButtonBottom(const Ref<Transform>& /*target*/, float /*offset*/ = 0) {}
    static void AlignToMenuButtonCenter(const Ref<Transform>& /*target*/, float /*offset*/ = 0) {}
    static void AlignToMenuButtonBottom(const Ref<Transform>& /*target*/, float /*offset*/ = 0) {}
    static void StretchBottomToMenuButton(const Ref<Transform>& /*target*/, MenuButtonAnchor, float /*offset*/ = 0) {}
    static void StretchToMenuButtonBottom(const Ref<Transform>& /*target*/, float /*offset*/ = 0) {}
    static void SetTopOffsetToMenuButton(const Ref<Transform>& /*target*/, MenuButtonAnchor, float /*offset*/ = 0) {}
    static void SetTopOffsetToMenuButtonBottom(const Ref<Transform>& /*target*/, float /*offset*/ = 0) {}
    static float GetTopOffsetToMenuButtonCenterOffset(float /*topOffset*/) { return 0; }

private:
    void OnWake() override;
    void OnEnable() override { followScreen(); }
    void OnRectChanged() override { followScreen(); }

    void followScreen();
    Rect areaOfMode() const;
    Rect trimmedScreen() const;
    Rect withFixedMargins(Rect safeArea) const;

    Mode _mode = Mode::SafeArea;
    float _topOffset = 90;
    float _bottomOffset = 0;
    float _maxVerticalMargin = 62;
    bool _isChanging = false;
    /// The UI units per pixel that the insets were worked out with.
    std::optional<float> _appliedRate;
    Core::UI::ScreenFit::SizeWatch _screenSize;

    VELTRA_COMPONENT(UIAdapter, Component, _mode, _topOffset, _bottomOffset, _maxVerticalMargin)
};

} // namespace Veltra::AOT
