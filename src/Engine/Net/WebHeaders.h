#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Veltra {

/// HTTP headers in the order they were first set. Names are compared without regard to case.
class WebHeaders {
public:
    using Entry = std::pair<std::string, std::string>;

    WebHeaders() = default;
    WebHeaders(std::initializer_list<Entry> entries);

    /// Adds the header, or replaces the value of the one that has this name.
    void Set(std::string name, std::string value);
    /// The header's value, or null.
    const std::string* Find(std::string_view name) const;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

} // namespace Veltra
