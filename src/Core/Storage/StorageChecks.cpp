/*
 * Tries out the storage by writing values and reading them back, through the block classes and
 * through `IOUtils` directly. The block checks write with one object and read with another, so
 * what they compare has been through the file and not just through memory. A check throws by way
 * of `expect` when something differs, and otherwise returns a short report. `CleanUp` is a
 * separate step that the caller takes after the checks.
 */
#include "Core/Storage/StorageChecks.h"

#include "Core/Storage/IOUtils.h"
#include "Core/Storage/StorageGlobal.h"
#include "Core/Storage/StorageUser.h"
#include "Engine/Base/Fields.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Random.h"

namespace Veltra::Core::Storage::StorageChecks {
namespace {

constexpr const char* Uid = "__selfcheck_uid";
constexpr const char* BytesFileName = "__selfcheck_bytes.bin";
constexpr const char* TextFileName = "__selfcheck_async.txt";

struct Vec2 {
    float x = 0;
    float y = 0;

    VELTRA_FIELDS(Vec2, (), x, y)
};

struct GBlock : StorageGlobal::Block {
    std::string BlockName() const override { return "__selfcheck_global"; }

    // The default lies outside the range that the check writes, so a value that was never stored
    // cannot pass for a stored one.
    int32_t Num() const { return GetKV("num", -1); }
    void SetNum(int32_t value) { SetKV("num", value); }
    std::string Str() const { return GetKV<std::string>("str"); }
    void SetStr(const std::string& value) { SetKV("str", value); }
    // An empty optional stands for a missing record, which a plain `Vec2` could not tell from a
    // stored (0,0).
    std::optional<Vec2> Vec() const { return GetKV<std::optional<Vec2>>("vec"); }
    void SetVec(const Vec2& value) { SetKV("vec", value); }
};

struct UBlock : StorageUser::Block {
    std::string BlockName() const override { return "__selfcheck_user"; }

    int32_t Coins() const { return GetKV("coins", -1); }
    void SetCoins(int32_t value) { SetKV("coins", value); }
};

void expect(bool condition, const std::string& message)
{
    if (!condition)
        throw Error(message);
}

// Each call reads the file into a new object. Without the `Load`, the setters would throw.
GBlock loadGlobalBlock()
{
    GBlock block;
    block.Load();
    return block;
}

// The folder comes first because writing a file does not create it.
std::string prepareGlobalFile(const std::string& name)
{
    IOUtils::EnsureDirectory(StorageGlobal::Directory());
    return StorageGlobal::Directory() + name;
}

} // namespace

std::string GlobalBlockValues()
{
    // A new number for each run makes it unlikely that values left by an earlier run pass the
    // check. With 4321, the file holds the number 4321 and the text "hello-4321".
    const int32_t n = Random::Range(1000, 9999);
    const std::string greeting = Format("hello-{0}", n);
    GBlock written = loadGlobalBlock();
    written.SetNum(n);
    written.SetStr(greeting);

    const GBlock read = loadGlobalBlock();
    expect(read.Num() == n, Format("Num={0} 期望{1}", read.Num(), n));
    expect(read.Str() == greeting, "Str='" + read.Str() + "'");
    return Format("num={0}  path={1}", n, read.FilePath());
}

std::string GlobalBlockRecord()
{
    const Vec2 written{1.5f, -2.5f};
    // The temporary block may go at the end of this statement, since its setter has rewritten the
    // file by then.
    loadGlobalBlock().SetVec(written);

    const std::optional<Vec2> read = loadGlobalBlock().Vec();
    expect(read.has_value(), "Vec 为 null");
    expect(IsAbout(read->x, written.x) && IsAbout(read->y, written.y), Format("Vec=({0},{1})", read->x, read->y));
    return "vec=(1.5,-2.5) 往返一致";
}

std::string UserBlock()
{
    const int32_t n = Random::Range(1, 9999);
    // Both users are temporaries with block objects of their own, so the second `Get` loads from
    // the file. By way of `StorageUser::Find` it would return the block already in memory, and the
    // check would say nothing about the file.
    StorageUser(Uid).Get<UBlock>().SetCoins(n);

    const int32_t coins = StorageUser(Uid).Get<UBlock>().Coins();
    expect(coins == n, Format("coins={0} 期望{1}", coins, n));
    return Format("uid={0}  coins={1}", Uid, n);
}

std::string FolderCreation()
{
    const std::string path = StorageGlobal::Directory() + "__selfcheck_dir/";
    // The folder is not removed afterwards, so a later run on the same data finds it there and has
    // nothing to create.
    IOUtils::EnsureDirectory(path);
    expect(IOUtils::Directory().Exists(path), "创建后仍不存在");
    return path;
}

std::string ByteFile()
{
    const std::string path = prepareGlobalFile(BytesFileName);
    // The last byte can never occur in UTF-8, so the check would notice if the bytes were treated
    // as text. None is zero, which would cut the literal short.
    const std::string bytes = "\x01\x02\x03\xFA";
    IOUtils::File().WriteAllBytes(path, bytes);
    expect(IOUtils::File().ReadAllBytes(path) == bytes, "字节回读不一致");
    return "4字节往返一致";
}

Task<std::string> AwaitedTextFile(CancellationToken token)
{
    // Each awaited operation gets the service through this, so the token is looked at before every
    // one of them starts.
    const auto file = [&]() -> IOUtils::FileIO& {
        token.ThrowIfCancelled();
        return IOUtils::File();
    };
    const std::string path = prepareGlobalFile(TextFileName);
    const std::string text = Format("async-{0}", Random::Range(1000, 9999));

    co_await file().WriteAllTextAsync(path, text);
    const std::string written = co_await file().ReadAllTextAsync(path);
    expect(written == text, "异步文本='" + written + "' 期望'" + text + "'");

    co_await file().AppendAllTextAsync(path, "_more");
    const std::string appended = co_await file().ReadAllTextAsync(path);
    expect(appended == text + "_more", "异步追加='" + appended + "'");
    co_return "异步 写/读/追加 一致";
}

void CleanUp()
{
    // The `try` stands inside the loop so that trouble with the first file does not keep the
    // second from being deleted.
    for (const char* name : {BytesFileName, TextFileName}) {
        try {
            if (const std::string path = StorageGlobal::Directory() + name; IOUtils::File().Exists(path))
                IOUtils::File().Delete(path);
        } catch (const std::exception&) {
            // The next run overwrites what is left.
        }
    }
}

} // namespace Veltra::Core::Storage::StorageChecks
