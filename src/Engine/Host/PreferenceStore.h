#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Veltra {

/// Small values that outlast the run, in one file of the data folder that only its owner can read. Main thread only.
///
/// A key holds one value: an integer, a float or a text. Reading it as another kind gives the fallback. Changes reach
/// the disk on `Save`, when the application pauses and when it shuts down. A file that cannot be read, is not a plain
/// file or is larger than `MaxFileBytes` is set aside with an error line, and the store starts empty.
class PreferenceStore {
public:
    /// The file holds settings, the sign-in and the game's own records, which take some KiB: this leaves ample room
    /// and bounds what every start reads and parses. A store that grows past it is not saved, since the next start
    /// would set it aside.
    static constexpr size_t MaxFileBytes = 16 * 1024 * 1024;

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    static int32_t GetInt(const std::string& key, int32_t fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);

    /// Writes the file if anything has changed. A failure, or a store larger than `MaxFileBytes`, is logged and answers
    /// false; the old file stays whole and the next save tries again.
    static bool Save();

    static std::string FilePath();
};

} // namespace Veltra
