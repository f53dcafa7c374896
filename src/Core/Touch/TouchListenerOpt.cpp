#include "Core/Touch/TouchListenerOpt.h"

#include "Engine/Base/RunState.h"

namespace Veltra::Core {

TouchListenerOpt& TouchListenerOpt::Default()
{
    static RunState<TouchListenerOpt> defaults;
    return *defaults;
}

TouchListenerOpt& TouchListenerOpt::WithDragDistance(float distance)
{
    DragDistance = distance;
    return *this;
}

TouchListenerOpt& TouchListenerOpt::WithLongPressTime(float time)
{
    LongPressTime = time;
    return *this;
}

TouchListenerOpt& TouchListenerOpt::WithDoubleTapTime(float time)
{
    DoubleTapTime = time;
    return *this;
}

TouchListenerOpt& TouchListenerOpt::WithDraggable(bool draggable)
{
    Draggable = draggable;
    return *this;
}

} // namespace Veltra::Core
