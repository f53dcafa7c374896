#include "Engine/Modules/Module.h"

#include "Engine/Base/Strings.h"

#include <algorithm>

namespace Veltra {

namespace {

// Not a RunState: code stays in the process when the engine shuts down.
std::vector<const Module*>& declaredModules()
{
    static std::vector<const Module*> modules;
    return modules;
}

} // namespace

Module::Module(std::string name, std::initializer_list<MethodDeclaration> methods) : _name(std::move(name))
{
    for (const MethodDeclaration& method : methods)
        _methods.push_back({Strings::Replace(method.TypeName, "::", "."), std::string(method.Name), method.Function});
    declaredModules().push_back(this);
}

Module::~Module()
{
    std::erase(declaredModules(), this);
}

const std::vector<const Module*>& Module::All()
{
    return declaredModules();
}

const Module* Module::Find(std::string_view name)
{
    const auto found =
        std::find_if(All().rbegin(), All().rend(), [&](const Module* each) { return each->_name == name; });
    return found == All().rend() ? nullptr : *found;
}

bool Module::HasType(std::string_view typeName) const
{
    return std::ranges::find(_methods, typeName, &Method::TypeName) != _methods.end();
}

Module::StaticMethod Module::FindStaticMethod(std::string_view typeName, std::string_view methodName) const
{
    for (const Method& method : _methods) {
        if (method.TypeName == typeName && method.Name == methodName)
            return method.Function;
    }
    return nullptr;
}

} // namespace Veltra
