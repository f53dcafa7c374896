#pragma once

#include "Engine/Content/ContentCatalog.h"
#include "Engine/Net/BodySink.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Veltra {

/// The downloaded files on disk, each named by its digest. A file enters only whole and verified, and is verified
/// again whenever it is read, so nothing that happens to the folder can put wrong bytes into the game. The folder may
/// be a link, and may hold what is not the cache's: the cache removes only files that bear the names it gives, one
/// plain file or link at a time, and never a folder.
class ContentCache {
public:
    /// Removes what interrupted downloads left in `folder`, which is created only when a file arrives.
    explicit ContentCache(std::string folder);

    /// Whether the file is there and sound. Cheap: only a file that was touched since it arrived is hashed.
    bool Contains(const ContentFile& file) const;

    /// The verified bytes. A damaged file is removed and, like a missing one, answers none.
    std::optional<std::string> Read(const ContentFile& file) const;

    /// A sink that hashes the bytes on their way to disk and adds the file when size and digest match; it throws when
    /// they do not, and leaves nothing behind. Throws `IoError` when the folder cannot be written.
    std::shared_ptr<BodySink> BeginAdding(const ContentFile& file) const;

    /// Removes every cached file whose digest is not in `digests`.
    void KeepOnly(const std::set<std::string>& digests) const;

private:
    std::string pathOf(const ContentFile& file) const;

    std::string _folder;
};

} // namespace Veltra
