/*
 * Turns each JSON table source into a binary blob and packs the blobs, named by file stem, into
 * one serialized, Brotli-compressed asset. Columns give a type for each position, and rows are
 * arrays of cells in the same order. An error gathers context on its way out: the row number
 * first, then the file.
 */
#include "TableSource.h"

#include "Config/ConfigBytesBundle.h"
#include "Engine/Base/Brotli.h"
#include "Engine/Base/Files.h"
#include "Engine/Binary/BinaryWriter.h"
#include "Engine/Json/JsonValue.h"

#include <algorithm>
#include <filesystem>
#include <list>
#include <set>

namespace Veltra::Pack {

namespace {

constexpr std::string_view ListSuffix = "[]";

// Peels one "[]" off the type per call and recurses, so "int32[][]" writes an outer count, then
// for each item an inner count and its int32 values. The element type is checked only when a cell
// is written, so an unknown type under an empty list goes unnoticed.
void writeCell(BinaryWriter& writer, std::string_view type, const JsonValue& cell)
{
    if (type.ends_with(ListSuffix)) {
        type.remove_suffix(ListSuffix.size());
        writer.WriteCount(cell.Items().size());
        for (const JsonValue& item : cell.Items())
            writeCell(writer, type, item);
    } else if (type == "bool") {
        writer.Write(cell.AsBool());
    } else if (type == "int32") {
        writer.Write(cell.AsInt32());
    } else if (type == "int64") {
        writer.Write(cell.AsInt64());
    } else if (type == "float") {
        writer.Write(cell.AsFloat());
    } else if (type == "double") {
        writer.Write(cell.AsDouble());
    } else if (type == "string") {
        writer.WriteText(cell.AsText());
    } else {
        throw FormatError("unknown column type '" + std::string(type) + "'");
    }
}

void writeKeyAndRow(BinaryWriter& writer, const std::vector<JsonMember>& columns, const JsonValue& row)
{
    if (row.Items().size() != columns.size())
        throw FormatError("it does not have one cell for each column");
    // The first column is the key. Its cell is written here and again as the row's first member,
    // so a row of 3 cells gives 4 values.
    writeCell(writer, columns.front().Value.AsText(), row.Items().front());
    writer.WriteMemberCount(columns.size());
    for (size_t column = 0; column < columns.size(); ++column)
        writeCell(writer, columns[column].Value.AsText(), row.Items()[column]);
}

std::string compileTable(const JsonValue& source)
{
    const std::vector<JsonMember>& columns = source["columns"].Members();
    const std::vector<JsonValue>& rows = source["rows"].Items();
    if (columns.empty())
        throw FormatError("the table has no columns");

    BinaryWriter writer;
    // The table is an object with one member, the map from key to row that the count below opens.
    writer.WriteMemberCount(1);
    writer.WriteCount(rows.size());
    std::set<std::string> keys;
    for (size_t index = 0; index < rows.size(); ++index) {
        try {
            writeKeyAndRow(writer, columns, rows[index]);
            if (!keys.insert(rows[index].Items().front().ToString()).second)
                throw FormatError("an earlier row has the same key");
        } catch (const Error& error) {
            throw FormatError("row " + std::to_string(index + 1) + ": " + error.what());
        }
    }
    return writer.Finish();
}

} // namespace

SourceAsset CompileTables(const SourceTables& tables)
{
    FrameConfig::ConfigBytesBundle bundle;
    // A list never moves its elements, so a reference to one blob stays good while later tables
    // are added and until the bundle is serialized.
    std::list<std::string> blobs;
    for (const std::string& file : tables.Files) {
        try {
            const std::string name = std::filesystem::path(file).stem();
            // Only the stem counts: a/items.json and b/items.json would both be "items".
            if (std::ranges::count(bundle.entries, name, &FrameConfig::ConfigBytesEntry::name) > 0)
                throw FormatError("the bundle already has a table '" + name + "'");
            const JsonValue source = JsonValue::Parse(Files::Read(file));
            bundle.entries.push_back({name, blobs.emplace_back(compileTable(source))});
        } catch (const Error& error) {
            throw FormatError(file + ": " + error.what());
        }
    }
    return {tables.Address, tables.Address + ".bytes", tables.Labels, Brotli::Compress(bundle.Serialize())};
}

} // namespace Veltra::Pack
