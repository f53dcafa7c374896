/*
 * Measures what a screen costs when nothing on it changes: the allocations of a frame, and how the
 * time of an update grows from 100 graphics to 10,000. Both measures build the same kind of screen
 * with `showStillScreen` and then step frames without touching it.
 */
#include "Allocations.h"
#include "Measure.h"

#include "Engine/Content/Resources.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Render/Display.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Label.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Raycaster.h"

namespace Veltra::Bench {
namespace {

/// A scaled canvas with `objects` graphics, as buttons with a caption each, run until it has settled.
void showStillScreen(int objects)
{
    const Ref<SceneObject> root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    root->AddComponent<Raycaster>();

    // Each button carries two graphics, an image and a label, hence half as many buttons as
    // `objects`.
    for (int i = 0; i < objects / 2; ++i) {
        const Ref<SceneObject> button = SceneObject::Create("Button", root);
        button->GetTransform()->SetSize({200, 90});
        // Five columns and twenty rows: button 7 lands at (0, -805). From the hundredth button on
        // the places repeat, so a large screen stacks its buttons instead of spreading them out.
        button->GetTransform()->SetAnchoredPosition(Vector2(i % 5 * 210 - 420, i / 5 % 20 * 95 - 900));
        const Ref<Image> image = button->AddComponent<Image>();
        image->SetSprite(Resources::Load<Sprite>("Art/ButtonGreen"));
        image->SetType(ImageType::Sliced);

        const Ref<SceneObject> caption = SceneObject::Create("Caption", button);
        caption->GetTransform()->Stretch();
        const Ref<Label> label = caption->AddComponent<Label>();
        label->SetFontSize(36);
        label->SetText("关卡 " + std::to_string(i));
    }
    for (int frame = 0; frame < 3; ++frame)
        FrameLoop::Step();
}

/// The frames are drawn, as they are in a window.
double idleFrameAllocations()
{
    constexpr int Frames = 20;
    showStillScreen(200);
    // Draws once before counting, which keeps the allocations of the first draw out of the figure.
    Display::Draw();

    const int64_t before = AllocationCount();
    for (int frame = 0; frame < Frames; ++frame) {
        FrameLoop::Step();
        Display::Draw();
    }
    // An average, so even one allocation in the 20 frames shows, as 0.05 against a target of 0.
    return static_cast<double>(AllocationCount() - before) / Frames;
}

double idleFrameSeconds(int objects)
{
    showStillScreen(objects);
    const double seconds =
        SecondsPerCall("a frame of " + std::to_string(objects) + " objects", [] { FrameLoop::Step(); });
    // Removes this screen, so the next one isn't timed on top of it.
    Application::Shutdown();
    return seconds;
}

double idleUpdateRatio()
{
    // Taken in a statement of its own, which fixes the order: the small screen first.
    const double few = idleFrameSeconds(100);
    return idleFrameSeconds(10'000) / few;
}

const Measure allocations("idle_frame_allocations", 0, idleFrameAllocations);
const Measure update("idle_update_10k_vs_100", 1.5, idleUpdateRatio);

} // namespace
} // namespace Veltra::Bench
