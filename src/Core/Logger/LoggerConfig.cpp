#include "Core/Logger/LoggerConfig.h"

#include "Engine/Base/DateTime.h"
#include "Engine/Base/Format.h"
#include "Engine/Host/Application.h"

namespace Veltra::Core {

std::string LoggerConfig::LogFileSavePath() const
{
    return Application::DataFolder() + "/Logs/";
}

std::string LoggerConfig::LogFileName() const
{
    return Format("{0}-{1:yyyy-MM-dd HH.mm.ss.fff}.log", Application::ProductName(), DateTime::Now());
}

} // namespace Veltra::Core
