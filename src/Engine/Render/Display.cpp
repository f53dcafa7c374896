/*
 * Records the scene into a draw list and hands it to the one graphics device of the run. Two frame
 * systems serve an open window: one copies its pixel size to the screen during input, the other
 * draws during rendering. Draw and readBack work on request and update the canvases first. The
 * device is made offscreen on first use unless OpenWindow came before, which is why OpenWindow
 * refuses an existing device.
 */
#include "Engine/Render/Display.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/RunState.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Render/Device/GraphicsDevice.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/Canvas.h"

#include <optional>

namespace Veltra {
namespace {

struct Output {
    std::optional<GraphicsDevice> Device;
    std::vector<DrawStep> Steps;
    DrawList List;
};

RunState<Output> output;

GraphicsDevice& device()
{
    if (!output->Device)
        output->Device.emplace(GlWindow::Kind::Offscreen, "");
    return *output->Device;
}

const DrawList& recordScene()
{
    DrawList& list = output->List;
    // The list and the steps are reused, so a recording lasts only until the next one.
    list.Clear();
    CollectDrawSteps(output->Steps);
    for (const DrawStep& step : output->Steps) {
        if (step.Target)
            step.Target->Draw(list);
        else
            list.BeginView(step.View);
    }
    return list;
}

void followWindowSize()
{
    if (!Display::HasWindow())
        return;
    const Vector2 size = device().Window().SizeInPixels();
    Screen::SetSize(static_cast<int32_t>(size.x), static_cast<int32_t>(size.y));
}

void drawWindow()
{
    if (Display::HasWindow())
        device().Show(recordScene());
}

const FrameSystem windowSize{FramePhase::Input, followWindowSize, Display::ResizeOrder};
const FrameSystem windowDrawing{FramePhase::Render, drawWindow};

} // namespace

void Display::OpenWindow(const std::string& title)
{
    if (output->Device)
        throw InvalidOperationError("The window must be opened once, before anything is drawn.");
    output->Device.emplace(GlWindow::Kind::OnScreen, title);
    followWindowSize();
}

bool Display::HasWindow()
{
    // Asking through device() would create an offscreen device just to answer no.
    const Output* made = output.IfMade();
    return made && made->Device && made->Device->Window().IsOnScreen();
}

Vector2 Display::WindowToScreen(Vector2 point)
{
    // With 800x600 points shown as 1600x1200 pixels, the point (100, 50) scales to (200, 100) and
    // flips to (200, 1100). The lower bound of 1 avoids dividing by a size of zero.
    if (HasWindow())
        point *= Screen::Size() / glm::max(device().Window().SizeInPoints(), 1.0f);
    return {point.x, Screen::Size().y - point.y};
}

int32_t Display::Draw()
{
    Canvas::UpdateAll();
    const DrawList& list = recordScene();
    device().Show(list);
    return static_cast<int32_t>(list.Batches().size());
}

std::shared_ptr<Texture> Display::readBack()
{
    Canvas::UpdateAll();
    return device().Capture(recordScene());
}

} // namespace Veltra
