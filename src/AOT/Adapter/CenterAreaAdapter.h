#pragma once

#include "Core/UI/ScreenFit.h"
#include "Engine/Scene/Transform.h"

namespace Veltra::AOT {

/// Centres its object between an element above and one below, and scales it to the room between them. Without an
/// element, the canvas's edge counts.
class CenterAreaAdapter : public Component {
public:
    /// Runs by itself at the start and whenever the screen's size changes. Does nothing before the component wakes.
    void Refresh();
    float CurrentScale() const { return _currentScale; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;

    float canvasYOf(const Transform& element, size_t corner) const;

    Ref<Transform> _topElement;
    Ref<Transform> _bottomElement;
    Vector2 _designSize{1062, 1355};
    float _minScale = 0.7f;
    float _maxScale = 1;
    Ref<Transform> _canvasRect;
    Core::UI::ScreenFit::SizeWatch _screenSize;
    float _currentScale = 1;

    VELTRA_COMPONENT(CenterAreaAdapter, Component, _topElement, _bottomElement, _designSize, _minScale, _maxScale)
};

} // namespace Veltra::AOT
