#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Veltra::Core::UI {

class TextProBase;

/// Hands presses on a label and its images to its inline image part, which adds it.
class InlineImageClickHandler : public Component, public IPointerDownHandler {
public:
    void Initialize(const Ref<TextProBase>& textPro) { _textPro = textPro; }

    void OnPointerDown(const PointerEvent& event) override;

private:
    Ref<TextProBase> _textPro;
};

} // namespace Veltra::Core::UI
