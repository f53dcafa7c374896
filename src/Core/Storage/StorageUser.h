#pragma once

#include "Core/Storage/JsonBlock.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Veltra::Core::Storage {

/// One user's blocks, in a folder of their own; and the registry of users with the list of those recently active.
/// An id that is not fit to be part of a folder's name is refused with `ArgumentError`. Main thread only.
///
///     StorageUser::Init();
///     StorageUser::SetLatest(playerId);
///     StorageUser::Current()->Get<Wallet>().SetCoins(20);
class StorageUser {
public:
    /// The player who is not logged in.
    static constexpr const char* LOCAL_USER_UID = "0";

    /// Written like a `StorageGlobal::Block`, but made and loaded by `Get`.
    class Block : public JsonBlock {
    public:
        StorageUser& Parent() const;

        /// The user's folder, unless a block places its file elsewhere.
        std::string Directory() const override { return Parent().Directory(); }

    private:
        friend StorageUser;

        void Init(StorageUser& parent);

        StorageUser* _parent = nullptr;
    };

    /// Registers the users of the stored recent list. Throws `FormatError` when that is no list of texts.
    static void Init();

    /// Moves the user to the front of the recent list, and stores that; a failed write is thrown. Answers false, and
    /// does nothing, for the local user.
    static bool SetLatest(const std::string& uid);

    /// The registered user, who stays for the rest of the run. A new one, other than the local user, joins the end of
    /// the recent list.
    static StorageUser& Find(const std::string& uid);
    /// The first of the recent list; null when that is empty.
    static StorageUser* Current();
    static StorageUser& LocalUser() { return Find(LOCAL_USER_UID); }

    /// A user outside the registry, who shares files but no block objects with the registered one.
    explicit StorageUser(std::string uid);
    StorageUser(const StorageUser&) = delete;
    StorageUser& operator=(const StorageUser&) = delete;

    const std::string& UID() const { return _uid; }
    std::string Directory() const { return RootDir() + "/user_" + _uid + "/"; }

    /// Loaded on first use; lives as long as this user.
    template <std::derived_from<Block> T>
    T& Get()
    {
        const auto known = blocks.find(typeid(T));
        return static_cast<T&>(known != blocks.end() ? *known->second : adopt(typeid(T), std::make_unique<T>()));
    }

private:
    static std::string RootDir();
    static std::string RecentActiveUserListFile() { return RootDir() + "/recent_active_users.json"; }

    Block& adopt(std::type_index type, std::unique_ptr<Block> block);

    std::string _uid;
    std::unordered_map<std::type_index, std::unique_ptr<Block>> blocks;
};

} // namespace Veltra::Core::Storage
