#pragma once

#include "Engine/Base/Errors.h"

#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Veltra {

/// A map that keeps its entries in the order they were first added. Finding is constant time, removing linear.
/// Adding and removing invalidate iterators and pointers to values. Do not change a key through an iterator.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const
    {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_entries[found->second].second;
    }

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return _positions.contains(key); }

    /// Throws `OutOfRangeError` when the key is absent.
    const Value& At(const Key& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw OutOfRangeError("The key is not in the map.");
    }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key)
    {
        if (Value* value = Find(key))
            return *value;
        return append(key, Value());
    }

    /// A key that is present keeps its place.
    Value& Set(const Key& key, Value value)
    {
        if (Value* present = Find(key))
            return *present = std::move(value);
        return append(key, std::move(value));
    }

    bool Remove(const Key& key)
    {
        const auto found = _positions.find(key);
        if (found == _positions.end())
            return false;
        const size_t position = found->second;
        _positions.erase(found);
        // The value dies only when the map is whole again: its destructor may use the map.
        [[maybe_unused]] const value_type removed = std::move(_entries[position]);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (size_t i = position; i < _entries.size(); ++i)
            _positions[_entries[i].first] = i;
        return true;
    }

    void Clear()
    {
        _positions.clear();
        std::exchange(_entries, {});
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    /// Equal maps have their entries in the same order.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    Value& append(const Key& key, Value value)
    {
        _positions.emplace(key, _entries.size());
        return _entries.emplace_back(key, std::move(value)).second;
    }

    std::vector<value_type> _entries;
    std::unordered_map<Key, size_t> _positions;
};

} // namespace Veltra
