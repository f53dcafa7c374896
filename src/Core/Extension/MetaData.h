#pragma once

#include "Core/Extension/MetaBag.h"

#include <cstdint>

namespace Veltra::Core {

/// A bag of extra values, and the base of every window parameter.
class MetaData : public MetaBag {
public:
    virtual ~MetaData() = default;

    using MetaBag::GetKV;

    /// Sets `value` to `T`'s default when it answers false.
    template <class T>
    bool GetKV(const std::string& key, T& value) const
    {
        const bool isFound = MetaBag::GetKV(key, value);
        if (!isFound)
            value = T();
        return isFound;
    }

    /// Adds to the key's `int32_t`, which is 0 when the key holds anything else, and answers the sum. It wraps around.
    int32_t AddKVInt(const std::string& key, int32_t val)
    {
        const auto sum = static_cast<int32_t>(static_cast<uint32_t>(GetKV<int32_t>(key)) + static_cast<uint32_t>(val));
        SetKV(key, sum);
        return sum;
    }
};

} // namespace Veltra::Core
