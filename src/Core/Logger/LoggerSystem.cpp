#include "Core/Logger/LoggerSystem.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(LoggerSystem)

void LoggerSystem::Init(const LoggerConfig& config)
{
    VLOG_CALL(Init(config));
}

} // namespace Veltra::Core
