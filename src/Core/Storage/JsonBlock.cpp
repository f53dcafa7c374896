/*
 * Moves a block's values between the JSON object in memory and the file. Problems with the file
 * stay inside `RunGuarded`, while a bad block name or a missing `Load` is thrown to the caller.
 */
#include "Core/Storage/JsonBlock.h"

#include "Core/Storage/IOUtils.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"

namespace Veltra::Core::Storage {

std::string JsonBlock::FilePath() const
{
    const std::string fileName = BlockName() + ".json";
    if (!Files::StaysInsideFolder(fileName))
        throw ArgumentError("The block name \"" + BlockName() + "\" leads out of its folder.");
    return Directory() + fileName;
}

void JsonBlock::Clear()
{
    // Counts as loading: the old file is not read, and the block may be written from here on.
    _cache = JsonValue::Object();
    Save();
}

void JsonBlock::Load()
{
    const std::string path = FilePath();
    _cache = JsonValue::Object();
    RunGuarded([&] {
        const std::string text = IOUtils::File().Exists(path) ? IOUtils::File().ReadAllText(path) : "";
        // The empty object set above stays when the file is missing or empty, when parsing throws,
        // or when the root is no object, as with "[1]".
        if (JsonValue stored = text.empty() ? JsonValue() : JsonValue::Parse(text); stored.IsObject())
            _cache = std::move(stored);
    });
}

void JsonBlock::Save()
{
    const std::string path = FilePath();
    const JsonValue& content = loadedCache();
    RunGuarded([&] {
        IOUtils::EnsureDirectory(Directory());
        IOUtils::File().WriteAllText(path, content.ToJson());
    });
}

JsonValue& JsonBlock::loadedCache()
{
    if (!_cache)
        throw InvalidOperationError("The block \"" + BlockName() + "\" must be loaded before it is written.");
    return *_cache;
}

} // namespace Veltra::Core::Storage
