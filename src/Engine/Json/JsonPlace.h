#pragma once

#include "Engine/Base/Errors.h"
#include "Engine/Base/OutsideText.h"

#include <string>
#include <string_view>

namespace Veltra::Json {

/// Where the mapper stands in a document, like `a.b[2].c`. A step that throws is not taken back, so the place still
/// names the culprit when the error is caught.
class Place {
public:
    explicit Place(std::string start = "") : _text(std::move(start)) {}

    const std::string& Text() const { return _text; }

    void AtKey(std::string_view key, const auto& work) { step(_text.empty() ? "" : ".", key, "", work); }
    void AtIndex(size_t index, const auto& work) { step("[", std::to_string(index), "]", work); }

    FormatError Locate(const std::exception& error) const
    {
        // The keys of a document are its author's.
        return FormatError(_text.empty() ? error.what() : OutsideText(_text) + ": " + error.what());
    }

private:
    void step(std::string_view before, std::string_view name, std::string_view after, const auto& work)
    {
        const size_t length = _text.size();
        _text.append(before).append(name).append(after);
        work();
        _text.resize(length);
    }

    std::string _text;
};

} // namespace Veltra::Json
