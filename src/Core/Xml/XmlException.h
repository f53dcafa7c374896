#pragma once

#include "Engine/Base/Errors.h"

namespace Veltra::Core {

/// A document could not be parsed, loaded or saved. Its inner cause is the original failure.
struct XmlException : Error {
    using Error::Error;
};

} // namespace Veltra::Core
