#include "Core/Logger/VLogger.h"

#include "Core/Logger/Com_FPS.h"
#include "Core/Logger/LoggerFileHelper.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Strings.h"
#include "Engine/Scene/SceneObject.h"

#include <unistd.h>

namespace Veltra::Core {
namespace {

RunState<LoggerConfig> cfg;

Ref<SceneObject> createKept(std::string name)
{
    Ref<SceneObject> object = SceneObject::Create(std::move(name));
    object->KeepAcrossScenes();
    return object;
}

const char* codeOf(LoggerColor color)
{
    switch (color) {
    case LoggerColor::Blue:
        return "#0000FF";
    case LoggerColor::Cyan:
        return "#00FFFF";
    case LoggerColor::DarkBlue:
        return "#8FBC8F";
    case LoggerColor::Green:
        return "#00FF00";
    case LoggerColor::Orange:
        return "#FFA500";
    case LoggerColor::Yellow:
        return "#FFFF00";
    case LoggerColor::Red:
        return "#FF0000";
    case LoggerColor::Magenta:
        return "#FF00FF";
    default:
        return nullptr;
    }
}

} // namespace

void VLogger::Init(const LoggerConfig& config)
{
    LogOrange("【VLogger】初始化成功");
    *cfg = config;
    if (cfg->IsShowFPS)
        createKept("---[FPSSystem]---")->AddComponent<Com_FPS>();
    if (cfg->IsLocalFileSave)
        createKept("---[LoggerSystem]---")
            ->AddComponent<LoggerFileHelper>()
            ->InitLogFileModule(cfg->LogFileSavePath(), cfg->LogFileName());
}

LoggerConfig& VLogger::Config()
{
    return *cfg;
}

void VLogger::LogLine(FormatArgument msg, LogCaller caller)
{
    writeLine(LogLevel::Info, msg, caller, LoggerColor::None);
}

void VLogger::LogWarningLine(FormatArgument msg, LogCaller caller)
{
    writeLine(LogLevel::Warning, msg, caller, LoggerColor::None);
}

void VLogger::LogErrorLine(FormatArgument msg, LogCaller caller)
{
    writeLine(LogLevel::Error, msg, caller, LoggerColor::None);
}

void VLogger::LogGreenLine(FormatArgument msg, LogCaller caller)
{
    writeLine(LogLevel::Info, msg, caller, LoggerColor::Green);
}

void VLogger::ColorLog(FormatArgument obj, LoggerColor color)
{
    if (IsOpenLog())
        Veltra::Log::Info(getRichTextColor(GenerateMsg(obj.Text(), color), color));
}

void VLogger::write(LogLevel level, FormatArgument msg, std::initializer_list<FormatArgument> args)
{
    if (!IsOpenLog())
        return;
    std::vector<std::string> texts;
    for (const FormatArgument& arg : args)
        texts.push_back(arg.Text());
    Veltra::Log::Write(level, GenerateMsg(msg.Text() + Strings::Join(texts, ", ")));
}

void VLogger::writeLine(LogLevel level, FormatArgument msg, const LogCaller& caller, LoggerColor color)
{
    if (!IsOpenLog())
        return;
    const std::string line = Format("{0} - {1}行 -> {2} : {3}", Files::NameOf(caller.FilePath), caller.Line,
                                    caller.Member, GenerateMsg(msg.Text()));
    Veltra::Log::Write(level, getRichTextColor(line, color));
}

std::string VLogger::GenerateMsg(std::string_view msg, LoggerColor color)
{
    std::string text(LoggerConfig::LogPrefix);
    if (cfg->IsShowTime)
        text += Format(" {0:yyyy-MM-dd hh-mm-ss:fff}", DateTime::Now());
    if (cfg->IsShowThread)
        text += Format(" ThreadID:{0} ", ::gettid());
    if (cfg->IsShowColorName)
        text += " " + ToText(color);
    return text.append(" ").append(msg);
}

std::string VLogger::getRichTextColor(const std::string& text, LoggerColor color)
{
    const char* code = codeOf(color);
    return code ? Format("<color={0}>{1}</color>", code, text) : text;
}

} // namespace Veltra::Core
