#include "Engine/Base/Files.h"
#include "Fuzz/Targets.h"
#include "Support/EngineTest.h"

#include <filesystem>

namespace Veltra::Fuzz {
namespace {

using Corpus = EngineTest;

TEST_F(Corpus, EveryTargetAcceptsItsSeedsAndSurvivesTheRest)
{
    const auto root = std::filesystem::canonical(FixturePath("")) / "../Fuzz/corpus";
    for (const Target& target : Targets()) {
        for (const auto& file : std::filesystem::directory_iterator(root / target.Name)) {
            const bool isAccepted = target.Feed(Files::Read(file.path()));
            EXPECT_TRUE(isAccepted || !file.path().filename().string().starts_with("seed")) << file.path();
        }
    }
    // A component that a hostile template has set up wrongly may complain as it wakes.
    ClearLog();
}

} // namespace
} // namespace Veltra::Fuzz
