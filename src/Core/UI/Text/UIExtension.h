#pragma once

#include "Core/UI/Text/TextPro.h"
#include "Engine/Base/Format.h"

/// The way to put a text on a label: each of these also gives it the current language's font, once one has loaded.
/// A label that is none or destroyed is ignored.
namespace Veltra::Core::UIExtension {

void SetText(const Ref<Label>& label, std::string str);

/// Leaves the font alone when the label's `ChangeFont` is off.
void SetText(const Ref<UI::TextPro>& label, std::string str);

/// Shows the text of `key` as it stands, or "noConfig". Sets the font whatever a label's `ChangeFont` says.
void SetTextLng(const Ref<Label>& label, const std::string& key);

/// The same with the text as a pattern for `Format`. A `FormatError` leaves the label as it was.
void SetTextLngList(const Ref<Label>& label, const std::string& key, std::span<const FormatArgument> args);

template <class First, class... More>
void SetTextLng(const Ref<Label>& label, const std::string& key, const First& first, const More&... more)
{
    SetTextLngList(label, key, std::initializer_list<FormatArgument>{first, more...});
}

} // namespace Veltra::Core::UIExtension
