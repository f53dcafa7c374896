#pragma once

#include "Engine/Base/AnyValue.h"
#include "Engine/Base/Delegate.h"
#include "Engine/Base/Enum.h"
#include "Engine/Base/OrderedMap.h"

#include <cstdint>
#include <string>

namespace Veltra::Core {

enum class MethodType : int32_t { GET, POST, PUT, DELETE };
VELTRA_ENUM(MethodType, GET, POST, PUT, DELETE)

/// Only the label of a request: a form is URL-encoded whichever of these it carries.
enum class ContentType : int32_t { JSON, MULTIPART_FORM_DATA, X_WWW_FORM_URLENCODED };
VELTRA_ENUM(ContentType, JSON, MULTIPART_FORM_DATA, X_WWW_FORM_URLENCODED)

/// Query entries or form fields, in the order they are sent. An entry without value is sent empty.
using HttpParameters = OrderedMap<std::string, AnyValue>;

using HttpSuccess = Action<const std::string& /*responseText*/>;

/// The code is one of `HttpErrorCode`, an HTTP status, 0 when no response arrived, or a server's own code.
using HttpFailure = Action<int64_t /*code*/, const std::string& /*message*/>;

/// The failures of the client's own HTTP stack.
struct HttpErrorCode {
    static constexpr int64_t RequestNull = -1;
    static constexpr int64_t RouteEmpty = -2;
    static constexpr int64_t ResponseDataEmpty = -3;
    static constexpr int64_t ResponseParseFailed = -4;
    static constexpr int64_t Exception = -100;
    static constexpr int64_t UrlEmpty = -200;
    static constexpr int64_t DataNull = -201;
};

} // namespace Veltra::Core
