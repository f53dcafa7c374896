/*
 * Keeps one `StorageUser` per id, along with a list of recent ids that is stored as JSON. `Init`
 * reads that list into the registry, `Find` registers an id on demand, and `SetLatest` reorders
 * the list and is what writes it, so an id added by `Find` reaches the file only with the next
 * `SetLatest`. A block belongs to the user whose `Get` made it, and finds its folder through that
 * user.
 */
#include "Core/Storage/StorageUser.h"

#include "Core/Storage/IOUtils.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/Application.h"

#include <algorithm>

namespace Veltra::Core::Storage {
namespace {

struct Registry {
    std::unordered_map<std::string, StorageUser> userStorages;
    /// Most recent first.
    std::vector<std::string> recentActiveUsers;
};

RunState<Registry> registry;

/// Not even a subfolder is allowed, since "a/b" would lie in the folder of the user "a".
bool isValidUid(const std::string& uid)
{
    return uid.find('/') == std::string::npos && Files::StaysInsideFolder("user_" + uid);
}

void requireValidUid(const std::string& uid)
{
    if (!isValidUid(uid))
        throw ArgumentError("A user id must not hold a slash, a backslash or a zero byte.");
}

// An id that is already listed keeps its place; moving one to the front is left to `SetLatest`.
void appendToRecent(const std::string& uid)
{
    std::vector<std::string>& recent = registry->recentActiveUsers;
    if (std::ranges::find(recent, uid) == recent.end())
        recent.push_back(uid);
}

} // namespace

StorageUser& StorageUser::Block::Parent() const
{
    if (!_parent)
        throw InvalidOperationError("A user's block must come from StorageUser::Get.");
    return *_parent;
}

void StorageUser::Block::Init(StorageUser& parent)
{
    // Must precede `Load`, which asks for the folder and so, by default, for the parent.
    _parent = &parent;
    Load();
}

void StorageUser::Init()
{
    IOUtils::EnsureDirectory(RootDir());
    const std::string file = RecentActiveUserListFile();
    const std::string text = IOUtils::File().Exists(file) ? IOUtils::File().ReadAllText(file) : "";
    if (text.empty())
        return;
    // The whole text is parsed before anyone is registered. A repeated id is taken once: a, b, a
    // gives a, b.
    for (const std::string& uid : Json::Read<std::vector<std::string>>(text)) {
        // Checked beforehand, since the constructor would throw for such an id and the ones after
        // it would be lost.
        if (!isValidUid(uid))
            Log::Error("[StorageUser] An id in " + file + " leads out of its folder, and is skipped.");
        else if (registry->userStorages.try_emplace(uid, uid).second)
            appendToRecent(uid);
    }
}

bool StorageUser::SetLatest(const std::string& uid)
{
    if (uid == LOCAL_USER_UID)
        return false;
    requireValidUid(uid);
    std::vector<std::string>& recent = registry->recentActiveUsers;
    // Removing the id first keeps it from being listed twice: with a, b, c, making c the latest
    // gives c, a, b.
    std::erase(recent, uid);
    recent.insert(recent.begin(), uid);

    IOUtils::EnsureDirectory(RootDir());
    // The list in memory has changed by now, and keeps its new order even when this throws.
    IOUtils::File().WriteAllText(RecentActiveUserListFile(), Json::Write(recent));
    return true;
}

StorageUser& StorageUser::Find(const std::string& uid)
{
    // A refused id throws from the constructor and leaves no entry. The map does not move its
    // entries as it grows, which returned references and the blocks' parent pointers rely on.
    const auto [entry, isNew] = registry->userStorages.try_emplace(uid, uid);
    if (isNew && uid != LOCAL_USER_UID)
        appendToRecent(uid);
    return entry->second;
}

StorageUser* StorageUser::Current()
{
    const std::vector<std::string>& recent = registry->recentActiveUsers;
    // `SetLatest` lists an id without registering it, so the user may be created only here.
    return recent.empty() ? nullptr : &Find(recent.front());
}

StorageUser::StorageUser(std::string uid) : _uid(std::move(uid))
{
    requireValidUid(_uid);
}

std::string StorageUser::RootDir()
{
    return Application::DataFolder() + "/StorageUser";
}

StorageUser::Block& StorageUser::adopt(std::type_index type, std::unique_ptr<Block> block)
{
    // Comes before the block is stored, so that one whose `Init` throws is dropped and the next
    // `Get` tries again.
    block->Init(*this);
    return *blocks.try_emplace(type, std::move(block)).first->second;
}

} // namespace Veltra::Core::Storage
