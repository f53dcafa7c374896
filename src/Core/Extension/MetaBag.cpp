#include "Core/Extension/MetaBag.h"

namespace Veltra::Core {

AnyValue MetaBag::GetKV(const std::string& key) const
{
    const AnyValue* value = metas.Find(key);
    return value ? *value : AnyValue();
}

void MetaBag::SetKV(const std::string& key, AnyValue val)
{
    metas.Set(key, std::move(val));
}

void MetaBag::RemKV(const std::string& key)
{
    metas.Remove(key);
}

bool MetaBag::ContainsKV(const std::string& key) const
{
    return metas.Contains(key);
}

void MetaBag::ClearKV()
{
    metas.Clear();
}

void MetaBag::MergeKV(const MetaBag& oth)
{
    for (const auto& [key, value] : oth.metas)
        metas.Set(key, value);
}

} // namespace Veltra::Core
