/*
 * Compares reading a compressed bundle of tables into its entries with bare Brotli decompression
 * of the same stream. The tables are generated, serialized and compressed once, before either
 * timing, so the ratio shows what the bundle reader adds to the decoder's own work.
 */
#include "Config/TableCfgSystem.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Base/Brotli.h"
#include "Engine/Binary/BinaryWriter.h"
#include "Measure.h"

#include <brotli/decode.h>

#include <list>
#include <random>

namespace Veltra::Bench {
namespace {

using namespace FrameConfig;

constexpr int TableCount = 80;
constexpr int RowCount = 6000;

std::string makeTable(std::minstd_rand& random)
{
    BinaryWriter table;
    table.WriteMemberCount(1);
    table.WriteCount(RowCount);
    // The id is written twice: ahead of the row's member count, and again as the first of its four
    // members.
    for (int32_t id = 0; id < RowCount; ++id) {
        table.Write(id);
        table.WriteMemberCount(4);
        table.Write(id);
        table.WriteText("item_name_" + std::to_string(random() % 100'000));
        table.Write(static_cast<int64_t>(random() % 5000));
        table.Write(static_cast<float>(random() % 100) / 4);
    }
    return table.Finish();
}

double compareWithBareBrotli()
{
    // The default seed makes the same tables on each run, which keeps the figures comparable.
    std::minstd_rand random;
    ConfigBytesBundle bundle;
    // A list leaves its strings in place as it grows, so a view of an earlier blob stays valid; a
    // vector would move them.
    std::list<std::string> blobs;
    for (int table = 0; table < TableCount; ++table)
        bundle.entries.push_back({"Table" + std::to_string(table), blobs.emplace_back(makeTable(random))});
    const std::string record = bundle.Serialize();
    const std::string stream = Brotli::Compress(record);
    std::printf("  %zu bytes, compressed to %zu\n", record.size(), stream.size());
    Core::VLogger::Config().IsOpenLog = false;

    const double ours = SecondsPerCall("bundle into entries", [&] {
        if (TableCfgSystem::TryDeserializeBundleBrFirst(stream).value().entries.size() != TableCount)
            throw FormatError("The bundle has lost tables");
    });
    const double bare = SecondsPerCall("bare Brotli, size known", [&] {
        // Goes in as the room in `output` and comes back as the decoded length, so each call
        // starts with a fresh one.
        size_t size = record.size();
        // Left uninitialized, since zeroing the buffer would add time to the baseline that isn't
        // decoding.
        const auto output = std::make_unique_for_overwrite<uint8_t[]>(size);
        if (!BrotliDecoderDecompress(stream.size(), reinterpret_cast<const uint8_t*>(stream.data()), &size,
                                     output.get()))
            throw FormatError("The stream did not decode");
    });
    return ours / bare;
}

const Measure tableBundle("table_bundle_vs_brotli", 1.3, compareWithBareBrotli);

} // namespace
} // namespace Veltra::Bench
