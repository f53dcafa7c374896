/*
 * Keeps the custom converters of a run in two tables, which the register templates fill through
 * the private setters and the mapper searches by type. The first registration makes the tables,
 * and a miss gives an empty converter.
 */
#include "Engine/Json/JsonConverters.h"

#include "Engine/Base/RunState.h"

#include <map>
#include <typeindex>

namespace Veltra {
namespace {

struct Registry {
    std::map<std::type_index, JsonConverters::Exporter> Exporters;
    // Keyed by kind too, so one type can have an importer for text and another for numbers.
    std::map<std::pair<std::type_index, JsonValue::Kind>, JsonConverters::Importer> Importers;
};

RunState<Registry> registry;

// Returns by value, so what the caller holds is no reference into a table that may be cleared.
template <class Map>
typename Map::mapped_type findOrEmpty(const Map& converters, const typename Map::key_type& key)
{
    const auto found = converters.find(key);
    return found == converters.end() ? nullptr : found->second;
}

} // namespace

void JsonConverters::UnregisterExporters()
{
    registry->Exporters.clear();
}

void JsonConverters::UnregisterImporters()
{
    registry->Importers.clear();
}

JsonConverters::Exporter JsonConverters::FindExporter(const std::type_info& type)
{
    // `IfMade` comes first, so that a mere lookup does not create the registry.
    return registry.IfMade() ? findOrEmpty(registry->Exporters, type) : nullptr;
}

JsonConverters::Importer JsonConverters::FindImporter(const std::type_info& type, JsonValue::Kind from)
{
    return registry.IfMade() ? findOrEmpty(registry->Importers, {type, from}) : nullptr;
}

void JsonConverters::setExporter(const std::type_info& type, Exporter exporter)
{
    registry->Exporters[type] = std::move(exporter);
}

void JsonConverters::setImporter(const std::type_info& type, JsonValue::Kind from, Importer importer)
{
    registry->Importers[{type, from}] = std::move(importer);
}

} // namespace Veltra
