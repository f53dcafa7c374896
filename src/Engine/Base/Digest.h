#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Veltra {

/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);

/// A message digest. Every result is lower-case hexadecimal text.
class Digest {
public:
    enum class Kind { Md5, Sha1, Sha256 };

    static std::string Md5(std::string_view bytes);
    static std::string Sha1(std::string_view bytes);
    static std::string Sha256(std::string_view bytes);
    /// Reads the file piece by piece. Throws `IoError`.
    static std::string OfFile(Kind kind, const std::string& path);

    /// Starts a digest of bytes that arrive in pieces.
    explicit Digest(Kind kind);
    Digest(Digest&&) noexcept;
    Digest& operator=(Digest&&) noexcept;
    ~Digest();

    Digest& Add(std::string_view bytes);
    /// The digest of what was added; the object then starts afresh.
    std::string Finish();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Veltra
