/*
 * Compresses a string in one call, and decompresses one piece by piece so that the limit is
 * checked before each piece is added. The decoder gets the whole input at once but no output
 * buffer, and its own chunks are taken from it until it stops asking for room. The status it ends
 * with then decides between a result and an error.
 */
#include "Engine/Base/Brotli.h"

#include "Engine/Base/Errors.h"

#include <algorithm>
#include <brotli/decode.h>
#include <brotli/encode.h>
#include <memory>

namespace Veltra::Brotli {

std::string Compress(std::string_view bytes)
{
    // The two highest levels take many times as long for a few percent.
    constexpr int Quality = 9;
    // Goes in as the room available, the most that a stream can take, and comes back as the length
    // written.
    size_t size = BrotliEncoderMaxCompressedSize(bytes.size());
    std::string stream(size, '\0');
    if (!BrotliEncoderCompress(Quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                               reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                               reinterpret_cast<uint8_t*>(stream.data())))
        throw InvalidOperationError("Brotli compression failed");
    stream.resize(size);
    return stream;
}

std::string Decompress(std::string_view stream, size_t limit)
{
    const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
    auto* input = reinterpret_cast<const uint8_t*>(stream.data());
    size_t inputLeft = stream.size();

    // Room that stays untouched costs nothing, while growing copies all there is. Data seldom shrinks more than this.
    constexpr size_t GenerousRatio = 8;
    std::string bytes;
    bytes.reserve(std::min(limit, stream.size() * GenerousRatio));

    auto status = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (status == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        // Without room of ours the decoder holds output back, and cannot go on until it is taken.
        size_t noRoom = 0;
        status = BrotliDecoderDecompressStream(decoder.get(), &inputLeft, &input, &noRoom, nullptr, nullptr);
        while (BrotliDecoderHasMoreOutput(decoder.get())) {
            size_t produced = 0;
            const uint8_t* output = BrotliDecoderTakeOutput(decoder.get(), &produced);
            // The bytes gathered never exceed the limit, so this subtraction cannot wrap around.
            if (produced > limit - bytes.size())
                throw OutOfRangeError("The Brotli stream holds more than " + std::to_string(limit) + " bytes");
            bytes.append(reinterpret_cast<const char*>(output), produced);
        }
    }

    // It had all the input from the start, so asking for more means that the end is missing.
    if (status == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT)
        throw FormatError("The Brotli stream is cut short");
    if (status != BROTLI_DECODER_RESULT_SUCCESS || inputLeft > 0)
        throw FormatError("The data is not a valid Brotli stream");
    return bytes;
}

} // namespace Veltra::Brotli
