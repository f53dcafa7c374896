#pragma once

#include "Core/Manager/Singleton.h"

/// Its code is compiled into both the test module and the test that loads it.
struct Scoreboard : Veltra::Core::Singleton<Scoreboard> {
    int Score = 0;
};

int WinningScore();
