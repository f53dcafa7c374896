/*
 * Looks a name up row by row in a table compiled in from SettingRows.inc, and lets the environment
 * replace only the rows marked overridable.
 */
#include "Engine/Host/Settings.h"

#include "Engine/Base/Errors.h"

#include <cstdlib>

namespace Veltra {
namespace {

constexpr struct {
    const char* Name;
    const char* Value;
    bool IsOverridable;
} builtIn[] = {
#include "SettingRows.inc"
};

} // namespace

std::string Settings::Get(std::string_view name)
{
    for (const auto& setting : builtIn) {
        if (setting.Name == name) {
            // A variable that is set but empty still wins, as only null falls back to the row.
            const char* overridden = setting.IsOverridable ? std::getenv(setting.Name) : nullptr;
            return overridden ? overridden : setting.Value;
        }
    }
    throw ArgumentError("The build has no setting " + std::string(name));
}

} // namespace Veltra
