#include "Core/Extension/StringUtils.h"

#include "Engine/Base/ColorText.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"

namespace Veltra::Core::StringUtils {

std::string ToQueryPair(std::string_view key, FormatArgument value, bool isEncode)
{
    return std::string(key) + "=" + (isEncode ? Strings::PercentEncode(value.Text()) : value.Text());
}

Color ParseHtmlColor(std::string_view text)
{
    if (const auto color = ParseColor(text))
        return *color;
    Log::Warning(Format("无法解析颜色字符串: {0}，使用默认白色", text));
    return Color::White();
}

std::string PlayerNameCutter(std::string_view name, int32_t maxBytes, std::string_view ellipsis)
{
    int64_t width = 0;
    for (size_t offset = 0; offset < name.size();) {
        const size_t start = offset;
        const char32_t character = Utf::Next(name, offset);
        width += character < 0x80 ? 1 : character <= 0xFFFF ? 2 : 4;
        if (width > maxBytes)
            return std::string(name.substr(0, start)).append(ellipsis);
    }
    return std::string(name);
}

} // namespace Veltra::Core::StringUtils
