#pragma once

#include "Core/Logger/VLogger.h"

namespace Veltra::Core::ExceptionExtensions {

/// Logs an error line with the failure's full text. `failure` is an exception or a `std::exception_ptr`.
template <class Failure>
void Print(const Failure& failure, std::string_view title, std::string_view data, LogCaller caller = {})
{
    VLOG_ERROR_LINE(Format("{0}: \nMessage: {1} \nData: {2}", title, ErrorText(failure), data), caller);
}

} // namespace Veltra::Core::ExceptionExtensions
