#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Veltra::Core::UI {

class TextProBase;

/// Hands presses on a label to its link part, which adds it.
class TextProRichTextLinkHandler : public Component, public IPointerDownHandler {
public:
    void Initialize(const Ref<TextProBase>& textPro) { _textPro = textPro; }

    void OnPointerDown(const PointerEvent& event) override;

private:
    Ref<TextProBase> _textPro;
};

} // namespace Veltra::Core::UI
