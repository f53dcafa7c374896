/*
 * Holds the one analytics SDK in use for the whole program; `Current` reads it and `Install` swaps
 * it.
 */
#include "Engine/Analytics/AnalyticsSdk.h"

#include "Engine/Analytics/HttpAnalyticsSdk.h"
#include "Engine/Base/Replaceable.h"

namespace Veltra {
namespace {

Replaceable<AnalyticsSdk, HttpAnalyticsSdk> current;

} // namespace

AnalyticsSdk& AnalyticsSdk::Current()
{
    return current.Get();
}

void AnalyticsSdk::Install(std::shared_ptr<AnalyticsSdk> sdk)
{
    current.Set(std::move(sdk));
}

} // namespace Veltra
