#pragma once

#include "Engine/Base/Fields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Veltra::Core {

template <class TData>
struct BaseResponseData {
    /// 0 for success.
    int32_t code = 0;
    std::optional<std::string> msg;
    std::optional<TData> data;
    VELTRA_FIELDS(BaseResponseData, (), code, msg, data)
};

/// The envelope in which the gateway and the log server answer.
template <class TData>
struct BaseResponseResult {
    bool status = false;
    std::optional<BaseResponseData<TData>> result;
    VELTRA_FIELDS(BaseResponseResult, (), status, result)

    bool IsSuccess() const { return status && result && result->code == 0; }
    std::optional<TData> Data() const { return result ? result->data : std::nullopt; }
};

} // namespace Veltra::Core
