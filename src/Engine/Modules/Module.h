#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Veltra {

/// A unit of game code whose entry points are found by name, whether it was downloaded or compiled into the program.
/// One source file of the module declares it:
///
///     VELTRA_MODULE(HotUpdate, VELTRA_STATIC_METHOD(HotUpdate::HotUpdateEntry, Run));
///
/// A module can be found for as long as this object lives. Main thread only.
class Module {
public:
    using StaticMethod = void (*)();

    struct MethodDeclaration {
        /// As C++ spells it, with its namespaces.
        std::string_view TypeName;
        std::string_view Name;
        StaticMethod Function;
    };

    Module(std::string name, std::initializer_list<MethodDeclaration> methods);
    ~Module();

    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    /// Every module of the process, oldest first.
    static const std::vector<const Module*>& All();
    /// The newest module of exactly that name, or null.
    static const Module* Find(std::string_view name);

    const std::string& Name() const { return _name; }

    /// A type is named with dots between its namespaces: "HotUpdate.HotUpdateEntry".
    bool HasType(std::string_view typeName) const;
    /// Null when the module declares no such type or method.
    StaticMethod FindStaticMethod(std::string_view typeName, std::string_view methodName) const;

private:
    struct Method {
        std::string TypeName;
        std::string Name;
        StaticMethod Function;
    };

    std::string _name;
    std::vector<Method> _methods;
};

} // namespace Veltra

/// Declares the module `name` with any number of `VELTRA_STATIC_METHOD`s.
#define VELTRA_MODULE(name, ...) static const ::Veltra::Module veltraModule##name(#name, {__VA_ARGS__})

/// A static method without parameters or result. Spell `Type` with its namespaces.
#define VELTRA_STATIC_METHOD(Type, Method)                                                                             \
    ::Veltra::Module::MethodDeclaration                                                                                \
    {                                                                                                                  \
        #Type, #Method, &Type::Method                                                                                  \
    }
