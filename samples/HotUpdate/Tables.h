#pragma once

#include "Config/TableBaseCfg.h"

// The classes of the tables in content/Tables. A row's fields are its table's columns, in order.
namespace Config {

using Veltra::FrameConfig::ITableConfigData;
using Veltra::FrameConfig::TableBaseCfg;

struct ItemRow {
    int32_t Id = 0;
    /// A key of the table `Text`.
    std::string Name;
    /// A sprite's address.
    std::string Icon;
    int32_t Price = 0;

    VELTRA_FIELDS(ItemRow, (), Id, Name, Icon, Price)
};
struct ItemData : ITableConfigData<ItemRow, int32_t> {};
class Item : public TableBaseCfg<Item, ItemData, ItemRow, int32_t> {};

struct TextRow {
    std::string Key, Chinese, English, French;

    VELTRA_FIELDS(TextRow, (), Key, Chinese, English, French)
};
struct TextData : ITableConfigData<TextRow, std::string> {};
class Text : public TableBaseCfg<Text, TextData, TextRow, std::string> {};

} // namespace Config
