#include "UI_Gallery.h"

#include "Core/UI/Agreement/AgreementFacade.h"
#include "Core/UI/Tab/Com_TabBasePage.h"
#include "Core/UI/Text/TextPro.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace HotUpdate {

using namespace Veltra;
using namespace Veltra::Core;

/// The effects need no code: they are all in the template.
struct TextPage : Com_TabBasePage {
    Ref<UI::TextPro> Link;
    Ref<UI::TextPro> Inline;

    void OnFirstEnter() override
    {
        Link->RichTextLinkExtend().OnLinkClick.Add([](const std::string&) { AgreementFacade::ShowUser(); });
        // An image's click identifier is the text key of its name.
        Inline->InlineImageExtend().OnImageClick.Add(&ShowTapped);
    }

    VELTRA_COMPONENT(TextPage, Com_TabBasePage, Link, Inline)
};
VELTRA_REGISTER(TextPage)

} // namespace HotUpdate
