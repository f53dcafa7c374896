#include "Engine/Base/Signature.h"

#include "Engine/Base/Base64.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"

#include <array>
#include <cstring>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sodium.h>

namespace Veltra {

namespace {

constexpr size_t SignatureBytes = 64;
// The Base64 of a signature is 88 characters; a line break or two may follow.
constexpr size_t MaxSignatureText = 100;
// The DER form of every Ed25519 public key: its algorithm, then the 32 bytes of the point.
constexpr std::string_view PublicKeyPrefix("\x30\x2a\x30\x05\x06\x03\x2b\x65\x70\x03\x21\x00", 12);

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

// Before any of its functions; `Parse` makes every key that `Check` uses.
void startSodium()
{
    static const bool isStarted = sodium_init() >= 0;
    if (!isStarted)
        throw InvalidOperationError("The signature library could not start");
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
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> Point;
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
    startSodium();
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
        // There is one DER form of a key, so anything longer, with trailing bytes say, is not one.
        if (der.size() != PublicKeyPrefix.size() + crypto_sign_PUBLICKEYBYTES || !der.starts_with(PublicKeyPrefix))
            throw FormatError("The trusted public key '" + std::string(keyText) + "' is not an Ed25519 public key");
        auto key = std::make_shared<Key>();
        std::memcpy(key->Point.data(), der.data() + PublicKeyPrefix.size(), key->Point.size());
        // A point of small order verifies signatures that anyone can make; and no key pair has one outside the group
        // of the keys, or a point that is not on the curve at all.
        if (crypto_core_ed25519_is_valid_point(key->Point.data()) != 1)
            throw FormatError("The trusted public key '" + std::string(keyText) +
                              "' belongs to no Ed25519 key pair: it is a point of small order, which anyone could sign "
                              "for, or not in the group that keys are drawn from");
        trusted._keys.push_back(std::move(key));
    }
    return trusted;
}

void TrustedKeys::Check(std::string_view bytes, std::string_view signatureText) const
{
    const std::string signature = rawSignature(signatureText);
    for (const auto& key : _keys) {
        if (crypto_sign_verify_detached(bytesOf(signature), bytesOf(bytes), bytes.size(), key->Point.data()) == 0)
            return;
    }
    throw FormatError("its signature was not made by a trusted key for these bytes");
}

} // namespace Veltra
