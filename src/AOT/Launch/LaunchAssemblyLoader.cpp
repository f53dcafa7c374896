/*
 * Finds the game's entry type and its static `Run` by name at run time and calls it. Both
 * overloads end in the same lookup and differ only in where the module comes from: the caller, or
 * a search by name.
 */
#include "AOT/Launch/LaunchAssemblyLoader.h"

#include "Core/Logger/VLogger.h"
#include "Engine/Modules/Module.h"

namespace Veltra::AOT {
namespace {

constexpr std::string_view EntryType = "HotUpdate.HotUpdateEntry";

void runEntry(const std::string& flowTag, const Module& assembly)
{
    // A missing type or method ends in a log entry and a normal return, so the caller cannot tell
    // it from a start that worked.
    if (!assembly.HasType(EntryType))
        VLOG_ERROR("[" + flowTag + "] 反射失败：未找到HotUpdate.HotUpdateEntry类（检查命名空间/类名拼写）");
    else if (const Module::StaticMethod run = assembly.FindStaticMethod(EntryType, "Run"))
        run();
    else
        VLOG_ERROR("[" + flowTag + "] 反射失败：未找到HotUpdateEntry的静态Run()方法");
}

} // namespace

void LaunchAssemblyLoader::RunHotUpdateAssembly(const std::string& flowTag, const Module* assembly)
{
    if (assembly)
        runEntry(flowTag, *assembly);
    else
        VLOG_ERROR("[" + flowTag + "] 热更新程序集为空，无法启动HotUpdate状态机");
}

void LaunchAssemblyLoader::RunHotUpdateAssembly(const std::string& flowTag)
{
    try {
        if (const Module* assembly = Module::Find("HotUpdate"))
            runEntry(flowTag, *assembly);
        else
            VLOG_ERROR("[" + flowTag + "] 反射失败：未加载到HotUpdate程序集（检查模块的构建定义是否命名为HotUpdate）");
    } catch (const std::exception& error) {
        VLOG_ERROR("[" + flowTag + "] 反射异常: " + error.what());
        throw;
    }
}

} // namespace Veltra::AOT
