/*
 * Holds the one attribution SDK in use for the whole program; `Current` hands it out and `Install`
 * puts another in its place.
 */
#include "Engine/Analytics/AttributionSdk.h"

#include "Engine/Analytics/HttpAttributionSdk.h"
#include "Engine/Base/Replaceable.h"

namespace Veltra {
namespace {

Replaceable<AttributionSdk, HttpAttributionSdk> current;

} // namespace

AttributionSdk& AttributionSdk::Current()
{
    return current.Get();
}

void AttributionSdk::Install(std::shared_ptr<AttributionSdk> sdk)
{
    current.Set(std::move(sdk));
}

} // namespace Veltra
