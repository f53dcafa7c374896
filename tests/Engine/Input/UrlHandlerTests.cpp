#include "Engine/Input/UrlHandler.h"
#include "Support/EngineTest.h"

namespace Veltra {
namespace {

using UrlHandlerTest = EngineTest;

TEST_F(UrlHandlerTest, OnlyRemoteAddressesGoThrough)
{
    const std::vector<std::string> remote{"https://example.test/a?b=$(c);d", "market://details?id=veltra"};
    for (const std::string& url : remote)
        UrlHandler::Open(url);
    for (const char* url : {"", "/bin/sh", "--manual", "run.desktop", "./a:b", "FILE:///etc/passwd", ":x"})
        UrlHandler::Open(url);

    EXPECT_EQ(UrlHandler::Recorded(), remote);
    EXPECT_EQ(Logged("Refused", LogLevel::Warning), 7);
}

} // namespace
} // namespace Veltra
