/*
 * Checks that a catalog survives the trip through JSON and that Parse refuses it after any one of
 * a series of small damages.
 */
#include "Engine/Base/Errors.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/ContentCatalog.h"

#include <gtest/gtest.h>

namespace Veltra {
namespace {

TEST(ContentCatalog, RefusesWhatIsNotSound)
{
    // The text is 7 bytes long, which is the size that the damages below look for.
    const ContentFile file = ContentFile::Of("seven b");
    // The two assets depend on each other, so collecting dependencies must stop at those already
    // seen.
    const std::string sound = ContentCatalog({{.Address = "one", .Dependencies = {"two"}, .File = file},
                                              {.Address = "two", .Dependencies = {"one"}, .File = file}})
                                  .ToJson();
    const ContentCatalog catalog = ContentCatalog::Parse(sound);
    EXPECT_EQ(catalog.WithDependencies({catalog.Find("two")}).size(), 2u);

    // The first damage keeps the digest's length, so its characters must be checked too. Renaming
    // "two" to "one" makes an address appear twice, and "three" leaves a dependency that names
    // nothing.
    const std::pair<std::string, std::string> damages[] = {
        {file.Sha256, "../../" + file.Sha256.substr(6)},
        {file.Sha256, ""},
        {"\"size\": 7", "\"size\": -7"},
        {"\"size\": 7", "\"size\": 9223372036854775807"},
        {"\"size\": 7", "\"size\": \"7\""},
        {"\"two\"", "\"one\""},
        {"\"address\": \"two\"", "\"address\": \"three\""},
        {"\"format\": 1", "\"format\": 2"},
        {"assets", "things"},
        {sound, "<html>"},
        {sound, "[]"},
    };
    for (const auto& [from, to] : damages)
        EXPECT_THROW(ContentCatalog::Parse(Strings::Replace(sound, from, to)), FormatError) << to;
}

} // namespace
} // namespace Veltra
