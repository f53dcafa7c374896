#pragma once

#include "Engine/Base/Fields.h"
#include "Engine/Text/TextSettings.h"

#include <string>
#include <vector>

namespace Veltra::Core::UI {

/// The part of a label that keeps closing punctuation from beginning a wrapped line.
class TextCJKLineBreakExtend {
public:
    static constexpr std::u32string_view LineHeadForbidden = U"，。、；：？！…—～·》」』】〕〉）｝］)]}>,.!?;:";
    static constexpr int MaxPassCount = 16;

    /// Only stored: the label applies the rule either way.
    bool UseCJKLineBreak() const { return m_UseCJKLineBreak; }
    void SetUseCJKLineBreak(bool use) { m_UseCJKLineBreak = use; }

    /// `input` with a line feed before each character that has to move down with the punctuation after it, when laid
    /// out with `settings`. Rich text that holds a '<' is left as it is.
    static std::string Process(const std::string& input, const TextSettings& settings);

    /// The code points of `input` before which `Process` put a line feed to make `processed`, in ascending order.
    static std::vector<int> InsertedLineFeeds(std::string_view input, std::string_view processed);

private:
    bool m_UseCJKLineBreak = false;

    VELTRA_FIELDS(TextCJKLineBreakExtend, (), m_UseCJKLineBreak)
};

} // namespace Veltra::Core::UI
