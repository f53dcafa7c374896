#pragma once

#include "Engine/Base/Errors.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Veltra {

struct FileNotFoundError : IoError {
    using IoError::IoError;
};

/// Why `Files::ReadAtMost` refused a file that is there.
enum class FileRefusal { Unreadable, Folder, NotAPlainFile, TooLarge };

struct FileRefusedError : IoError {
    FileRefusedError(const std::string& message, FileRefusal reason, int code = 0)
        : IoError(message), Reason(reason), Code(code)
    {}

    FileRefusal Reason;
    /// The system's error number of an `Unreadable` file, else 0.
    int Code;
};

/// Whole-file operations, usable from any thread. Failures throw `IoError`, naming the path.
namespace Files {

/// Whether `path` names a file, not a folder.
bool Exists(const std::string& path);

/// The file's bytes. Throws `FileNotFoundError` when there is no such file.
std::string Read(const std::string& path);
/// What `ReadAtMost` reads besides a plain file.
enum class FileKinds { PlainOnly, AlsoStreams };
/// The bytes of a file of at most `maxBytes`, never read past the cap, for a file that someone else may have replaced.
/// With `PlainOnly` a pipe or a device in its place is refused at once, without waiting on it; with `AlsoStreams` it is
/// read up to the cap, and a pipe that nobody has opened to write reads as empty. Throws `FileNotFoundError` when there
/// is no such file, and `FileRefusedError` for a folder, one too large, or any other that cannot be read.
std::string ReadAtMost(const std::string& path, size_t maxBytes, FileKinds kinds = FileKinds::PlainOnly);
/// As `Read`, without a leading byte-order mark.
std::string ReadText(const std::string& path);

inline constexpr unsigned OwnerOnly = 0600;

/// Creates or replaces the file so that, whatever happens, it holds either all of the old content
/// or all of the new. Its folder must exist. Without a `mode`, a replaced plain file keeps its
/// permissions, and a new one, or one that replaces a pipe or a device, gets the process's default.
void Replace(const std::string& path, std::string_view bytes, std::optional<unsigned> mode = std::nullopt);

/// `Replace` for content that comes in pieces. The file changes only at `Commit`; without one, nothing is left behind.
class Replacement {
public:
    explicit Replacement(std::string path, std::optional<unsigned> mode = std::nullopt);
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement();

    void Write(std::string_view bytes) const;
    void Commit() const;

private:
    std::string _path;
    std::string _temporary;
    std::optional<unsigned> _mode;
    int _descriptor;
};

/// Writes all of `bytes` to an open file. Answers false, with `errno` set, when it cannot.
bool WriteAll(int descriptor, std::string_view bytes);

/// Removes `path` when it is a plain file or a link, never what a link points to, and leaves anything else (a folder
/// above all) where it is. Answers whether it removed it; a missing file is no error.
bool RemoveFile(const std::string& path);

/// `RemoveFile` for each entry of `folder` whose name `isUnwanted`, one at a time; what lies in its subfolders is never
/// looked at. A folder that is a link is walked as the folder it points to. A missing folder has nothing to remove.
void RemoveFilesWhere(const std::string& folder, const std::function<bool(std::string_view name)>& isUnwanted);

/// Creates the folder and any missing parents.
void CreateFolder(const std::string& path);

/// `CreateFolder`, then creates, writes, flushes and removes a file in the folder, so that a folder that cannot hold
/// state is found before anything relies on it. Throws `IoError` naming the folder and the reason.
void CreateWritableFolder(const std::string& path);

/// `name` under `folder`, with one slash between them.
std::string Combine(std::string_view folder, std::string_view name);
/// What follows the last slash; all of a path that has none.
std::string_view NameOf(std::string_view path);
/// What precedes the last slash; empty for a path that has none.
std::string_view FolderOf(std::string_view path);

/// Whether `name`, which may hold subfolders, names something inside whatever folder it is appended
/// to: not empty, not absolute, with no ".." step, backslash or zero byte. Check every name that
/// comes from outside with this.
bool StaysInsideFolder(std::string_view name);

} // namespace Files
} // namespace Veltra
