/*
 * Reads and writes the bundle of all tables as nested records: a bundle holds a counted list of
 * entries, and an entry a name and its data. The reading and writing halves must keep the same
 * member order.
 */
#include "Config/ConfigBytesBundle.h"

#include "Engine/Binary/BinaryReader.h"
#include "Engine/Binary/BinaryWriter.h"

namespace Veltra::FrameConfig {

namespace {

constexpr size_t BundleMembers = 1;
constexpr size_t EntryMembers = 2;

ConfigBytesEntry readEntry(BinaryReader& reader)
{
    ConfigBytesEntry entry;
    // A record written as none counts as 0 members and one with a single member has only a name,
    // so what is absent stays unset.
    const size_t members = reader.ReadMemberCount(EntryMembers).value_or(0);
    if (members >= 1)
        entry.name = reader.ReadText();
    if (members >= 2)
        entry.data = reader.ReadBytes();
    return entry;
}

} // namespace

std::optional<ConfigBytesBundle> ConfigBytesBundle::Deserialize(std::string bytes)
{
    // The bytes move into shared storage before reading starts, because the entries' data are
    // views into it.
    ConfigBytesBundle bundle{.Storage = std::make_shared<const std::string>(std::move(bytes))};
    BinaryReader reader(*bundle.Storage);
    const std::optional<size_t> members = reader.ReadMemberCount(BundleMembers);
    if (!members)
        return std::nullopt;

    const size_t count = *members > 0 ? reader.ReadCount().value_or(0) : 0;
    while (bundle.entries.size() < count)
        bundle.entries.push_back(readEntry(reader));
    return bundle;
}

std::string ConfigBytesBundle::Serialize() const
{
    BinaryWriter writer;
    writer.WriteMemberCount(BundleMembers);
    writer.WriteCount(entries.size());
    for (const ConfigBytesEntry& entry : entries) {
        writer.WriteMemberCount(EntryMembers);
        writer.WriteText(entry.name);
        writer.WriteBytes(entry.data);
    }
    return writer.Finish();
}

} // namespace Veltra::FrameConfig
