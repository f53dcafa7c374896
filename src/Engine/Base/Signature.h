#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Veltra {

/// Ed25519 signatures over whole files, kept apart from the file as one line of Base64 text.
///
/// A public key is written as the Base64 line between the armour lines of `openssl pkey -pubout`. A private key is a
/// PEM file; its bytes are never put into a message, so that no log can leak them.
class SigningKey {
public:
    /// Reads the file that `openssl genpkey -algorithm ed25519` writes, and nothing else: no passphrase is ever asked
    /// for, so that a job with a terminal cannot wait at a prompt. Each message names the file as the signing key and
    /// says what to do. Throws `FileNotFoundError` when there is no such file, `IoError` for a folder or a file that
    /// cannot be read or is too large for a key, and `FormatError` for a file that is locked by a passphrase or holds
    /// anything but one Ed25519 private key. A key given in the place of its file's name is an `ArgumentError` whose
    /// message does not repeat it.
    static SigningKey FromFile(const std::string& path);
    /// A new key pair that lives only in memory.
    static SigningKey Generate();

    SigningKey(SigningKey&&) noexcept;
    SigningKey& operator=(SigningKey&&) noexcept;
    ~SigningKey();

    /// The text of a signature file for exactly these bytes.
    std::string Sign(std::string_view bytes) const;
    /// The public half, in the form that `TrustedKeys::Parse` reads.
    std::string PublicKeyText() const;

private:
    struct Key;
    explicit SigningKey(std::shared_ptr<Key> key);
    std::shared_ptr<Key> _key;
};

/// The public keys whose signatures are believed. Never empty, so it can never accept everything.
class TrustedKeys {
public:
    /// Reads public keys separated by commas; blanks around each are ignored. Throws `FormatError` for an empty list,
    /// an empty item, or an item that is not the public key of an Ed25519 key pair. That includes the points of small
    /// order, such as 32 zero bytes, for which anyone can make signatures without a private key, and every point
    /// written in other than its one canonical form. The message names the item, except one that may be a private
    /// key: a PEM file or a line of one.
    static TrustedKeys Parse(std::string_view text);

    /// Throws `FormatError` with the reason unless `signatureText` is a signature file made for exactly `bytes` by one
    /// of these keys, in the one form that its signer makes: one whose first half is a point of small order, or whose
    /// second half is not below the order of the group, is refused even where the equation would hold for it.
    void Check(std::string_view bytes, std::string_view signatureText) const;

    /// Whether `Check` believes what `key` signs.
    bool Trusts(const SigningKey& key) const;
    /// The keys in the form that `Parse` reads, in the order given, each once.
    std::vector<std::string> Texts() const;

    size_t Count() const { return _keys.size(); }

private:
    struct Key;
    std::vector<std::shared_ptr<Key>> _keys;
};

} // namespace Veltra
