/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, sizing the output
 * beforehand and checking what they would let pass.
 */
#include "Engine/Base/Base64.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Strings.h"

#include <openssl/evp.h>

namespace Veltra::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int convert(int (*block)(unsigned char*, const unsigned char*, int), std::string_view from, std::string& to)
{
    // The block functions count in int. Encoding 2^30 bytes gives about 1.43 billion characters,
    // which still fits.
    constexpr size_t Largest = 1u << 30;
    if (from.size() > Largest)
        throw OutOfRangeError("Too much data for Base64");
    return block(reinterpret_cast<unsigned char*>(to.data()), reinterpret_cast<const unsigned char*>(from.data()),
                 static_cast<int>(from.size()));
}

} // namespace

std::string Encode(std::string_view bytes)
{
    // Each begun group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The
    // zero that EVP_EncodeBlock adds lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    convert(EVP_EncodeBlock, bytes, text);
    return text;
}

std::string Decode(std::string_view text)
{
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library takes padding in the middle of a text for zero bits, so the shape is checked here.
    const std::string_view digits = Strings::TrimEnd(compact, "=");
    const size_t padding = compact.size() - digits.size();
    std::string bytes(compact.size() / 4 * 3, '\0');
    if (compact.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(Alphabet) != std::string_view::npos ||
        convert(EVP_DecodeBlock, compact, bytes) < 0)
        throw FormatError("The text is not valid Base64");
    // The decoder turns padding into zero bytes: "TQ==" gives three bytes, of which "M" remains.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Veltra::Base64
