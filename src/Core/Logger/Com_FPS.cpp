#include "Core/Logger/Com_FPS.h"

#include "Engine/Base/Format.h"
#include "Engine/Host/Time.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Veltra::Core {

VELTRA_REGISTER(Com_FPS)

void Com_FPS::OnUpdate()
{
    mDeltaTime = Lerp(mDeltaTime, Time::Delta(), 0.1f);
}

void Com_FPS::OnGui()
{
    DrawLabel({30, 100, 500, 300}, Format(" FPS:{0:N0} ", 1 / mDeltaTime), mStyle);
}

} // namespace Veltra::Core
