/*
 * Passes two web addresses and a table of other strings to UrlHandler, then compares what it
 * recorded and logged with what went in.
 */
#include "Engine/Input/UrlHandler.h"
#include "Support/EngineTest.h"

namespace Veltra {
namespace {

using UrlHandlerTest = EngineTest;

TEST_F(UrlHandlerTest, OnlyWebAddressesGoThrough)
{
    const std::vector<std::string> web{"https://example.test/a?b=$(c);d", "HTTP://Example.test"};
    for (const std::string& url : web)
        UrlHandler::Open(url);
    // The last five entries have a web scheme but no host, or hold a space or an escape byte.
    const char* refused[] = {
        "",         "/bin/sh",   "--manual", "run.desktop",  "./a:b",          "FILE:///etc/passwd",
        ":x",       "smb://h/s", "sftp://h", "ssh://h",      "javascript:x()", "mailto:a@example.test",
        "market:x", "https:h",   "https://", "http:///path", "https://h/a b",  "https://h/\x1b[8m",
    };
    for (const char* url : refused)
        UrlHandler::Open(url);

    EXPECT_EQ(UrlHandler::Recorded(), web);
    EXPECT_EQ(Logged("Refused", LogLevel::Warning), std::ssize(refused));
    // The escape byte is logged as the four characters \x1b, so it cannot act on a terminal.
    EXPECT_EQ(Logged("[UrlHandler] Refused to open \"https://h/\\x1b[8m\"", LogLevel::Warning), 1);
}

} // namespace
} // namespace Veltra
