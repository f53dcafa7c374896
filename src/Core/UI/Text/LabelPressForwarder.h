#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Veltra::Core::UI {

class TextProBase;

/// Hands presses on a label to one of its parts, which adds the forwarder to the label's object and binds it. A
/// forwarder that is not bound ignores presses. `Part` is the label's accessor of the part, and `Press` the part's
/// answer to a press at a screen position.
template <auto Part, auto Press>
class LabelPressForwarder : public Component, public IPointerDownHandler {
public:
    void Initialize(const Ref<TextProBase>& textPro) { _textPro = textPro; }

    void OnPointerDown(const PointerEvent& event) override
    {
        if (_textPro)
            (((*_textPro).*Part)().*Press)(event.Position);
    }

private:
    Ref<TextProBase> _textPro;
};

} // namespace Veltra::Core::UI
