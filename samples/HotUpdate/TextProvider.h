#pragma once

#include "Tables.h"

#include "AOT/Provider/AOTLocalizationProvider.h"

namespace HotUpdate {

/// The game's texts, from the table `Text`, in the launcher's fonts. They join the launcher's own texts.
class TextProvider : public Veltra::AOT::AOTLocalizationProvider {
public:
    Table LoadConfig(Veltra::Core::LanguageType language) override
    {
        using enum Veltra::Core::LanguageType;
        Table texts(std::in_place);
        for (const auto& row : Config::Text::I().GetDataList())
            texts->push_back({row->Key, language == English  ? row->English
                                        : language == French ? row->French
                                                             : row->Chinese});
        return texts;
    }
};

} // namespace HotUpdate
