#include "Engine/Base/Signature.h"

#include "Engine/Base/Base64.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace Veltra {

namespace {

constexpr size_t SignatureBytes = 64;
// The Base64 of a signature is 88 characters; a line break or two may follow.
constexpr size_t MaxSignatureText = 100;

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using KeyPointer = std::unique_ptr<EVP_PKEY, KeyFree>;

struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using ContextPointer = std::unique_ptr<EVP_MD_CTX, ContextFree>;

struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The armour, a line break, or the start of an Ed25519 private key in Base64: what a pasted key holds, and no file
// name.
bool isKeyText(std::string_view text)
{
    return Strings::Contains(text, "-----BEGIN") || Strings::Contains(text, "\n") ||
           Strings::Contains(text, "MC4CAQAwBQYDK2Vw");
}

bool isEd25519(const KeyPointer& key)
{
    return key && EVP_PKEY_get_id(key.get()) == EVP_PKEY_ED25519;
}

bool verifies(EVP_PKEY* key, std::string_view bytes, std::string_view signature)
{
    const ContextPointer context(EVP_MD_CTX_new());
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key) == 1 &&
           EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(), bytesOf(bytes), bytes.size()) == 1;
}

std::string rawSignature(std::string_view signatureText)
{
    if (Strings::IsBlank(signatureText))
        throw FormatError("its signature is empty");
    if (signatureText.size() > MaxSignatureText)
        throw FormatError("its signature is too long");
    std::string raw;
    try {
        raw = Base64::Decode(signatureText);
    } catch (const FormatError&) {
        throw FormatError("its signature is not Base64");
    }
    if (raw.size() != SignatureBytes)
        throw FormatError("its signature is not an Ed25519 signature");
    return raw;
}

} // namespace

struct SigningKey::Key {
    KeyPointer Pair;
};

struct TrustedKeys::Key {
    KeyPointer Public;
};

SigningKey::SigningKey(std::shared_ptr<Key> key) : _key(std::move(key)) {}
SigningKey::SigningKey(SigningKey&&) noexcept = default;
SigningKey& SigningKey::operator=(SigningKey&&) noexcept = default;
SigningKey::~SigningKey() = default;

SigningKey SigningKey::FromFile(const std::string& path)
{
    // Every message below names the file, and a CI's log keeps what a message says.
    if (isKeyText(path))
        throw ArgumentError("The signing key was given itself where the name of its file belongs");
    const std::string pem = Files::Read(path);
    const std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    KeyPointer key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!isEd25519(key))
        throw FormatError("'" + path + "' holds no Ed25519 private key in PEM form");
    return SigningKey(std::make_shared<Key>(Key{std::move(key)}));
}

SigningKey SigningKey::Generate()
{
    KeyPointer key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!key)
        throw InvalidOperationError("No Ed25519 key could be made");
    return SigningKey(std::make_shared<Key>(Key{std::move(key)}));
}

std::string SigningKey::Sign(std::string_view bytes) const
{
    const ContextPointer context(EVP_MD_CTX_new());
    std::string signature(SignatureBytes, '\0');
    size_t length = signature.size();
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, _key->Pair.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length, bytesOf(bytes),
                       bytes.size()) != 1 ||
        length != SignatureBytes)
        throw InvalidOperationError("The bytes could not be signed");
    return Base64::Encode(signature) + "\n";
}

std::string SigningKey::PublicKeyText() const
{
    unsigned char* der = nullptr;
    const int length = i2d_PUBKEY(_key->Pair.get(), &der);
    if (length <= 0)
        throw InvalidOperationError("The public key could not be written");
    std::string text = Base64::Encode({reinterpret_cast<const char*>(der), static_cast<size_t>(length)});
    OPENSSL_free(der);
    return text;
}

TrustedKeys TrustedKeys::Parse(std::string_view text)
{
    TrustedKeys trusted;
    if (Strings::IsBlank(text))
        throw FormatError("The list of trusted public keys is empty");
    for (const std::string& item : Strings::Split(text, ',')) {
        const std::string_view keyText = Strings::Trim(item);
        std::string der;
        try {
            der = Base64::Decode(keyText);
        } catch (const FormatError&) {
            // Left empty, which no key is.
        }
        const unsigned char* next = bytesOf(der);
        KeyPointer key(der.empty() ? nullptr : d2i_PUBKEY(nullptr, &next, static_cast<long>(der.size())));
        if (!isEd25519(key) || next != bytesOf(der) + der.size())
            throw FormatError("The trusted public key '" + std::string(keyText) + "' is not an Ed25519 public key");
        trusted._keys.push_back(std::make_shared<Key>(Key{std::move(key)}));
    }
    return trusted;
}

void TrustedKeys::Check(std::string_view bytes, std::string_view signatureText) const
{
    const std::string signature = rawSignature(signatureText);
    for (const auto& key : _keys) {
        if (verifies(key->Public.get(), bytes, signature))
            return;
    }
    throw FormatError("its signature was not made by a trusted key for these bytes");
}

} // namespace Veltra
