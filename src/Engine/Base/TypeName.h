#pragma once

#include <string>
#include <typeinfo>

namespace Veltra {

/// The type's name with its namespaces: "Veltra::Core::TimerMgr".
std::string FullTypeName(const std::type_info& type);

/// The type's name without namespaces or enclosing classes: "TimerMgr".
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName()
{
    static const std::string name = TypeName(typeid(T));
    return name;
}

} // namespace Veltra
