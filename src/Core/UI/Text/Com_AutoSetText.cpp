/*
 * When its object wakes, this passes the label's own text through `UIExtension::SetText`, looking
 * for a `TextPro` first and for a plain `Label` only when there is none.
 */
#include "Core/UI/Text/Com_AutoSetText.h"

#include "Core/UI/Text/UIExtension.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core::UI {

VELTRA_REGISTER(Com_AutoSetText)

void Com_AutoSetText::OnWake()
{
    if (const Ref<TextPro> textPro = Owner()->GetComponent<TextPro>())
        UIExtension::SetText(textPro, textPro->SourceText());
    else if (const Ref<Label> label = Owner()->GetComponent<Label>())
        UIExtension::SetText(label, label->Text());
}

} // namespace Veltra::Core::UI
