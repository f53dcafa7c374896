#pragma once

#include "Core/Logger/LoggerConfig.h"
#include "Engine/Scene/Component.h"

namespace Veltra::Core {

/// The component through which the launcher starts the logger.
class LoggerSystem : public Component {
public:
    /// `VLogger::Init`; nothing in a build without OPEN_LOG.
    void Init(const LoggerConfig& config);
};

} // namespace Veltra::Core
