#include "Engine/Modules/ModuleRuntime.h"

#include "Engine/Base/Digest.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/RunState.h"
#include "Engine/Modules/InterfaceVersion.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <map>

namespace Veltra::ModuleRuntime {

namespace {

RunState<std::map<std::string, std::string>> versionByLibrary;

// Not a RunState: a library cannot be unloaded while the types it registered may be in use.
std::map<std::string, const Module*> moduleByDigest;

[[noreturn]] void refuse(const std::string& reason)
{
    throw InvalidOperationError("The module was refused: " + reason);
}

std::vector<InterfaceVersion> readRequirements(std::string_view image)
{
    try {
        return InterfaceVersion::RequiredBy(image);
    } catch (const FormatError& error) {
        refuse(error.what());
    }
}

void requireSameInterfaces(std::string_view image)
{
    for (const auto& [library, version] : readRequirements(image)) {
        const auto ours = versionByLibrary->find(library);
        if (ours == versionByLibrary->end())
            refuse("it needs the library " + library + ", for which this app has no metadata");
        if (ours->second != version) {
            refuse("it was built against version " + version + " of the library " + library +
                   ", but this app has version " + ours->second);
        }
    }
}

/// Sealed, so that nobody can change the bytes between their check and their use.
int createSealedFile(std::string_view bytes)
{
    constexpr int Seals = F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL;
    const int file = memfd_create("module", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (file >= 0 && Files::WriteAll(file, bytes) && fcntl(file, F_ADD_SEALS, Seals) == 0)
        return file;

    const std::string reason = std::strerror(errno);
    if (file >= 0)
        close(file);
    refuse("it could not be put into a memory file: " + reason);
}

const Module& link(std::string_view image)
{
    const size_t modulesBefore = Module::All().size();
    // The file stays open on success: the loader knows a library by its path, so the number must not be used again.
    const int file = createSealedFile(image);
    const std::string path = "/proc/self/fd/" + std::to_string(file);
    if (!dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        close(file);
        refuse(dlerror());
    }
    if (Module::All().size() == modulesBefore)
        throw InvalidOperationError("The loaded library declares no module; see VELTRA_MODULE");
    return *Module::All().back();
}

} // namespace

MetadataResult AddMetadata(std::string_view image)
{
    try {
        for (const auto& [library, version] : InterfaceVersion::ParseList(image))
            (*versionByLibrary)[library] = version;
        return MetadataResult::Ok;
    } catch (const FormatError&) {
        return MetadataResult::BadImage;
    }
}

const Module& Load(std::string_view image)
{
    requireSameInterfaces(image);

    const Module*& module = moduleByDigest[Digest::Sha256(image)];
    if (!module)
        module = &link(image);
    return *module;
}

} // namespace Veltra::ModuleRuntime
