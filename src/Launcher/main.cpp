#include "Engine/Host/Application.h"
#include "Engine/Host/FrameLoop.h"

int main()
{
    Veltra::FrameLoop::Step();
    Veltra::Application::Shutdown();
}
