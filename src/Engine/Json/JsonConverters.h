#pragma once

#include "Engine/Base/Delegate.h"
#include "Engine/Json/JsonValue.h"

#include <typeinfo>

namespace Veltra {

/// Custom JSON forms, which the mapper prefers to its own. They last until shutdown, and the last one registered for
/// a type wins. Do not change them while another thread is mapping.
class JsonConverters {
public:
    using Exporter = Delegate<JsonValue(const void* value)>;
    using Importer = Action<const JsonValue&, void* /*value*/>;

    template <class T>
    static void RegisterExporter(Delegate<JsonValue(const T&)> write)
    {
        setExporter(typeid(T), [write](const void* value) { return write(*static_cast<const T*>(value)); });
    }

    /// `read` is asked when a `T` is wanted and the JSON at hand is of the kind `from`.
    template <class T>
    static void RegisterImporter(JsonValue::Kind from, Delegate<T(const JsonValue&)> read)
    {
        setImporter(typeid(T), from,
                    [read](const JsonValue& json, void* value) { *static_cast<T*>(value) = read(json); });
    }

    static void UnregisterExporters();
    static void UnregisterImporters();

    /// Empty when there is none.
    static Exporter FindExporter(const std::type_info& type);
    static Importer FindImporter(const std::type_info& type, JsonValue::Kind from);

private:
    static void setExporter(const std::type_info& type, Exporter exporter);
    static void setImporter(const std::type_info& type, JsonValue::Kind from, Importer importer);
};

} // namespace Veltra
