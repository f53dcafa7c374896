#include "Engine/Base/Digest.h"

#include "Engine/Base/Errors.h"

#include <fstream>
#include <openssl/evp.h>

namespace Veltra {
namespace {

const EVP_MD* algorithmOf(Digest::Kind kind)
{
    switch (kind) {
    case Digest::Kind::Md5:
        return EVP_md5();
    case Digest::Kind::Sha1:
        return EVP_sha1();
    case Digest::Kind::Sha256:
        return EVP_sha256();
    }
    throw ArgumentError("Unknown kind of digest");
}

void check(int status)
{
    if (status != 1)
        throw InvalidOperationError("The digest could not be computed");
}

} // namespace

std::string ToHex(std::string_view bytes)
{
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += {Digits[byte >> 4], Digits[byte & 0xF]};
    }
    return text;
}

struct Digest::State {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

std::string Digest::Md5(std::string_view bytes)
{
    return Digest(Kind::Md5).Add(bytes).Finish();
}

std::string Digest::Sha1(std::string_view bytes)
{
    return Digest(Kind::Sha1).Add(bytes).Finish();
}

std::string Digest::Sha256(std::string_view bytes)
{
    return Digest(Kind::Sha256).Add(bytes).Finish();
}

std::string Digest::OfFile(Kind kind, const std::string& path)
{
    Digest digest(kind);
    std::ifstream file(path, std::ios::binary);
    char chunk[1 << 16];
    while (file) {
        file.read(chunk, sizeof chunk);
        digest.Add({chunk, static_cast<size_t>(file.gcount())});
    }
    if (!file.eof() || file.bad())
        throw IoError("Cannot read '" + path + "'");
    return digest.Finish();
}

Digest::Digest(Kind kind) : _state(std::make_unique<State>())
{
    check(EVP_DigestInit_ex(_state->Context.get(), algorithmOf(kind), nullptr));
}

Digest::Digest(Digest&&) noexcept = default;
Digest& Digest::operator=(Digest&&) noexcept = default;
Digest::~Digest() = default;

Digest& Digest::Add(std::string_view bytes)
{
    check(EVP_DigestUpdate(_state->Context.get(), bytes.data(), bytes.size()));
    return *this;
}

std::string Digest::Finish()
{
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    check(EVP_DigestFinal_ex(_state->Context.get(), bytes, &length));
    check(EVP_DigestInit_ex(_state->Context.get(), nullptr, nullptr));
    return ToHex({reinterpret_cast<const char*>(bytes), length});
}

} // namespace Veltra
