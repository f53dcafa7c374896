#include "Engine/Modules/Module.h"

int WinningScore()
{
    return 42;
}

VELTRA_MODULE(Rules);
