/*
 * Goes through the scene's labels once at application start and has the effect part of each one
 * without a `TextEffect` run `SaveSerializeData` on it.
 */
#include "Core/UI/Text/TextProRuntimeInit.h"

#include "Core/UI/Text/TextEffect.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/Scene.h"

namespace Veltra::Core::UI::TextProRuntimeInit {
namespace {

// Constructing this object registers the function, so no other code has to name it.
const StartupHook hook(&Initialize);

} // namespace

void Initialize()
{
    for (const Ref<TextPro>& textPro : Scene::FindAll<TextPro>(Search::IncludeInactive))
        InitializeTextPro(textPro);
}

void InitializeTextPro(const Ref<TextPro>& textPro)
{
    if (textPro && !textPro->Owner()->GetComponent<TextEffect>())
        textPro->GetTextEffectExtend().SaveSerializeData(textPro);
}

} // namespace Veltra::Core::UI::TextProRuntimeInit
