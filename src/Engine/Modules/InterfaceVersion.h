#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Veltra {

/// The version of one framework library's interface: a digest of its headers, which the build works out.
///
/// The text form is one line a library, "NAME VERSION". A metadata image holds the line of its library, and a module
/// carries the lines of all the libraries it was compiled against.
struct InterfaceVersion {
    std::string Library;
    std::string Version;

    /// Throws `FormatError` for a text that is empty or holds any other kind of line.
    static std::vector<InterfaceVersion> ParseList(std::string_view text);

    /// What the module `image` was compiled against, read without loading it. Throws `FormatError` unless the image is
    /// a whole shared library built by `veltra_add_module`.
    static std::vector<InterfaceVersion> RequiredBy(std::string_view image);
};

} // namespace Veltra
