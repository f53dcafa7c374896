#include "Engine/Base/Base64.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Signature.h"

#include <gmock/gmock.h>

namespace Veltra {
namespace {

using namespace testing;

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
    for (const std::string& list : {std::string(), std::string(" "), key + ",", "," + key, key + " " + key,
                                    key.substr(0, 40), std::string("not a key"), Base64::Encode("0123456789")})
        EXPECT_THROW(TrustedKeys::Parse(list), FormatError) << list;
    EXPECT_EQ(TrustedKeys::Parse(" " + key + "\t,\n" + key).Count(), 2u);
}

} // namespace
} // namespace Veltra
