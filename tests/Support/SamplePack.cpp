/*
 * Runs the built pack tool to put the sample's content and a given module into a CDN folder.
 */
#include "Support/SamplePack.h"

#include "Engine/Base/Files.h"
#include "Engine/Host/Application.h"
#include "Support/ChildProcess.h"
#include "Support/TestBackend.h"

#include <filesystem>

namespace Veltra {

std::string SampleModule()
{
    return Files::Read(Application::ShareFolder() + "/../../samples/HotUpdate/libHotUpdate.so");
}

void PackSample(const std::string& cdn, const std::string& module)
{
    // Throws when the folder is missing, before anything is written.
    const std::string resources = std::filesystem::canonical(Application::ShareFolder() + "/content");
    // Beside the CDN folder, not inside it: "/tmp/cdn" gives "/tmp/cdn.so".
    const std::string moduleFile = cdn + ".so";
    Files::Replace(moduleFile, module);
    // The tool's output becomes the error's message.
    ChildProcess packing({ChildProcess::BuiltProgram("pack"), "--cdn", cdn + TestBackend::ChannelFolder, "--resources",
                          resources, "--content", resources + "/../samples/HotUpdate/content", "--module",
                          "HotUpdate=" + moduleFile});
    if (packing.WaitForExit() != 0)
        throw IoError(packing.Output());
}

} // namespace Veltra
