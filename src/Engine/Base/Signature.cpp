#include "Engine/Base/Signature.h"

#include "Engine/Base/Base64.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sodium.h>
#include <system_error>

namespace Veltra {

namespace {

constexpr size_t SignatureBytes = 64;
// The Base64 of a signature is 88 characters; a line break or two may follow.
constexpr size_t MaxSignatureText = 100;
// The DER form of every Ed25519 public key: its algorithm, then the 32 bytes of the point.
constexpr std::string_view PublicKeyPrefix("\x30\x2a\x30\x05\x06\x03\x2b\x65\x70\x03\x21\x00", 12);
// A key file is some 120 bytes; this leaves room for comments, and keeps /dev/zero from being read for ever.
constexpr size_t MaxKeyFile = 1 << 16;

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

struct OpenSslFree {
    void operator()(void* memory) const { OPENSSL_free(memory); }
};

struct InfoFree {
    void operator()(PKCS8_PRIV_KEY_INFO* info) const { PKCS8_PRIV_KEY_INFO_free(info); }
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

std::string keyFileText(const std::string& path, std::string_view problem)
{
    return "The signing key '" + path + "' " + std::string(problem);
}

// A pipe is read too, so that a key can come from a secret store through one.
std::string readKeyFile(const std::string& path)
{
    try {
        return Files::ReadAtMost(path, MaxKeyFile, Files::FileKinds::AlsoStreams);
    } catch (const FileNotFoundError&) {
        throw FileNotFoundError(keyFileText(path, "does not exist: give the name of the file that holds it"));
    } catch (const FileRefusedError& error) {
        switch (error.Reason) {
        case FileRefusal::Folder:
            throw IoError(keyFileText(path, "is a folder: give the name of the file in it that holds the key"));
        case FileRefusal::TooLarge:
            throw IoError(keyFileText(path, "is far larger than a key file: give the file that holds the key alone"));
        default:
            throw IoError(keyFileText(path, "cannot be read (" + std::generic_category().message(error.Code) +
                                                "): give a file that this user may read"));
        }
    }
}

// Takes the PEM block apart by hand, so that the library never decrypts, and so never asks for a passphrase.
KeyPointer privateKeyIn(const std::string& path, std::string_view pem)
{
    const std::string noKey = keyFileText(
        path, "holds no Ed25519 private key in PEM form: give the file that `openssl genpkey -algorithm ed25519` "
              "writes");
    const std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    char* name = nullptr;
    char* header = nullptr;
    unsigned char* data = nullptr;
    long length = 0;
    if (!bio || PEM_read_bio(bio.get(), &name, &header, &data, &length) != 1)
        throw FormatError(noKey);
    const std::unique_ptr<char, OpenSslFree> nameOwner(name), headerOwner(header);
    const std::unique_ptr<unsigned char, OpenSslFree> dataOwner(data);
    const std::string_view kind(name);

    if (kind == "ENCRYPTED PRIVATE KEY" || Strings::Contains(header ? header : "", "ENCRYPTED"))
        throw FormatError(keyFileText(
            path, "is locked with a passphrase, and none is ever asked for: give a copy without one, which "
                  "`openssl pkey -in LOCKED.pem -out KEY.pem` makes, and keep that copy as secret as the key"));
    if (kind == "PUBLIC KEY")
        throw FormatError(keyFileText(path, "holds a public key: give the file of the private key that it belongs to"));
    if (kind != "PRIVATE KEY")
        throw FormatError(noKey);
    char* rest = nullptr;
    const long restLength = BIO_get_mem_data(bio.get(), &rest);
    if (restLength > 0 && !Strings::IsBlank({rest, static_cast<size_t>(restLength)}))
        throw FormatError(keyFileText(path, "holds more than its key: give a file that holds the private key alone"));

    const unsigned char* next = data;
    const std::unique_ptr<PKCS8_PRIV_KEY_INFO, InfoFree> info(d2i_PKCS8_PRIV_KEY_INFO(nullptr, &next, length));
    if (info && next != data + length)
        throw FormatError(keyFileText(path, "holds bytes after its key: give a file that holds the private key alone"));
    KeyPointer key(info ? EVP_PKCS82PKEY(info.get()) : nullptr);
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        throw FormatError(noKey);
    return key;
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
        throw ArgumentError("The signing key was given itself where the name of its file belongs: give the name of "
                            "the file that holds it");
    return SigningKey(std::make_shared<Key>(Key{privateKeyIn(path, readKeyFile(path))}));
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
        // The messages below repeat the item, and reach the log.
        if (isKeyText(keyText))
            throw FormatError("The trusted public keys hold a private key, or the armour of a PEM file: give the "
                              "Base64 line of `openssl pkey -in KEY.pem -pubout` for each key");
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

bool TrustedKeys::Trusts(const SigningKey& key) const
{
    const auto point = Parse(key.PublicKeyText())._keys.front()->Point;
    return std::ranges::any_of(_keys, [&](const auto& trusted) { return trusted->Point == point; });
}

std::vector<std::string> TrustedKeys::Texts() const
{
    std::vector<std::string> texts;
    for (const auto& key : _keys) {
        const std::string text =
            Base64::Encode(std::string(PublicKeyPrefix) + std::string(key->Point.begin(), key->Point.end()));
        if (std::ranges::find(texts, text) == texts.end())
            texts.push_back(text);
    }
    return texts;
}

} // namespace Veltra
