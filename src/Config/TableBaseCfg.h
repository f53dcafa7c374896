#pragma once

#include "Config/ITableCfg.h"
#include "Config/ITableConfigData.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Base/RunState.h"
#include "Engine/Binary/BinaryReader.h"

#include <concepts>
#include <vector>

namespace Veltra::FrameConfig {

/// The base of a table class. For the table "Item" a game declares, in the namespace `Config`:
///
///     struct ItemRow {
///         int32_t Id = 0;
///         std::string Name;
///         VELTRA_FIELDS(ItemRow, (), Id, Name)
///     };
///     struct ItemData : ITableConfigData<ItemRow, int32_t> {};
///     class Item : public TableBaseCfg<Item, ItemData, ItemRow, int32_t> {};
///
/// Rows are shared, so one that was handed out outlives a reload; the dictionary and the list do not.
/// Main thread only.
template <class T, class TData, class TItem, class TKey>
    requires std::derived_from<TData, ITableConfigData<TItem, TKey>>
class TableBaseCfg : public ITableCfg {
public:
    using Data = TData;
    using Row = std::shared_ptr<const TItem>;
    using Dictionary = typename TData::Dictionary;
    using List = std::vector<Row>;

    static T& I() { return *_instance; }

    bool IsInitialized() const { return _isInitialized; }

    /// Null for an absent key. This and the next two log when there is no data, and then answer nothing.
    Row GetData(const TKey& key) const
    {
        const Row* row = GetDataDic().Find(key);
        return row ? *row : nullptr;
    }

    const Dictionary& GetDataDic() const { return _items ? *_items : notLoaded(EmptyDic); }
    /// In the dictionary's order.
    const List& GetDataList() const { return _itemsList ? *_itemsList : notLoaded(EmptyList); }

    bool HasKey(const TKey& key) const { return _items && _items->Contains(key); }
    int32_t GetCount() const { return _items ? static_cast<int32_t>(_items->size()) : 0; }

    void Deserialize(std::string_view bytes) final
    {
        try {
            if (std::optional<TData> configData = readData(bytes))
                adopt(std::move(configData->Items));
            else
                VLOG_ERROR(tag() + "反序列化失败：得到 null");
        } catch (const std::exception& error) {
            VLOG_RED(tag() + "加载配置失败：" + error.what() + "\n" + ErrorText(error));
        }
    }

    void Clear() final
    {
        if (_items)
            _items->Clear();
        _itemsList.reset();
        _isInitialized = false;
        VLOG_INFO("<color=cyan>" + tag() + "配置已清空</color>");
    }

private:
    static std::string tag() { return "[" + TypeName<T>() + "] "; }

    template <class Empty>
    static const Empty& notLoaded(const Empty& empty)
    {
        VLOG_RED(tag() + "配置未加载");
        return empty;
    }

    static std::optional<TData> readData(std::string_view bytes)
    {
        BinaryReader reader(bytes);
        const std::optional<size_t> members = reader.ReadMemberCount(1);
        if (!members)
            return std::nullopt;

        TData data;
        if (const std::optional<size_t> count = *members > 0 ? reader.ReadCount() : std::nullopt) {
            data.Items.emplace();
            for (size_t index = 0; index < *count; ++index) {
                const TKey key = reader.Read<TKey>();
                data.Items->Set(key, reader.Read<std::shared_ptr<TItem>>());
            }
        }
        return data;
    }

    void adopt(std::optional<Dictionary> items)
    {
        _items = std::move(items);
        if (!_items) {
            VLOG_RED(tag() + "Items 为空");
            return;
        }
        _isInitialized = true;
        _itemsList.emplace().reserve(_items->size());
        for (const auto& [key, row] : *_items)
            _itemsList->push_back(row);
    }

    static inline const Dictionary EmptyDic;
    static inline const List EmptyList;
    static inline RunState<T> _instance;

    std::optional<Dictionary> _items;
    std::optional<List> _itemsList;
    bool _isInitialized = false;
};

} // namespace Veltra::FrameConfig
