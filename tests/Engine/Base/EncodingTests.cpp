/*
 * Checks the digests, Base64 and Brotli against known results, round trips and malformed input.
 * Bad text or streams must throw FormatError, while output above the caller's limit throws
 * OutOfRangeError.
 */
#include "Engine/Base/Base64.h"
#include "Engine/Base/Brotli.h"
#include "Engine/Base/Digest.h"
#include "Engine/Base/Errors.h"

#include <gtest/gtest.h>

namespace Veltra {
namespace {

TEST(Digest, MatchesThePublishedVectors)
{
    EXPECT_EQ(Digest::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::Sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Digest::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    Digest pieces(Digest::Kind::Md5);
    EXPECT_EQ(pieces.Add("a").Add("bc").Finish(), Digest::Md5("abc"));
    // Finish also resets the digest, so a second call gives the MD5 of no bytes at all.
    EXPECT_EQ(pieces.Finish(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Base64, RoundTripsAndRefusesMalformedText)
{
    // The explicit length of 3 keeps the zero byte, which would otherwise end the string.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {std::string("\xFF\xFE\0", 3), "//4A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // White space is skipped wherever it stands, but missing padding, text after the padding and
    // the URL alphabet's '-' are refused.
    EXPECT_EQ(Base64::Decode(" Zm\r\n8="), "fo");
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z-8=", "===="})
        EXPECT_THROW(Base64::Decode(text), FormatError) << text;
}

TEST(Brotli, RoundTripsAndRefusesBadStreams)
{
    // The numbers from 0 to 39,999 make 188,890 bytes of text.
    std::string bytes;
    for (int i = 0; i < 40'000; ++i)
        bytes += std::to_string(i);
    const std::string stream = Brotli::Compress(bytes);

    EXPECT_LT(stream.size(), bytes.size() / 2);
    EXPECT_EQ(Brotli::Decompress(stream, bytes.size()), bytes);
    EXPECT_EQ(Brotli::Decompress(Brotli::Compress("")), "");
    // The second argument bounds the output, and one byte too few is enough to fail.
    EXPECT_THROW(Brotli::Decompress(stream, bytes.size() - 1), OutOfRangeError);
    for (const std::string& bad : {std::string(), stream.substr(0, stream.size() - 1), stream + "x"})
        EXPECT_THROW(Brotli::Decompress(bad), FormatError);
}

} // namespace
} // namespace Veltra
