#pragma once

#include "Engine/Content/ContentDownloader.h"
#include "Engine/Content/ContentLocator.h"
#include "Engine/Content/ContentOperation.h"
#include "Engine/Content/ContentSystem.h"

#include <unordered_set>

namespace Veltra {

/// A file's text, and that of its signature.
struct SignedText {
    std::string Text;
    std::string Signature;
};

/// The content system's state: which entries there are, and where their bytes are. Internal to the content system.
class ContentStore {
public:
    using Entries = std::vector<LocatedEntry>;

    static ContentStore& I();
    ContentStore();

    ContentSystem::AddressHook AddressHook;
    std::string RemoteBase;
    std::chrono::milliseconds StallLimit = WebRequestOptions().StallLimit;
    std::optional<Task<>> Initialization;
    std::vector<std::shared_ptr<ContentLocator>> Locators;
    /// Remembered also after it has left `Locators`: the next launch starts from it again.
    std::shared_ptr<ContentLocator> LocalLocator;
    /// Those that have not been released.
    std::unordered_set<std::shared_ptr<ContentOperation>> Operations;

    std::optional<LocatedEntry> FindAddress(const std::string& address) const;
    Entries FindLabel(const std::string& label) const;
    /// The entries of that label, and the one of that address.
    Entries FindKey(const std::string& key) const;

    /// The location's address, after the hook.
    std::string AddressOf(const ResourceLocation& location) const;
    ResourceLocation LocationOf(const LocatedEntry& located) const;

    /// `Thorough` hashes every cached file, and so also finds damage that left its size and time alone.
    enum class Check { Quick, Thorough };
    /// One entry for each file of `roots` and their dependencies that is neither in the app nor in the cache.
    Entries Missing(const Entries& roots, Check check = Check::Quick) const;
    std::shared_ptr<FileDownload> Download(const LocatedEntry& located);
    /// The bytes of a file that is not missing. Throws `IoError` when it proves damaged, which makes it missing.
    std::string Read(const LocatedEntry& located) const;

    /// Notes the catalog's files on disk, so that a launch which has to do without it does not throw them away.
    void RememberRemoteCatalog(const ContentCatalog& catalog) const;
    void RemoveStaleFiles() const;

    /// The remote catalog of that version as a load kept it, still to be verified; none when it was not kept. Throws
    /// `IoError` when it or its signature cannot be read as a plain file of a sensible size.
    std::optional<SignedText> KeptCatalog(const std::string& version) const;
    /// Keeps it in the place of any other, unless its version cannot be part of a file name.
    void KeepCatalog(const std::string& version, const SignedText& catalog) const;
    void ForgetKeptCatalogs() const;

private:
    bool isShipped(const LocatedEntry& located) const;
    std::string rememberedDigests() const;
    std::string keptCatalogPath(const std::string& version) const;

    std::string _folder;
    ContentCache _cache;
    ContentDownloader _downloader{_cache};
};

} // namespace Veltra
