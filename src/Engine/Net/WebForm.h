#pragma once

#include <string>
#include <string_view>

namespace Veltra {

/// Escapes text for a query or a form: letters, digits and `-_.*` stay, a space becomes `+`, every other byte `%XX`.
std::string EscapeUrl(std::string_view text);

/// Text fields in URL-encoded form, in the order they were added.
class WebForm {
public:
    void AddField(std::string_view key, std::string_view value);

    /// `key=value` pairs joined by `&`: a request body, or a query without its `?`.
    const std::string& Encoded() const { return _encoded; }

private:
    std::string _encoded;
};

/// `url` with the entries added to its query, which it need not have yet.
std::string AppendQuery(const std::string& url, const WebForm& entries);

} // namespace Veltra
