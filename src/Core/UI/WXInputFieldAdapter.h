#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Ui/InputField.h"

namespace HotUpdate {

/// Beside an input field: makes one tap focus it, as a mini-game host needs. That host's own keyboard is not driven
/// in this build.
class WXInputFieldAdapter : public Veltra::Component,
                            public Veltra::IPointerClickHandler,
                            public Veltra::IPointerExitHandler {
public:
    /// True for a moment after each tap.
    bool IsClicking() const { return _isClicking; }

    /// Throws `NullReferenceError` when the object has no input field.
    void OnPointerClick(const Veltra::PointerEvent& event) override;
    void OnPointerExit(const Veltra::PointerEvent& event) override;

protected:
    void OnWake() override;

private:
    Veltra::Task<> resetClicking(Veltra::CancellationToken token);

    // For the host's keyboard.
    int32_t m_MaxLength = 99;
    std::string m_DefaultValue;

    bool _isClicking = false;
    Veltra::CancellationSource _pendingReset;
    Veltra::Ref<Veltra::InputField> _inputField;

    VELTRA_COMPONENT(WXInputFieldAdapter, Veltra::Component, m_MaxLength, m_DefaultValue)
};

} // namespace HotUpdate
