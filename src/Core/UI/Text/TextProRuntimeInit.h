#pragma once

#include "Core/UI/Text/TextPro.h"

/// Gives labels that want a `TextEffect` one that their effect part refers to.
namespace Veltra::Core::UI::TextProRuntimeInit {

/// Treats every label there is, inactive ones included. Runs by itself when the application starts.
void Initialize();

/// Leaves alone a label that has its `TextEffect` already, as every one has that woke with the effect on.
void InitializeTextPro(const Ref<TextPro>& textPro);

} // namespace Veltra::Core::UI::TextProRuntimeInit
