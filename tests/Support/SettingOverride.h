#pragma once

#include <cstdlib>
#include <string>

namespace Veltra {

/// Gives a `VELTRA_*` setting another value for as long as it lives.
class SettingOverride {
public:
    SettingOverride(const char* name, const std::string& value) : _name(name) { setenv(name, value.c_str(), 1); }
    SettingOverride(const SettingOverride&) = delete;
    ~SettingOverride() { unsetenv(_name); }

private:
    const char* _name;
};

} // namespace Veltra
