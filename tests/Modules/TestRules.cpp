/*
 * Registers a module method that adds one to the shared score and throws once the score passes 42.
 */
#include "TestRules.h"

#include "Engine/Base/Errors.h"
#include "Engine/Modules/Module.h"

int WinningScore()
{
    return 42;
}

struct Referee {
    static void Score()
    {
        if (++Scoreboard::I().Score > WinningScore())
            throw Veltra::OutOfRangeError("The game is over.");
    }
};

VELTRA_MODULE(Rules, VELTRA_STATIC_METHOD(Referee, Score));
