#include "Engine/Base/Log.h"
#include "Engine/Modules/Module.h"

int WinningScore();

namespace HotUpdate {

// The tests patch this text in the file, to have a module that their process has not loaded before.
static const char* const volatile edition = "edition-0000";

static std::string Edition()
{
    return edition;
}

[[maybe_unused]] static const bool isInitialised = (Veltra::Log::Info("initialised " + Edition()), true);

struct HotUpdateEntry {
    static void Run() { Veltra::Log::Info("running " + Edition() + " to " + std::to_string(WinningScore())); }
};

} // namespace HotUpdate

VELTRA_MODULE(HotUpdate, VELTRA_STATIC_METHOD(HotUpdate::HotUpdateEntry, Run));
