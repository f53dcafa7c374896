#include "Engine/Base/Base64.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Signature.h"
#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>
#include <sodium.h>

#include <filesystem>
#include <set>

namespace Veltra {
namespace {

using namespace testing;

// What comes before the 32 bytes of the point in the DER form of every Ed25519 public key.
const std::string PublicKeyPrefix("\x30\x2a\x30\x05\x06\x03\x2b\x65\x70\x03\x21\x00", 12);
const std::string NeutralPoint = std::string(1, '\x01') + std::string(31, '\0');

std::string fromHex(std::string_view hex)
{
    std::string bytes;
    for (size_t at = 0; at < hex.size(); at += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
    return bytes;
}

std::string keyText(std::string_view point)
{
    return Base64::Encode(PublicKeyPrefix + std::string(point));
}

const unsigned char* in(const std::string& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Every encoding of a point whose order divides 8: each y of those points, with the sign bit of x clear or set.
/// y = p and p + 1 are 0 and 1 again, left unreduced. That makes 14, and there are no more.
std::vector<std::string> smallOrderEncodings()
{
    std::vector<std::string> encodings;
    for (const char* y : {"0100000000000000000000000000000000000000000000000000000000000000",
                          "0000000000000000000000000000000000000000000000000000000000000000",
                          "ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
                          "26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc05",
                          "c7176a703d4dd84fba3c0b760d10670f2a2053fa2c39ccc64ec7fd7792ac037a",
                          "edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
                          "eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f"}) {
        const std::string point = fromHex(y);
        encodings.push_back(point);
        encodings.push_back(point.substr(0, 31) + static_cast<char>(point[31] | '\x80'));
    }
    return encodings;
}

/// Whether eight times the point is the neutral one, by the group's own addition.
bool hasSmallOrder(std::string point)
{
    for (int doubling = 0; doubling < 3; ++doubling) {
        std::string twice(32, '\0');
        if (crypto_core_ed25519_add(out(twice), in(point), in(point)) != 0)
            return false;
        point = twice;
    }
    return point == NeutralPoint;
}

/// What `cmake` says when the build is configured with these trusted keys, or "" when it takes them.
std::string configureWith(const std::string& keys)
{
    const std::filesystem::path source =
        std::filesystem::canonical(EngineTest::FixturePath("")).parent_path().parent_path();
    ChildProcess cmake({"cmake", "-DVELTRA_CONTENT_KEYS=" + keys, "-P", source / "cmake/ContentKeys.cmake"});
    return cmake.WaitForExit() == 0 ? "" : cmake.Output();
}

TEST(Signature, OnlyTheTrustedKeysSignatureOverTheExactBytesPasses)
{
    const SigningKey key = SigningKey::Generate();
    const SigningKey other = SigningKey::Generate();
    const TrustedKeys trusted = TrustedKeys::Parse(other.PublicKeyText() + " , " + key.PublicKeyText());
    const std::string bytes = R"({"format": 1, "version": "7"})";
    const std::string signature = key.Sign(bytes);
    EXPECT_NO_THROW(trusted.Check(bytes, signature));
    EXPECT_NO_THROW(trusted.Check(bytes, other.Sign(bytes))) << "either key of a rotation";

    std::string flipped = Base64::Decode(signature);
    flipped[10] ^= 1;
    const struct {
        std::string bytes, signature, reason;
    } refused[] = {
        {bytes + " ", signature, "not made by a trusted key"},
        {bytes, Base64::Encode(flipped), "not made by a trusted key"},
        {bytes, SigningKey::Generate().Sign(bytes), "not made by a trusted key"},
        {bytes, "", "empty"},
        {bytes, " \n", "empty"},
        {bytes, signature + signature, "too long"},
        {bytes, std::string(88, '*'), "not Base64"},
        {bytes, Base64::Encode("short"), "not an Ed25519 signature"},
    };
    for (const auto& c : refused)
        EXPECT_THAT([&] { trusted.Check(c.bytes, c.signature); }, ThrowsMessage<FormatError>(HasSubstr(c.reason)))
            << c.signature;
}

TEST(Signature, AKeyListThatIsEmptyOrMalformedIsAnError)
{
    const std::string key = SigningKey::Generate().PublicKeyText();
    const std::string withTrailingBytes = Base64::Encode(Base64::Decode(key) + std::string(1, '\0'));
    for (const std::string& list :
         {std::string(), std::string(" "), key + ",", "," + key, key + " " + key, key.substr(0, 40),
          std::string("not a key"), Base64::Encode("0123456789"), withTrailingBytes})
        EXPECT_THROW(TrustedKeys::Parse(list), FormatError) << list;
    EXPECT_EQ(TrustedKeys::Parse(" " + key + "\t,\n" + key).Count(), 2u);
}

// Anyone can sign for a point of small order: with the neutral point as the key, R the same and S = 0, the equation
// holds for any bytes, and for the other points it holds for one file in eight or fewer.
TEST(Signature, NoPointOfSmallOrderIsTrusted)
{
    ASSERT_GE(sodium_init(), 0);
    const std::string good = SigningKey::Generate().PublicKeyText();
    const std::vector<std::string> encodings = smallOrderEncodings();
    EXPECT_EQ(std::set(encodings.begin(), encodings.end()).size(), 14u);
    for (const std::string& point : encodings) {
        SCOPED_TRACE(keyText(point));
        ASSERT_TRUE(hasSmallOrder(point));
        for (const std::string& list : {keyText(point), good + ", " + keyText(point)})
            EXPECT_THAT([&] { TrustedKeys::Parse(list); }, ThrowsMessage<FormatError>(HasSubstr("small order")));
    }
    const std::string forged = Base64::Encode(NeutralPoint + std::string(32, '\0'));
    EXPECT_THROW(TrustedKeys::Parse(keyText(NeutralPoint)).Check("any bytes", forged), FormatError);

    // Nor a key pair's point with one of order 8 added, which no key pair has.
    const std::string& eighth = encodings[6];
    std::string pair(32, '\0'), secret(64, '\0'), mixed(32, '\0');
    crypto_sign_keypair(out(pair), out(secret));
    ASSERT_EQ(crypto_core_ed25519_add(out(mixed), in(pair), in(eighth)), 0);
    EXPECT_THROW(TrustedKeys::Parse(keyText(mixed)), FormatError);
    EXPECT_EQ(TrustedKeys::Parse(keyText(pair)).Count(), 1u);
}

// The build would otherwise put such a key into every program, which would then refuse to start.
TEST(Signature, NoPointOfSmallOrderIsTakenWhenTheBuildIsConfigured)
{
    ASSERT_GE(sodium_init(), 0);
    for (const std::string& point : smallOrderEncodings()) {
        ASSERT_TRUE(hasSmallOrder(point));
        EXPECT_THAT(configureWith(keyText(point)), HasSubstr("small order")) << keyText(point);
    }
    EXPECT_EQ(configureWith(SigningKey::Generate().PublicKeyText()), "");
}

// The equation holds for each of these, yet only the form that a signer makes is believed.
TEST(Signature, ASignatureInAnyButItsSignersFormIsRefused)
{
    ASSERT_GE(sodium_init(), 0);
    const std::string seed(32, '\x07');
    std::string point(32, '\0'), secret(64, '\0');
    crypto_sign_seed_keypair(out(point), out(secret), in(seed));
    const TrustedKeys trusted = TrustedKeys::Parse(keyText(point));
    const std::string bytes = R"({"format": 1, "version": "8"})";

    std::string genuine(64, '\0');
    crypto_sign_detached(out(genuine), nullptr, in(bytes), bytes.size(), in(secret));
    ASSERT_NO_THROW(trusted.Check(bytes, Base64::Encode(genuine)));

    // S + L, the order of the group: the same multiple of the base point.
    const std::string order = fromHex("edd3f55c1a631258d69cf7a2def9de1400000000000000000000000000000010");
    std::string sPlusOrder = genuine;
    for (unsigned at = 0, carry = 0; at < 32; ++at) {
        carry += static_cast<unsigned char>(genuine[32 + at]) + static_cast<unsigned char>(order[at]);
        sPlusOrder[32 + at] = static_cast<char>(carry & 0xff);
        carry >>= 8;
    }

    // R the neutral point, which the holder of the key gets with a nonce of 0: then S = k * a.
    std::string expanded(64, '\0'), hash(64, '\0'), k(32, '\0'), s(32, '\0');
    crypto_hash_sha512(out(expanded), in(seed), seed.size());
    expanded[0] = static_cast<char>(expanded[0] & 248);
    expanded[31] = static_cast<char>((expanded[31] & 127) | 64);
    const std::string hashed = NeutralPoint + point + bytes;
    crypto_hash_sha512(out(hash), in(hashed), hashed.size());
    crypto_core_ed25519_scalar_reduce(out(k), in(hash));
    crypto_core_ed25519_scalar_mul(out(s), in(k), in(expanded));

    for (const std::string& signature : {sPlusOrder, NeutralPoint + s})
        EXPECT_THROW(trusted.Check(bytes, Base64::Encode(signature)), FormatError) << Base64::Encode(signature);
}

} // namespace
} // namespace Veltra
