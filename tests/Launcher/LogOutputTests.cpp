#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Veltra {
namespace {

using testing::HasSubstr;
using testing::Not;
using LogOutputTest = EngineTest;

TEST_F(LogOutputTest, ATerminalShowsTheColoursAndAPipeGetsEachLineAsItIs)
{
    const std::string launch = "'" + ChildProcess::BuiltProgram("launcher") + "' --headless --data-dir '" +
                               TempFolder() + "/data' --script '" + WriteFile("script.txt", "wait 0") + "'";
    // `script` gives the launcher a pseudo terminal for its standard error, and passes on what it shows.
    ChildProcess inTerminal({"script", "-qec", launch, "/dev/null"});
    EXPECT_EQ(inTerminal.WaitForExit(), 0) << inTerminal.Output();
    ChildProcess piped({"sh", "-c", launch + " 2>&1 | cat"});
    EXPECT_EQ(piped.WaitForExit(), 0) << piped.Output();

    const std::string orange = "[Info] \x1b[38;2;255;165;0m=== Veltra Log === ";
    EXPECT_THAT(inTerminal.Output(),
                testing::AllOf(HasSubstr(orange), HasSubstr("\x1b[0m\r\n"), Not(HasSubstr("</color>"))));
    EXPECT_THAT(piped.Output(), testing::AllOf(HasSubstr("[Info] <color=#FFA500>=== Veltra Log === "),
                                               HasSubstr("</color>\n"), Not(HasSubstr("\x1b"))));
}

} // namespace
} // namespace Veltra
