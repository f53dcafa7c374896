/*
 * With OPEN_LOG undefined before the header is read, the macros write nothing and never evaluate
 * their arguments, so ++evaluated leaves 0.
 */
#undef OPEN_LOG

#include "Core/Logger/VLogger.h"

#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

using ClosedLog = EngineTest;

TEST_F(ClosedLog, CallsVanishWithTheirArguments)
{
    int evaluated = 0;
    const int onlyLogged = 7;
    VLOG_INFO("n:", ++evaluated, onlyLogged);
    VLOG_ERROR_LINE(++evaluated);
    EXPECT_EQ(evaluated, 0);
    EXPECT_EQ(LogText(), "");
}

} // namespace
} // namespace Veltra::Core
