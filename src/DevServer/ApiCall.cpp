/*
 * Looks up the fields and headers of a call and supplies the dev server's random ids, identity
 * check and clock.
 */
#include "DevServer/ApiCall.h"

#include "Engine/Base/Digest.h"
#include "Engine/Base/Strings.h"

#include <chrono>
#include <random>

namespace Veltra::Dev {

std::string ApiCall::Field(const std::string& key) const
{
    const auto found = Fields.find(key);
    return found == Fields.end() ? "" : found->second;
}

std::string ApiCall::Header(std::string_view name) const
{
    const std::string* value = Headers.Find(name);
    return value ? *value : "";
}

std::string NewSecret()
{
    std::random_device entropy;
    std::string bytes(16, '\0');
    // Each draw gives its low 8 bits, so 16 bytes become 32 hex digits.
    for (char& byte : bytes)
        byte = static_cast<char>(entropy());
    return ToHex(bytes);
}

int32_t CheckIdentity(const std::string& realName, const std::string& idNumber)
{
    using namespace std::chrono;
    const year_month_day today(floor<days>(system_clock::now()));
    const auto todayAsNumber =
        static_cast<int32_t>(int(today.year()) * 10000 + unsigned(today.month()) * 100 + unsigned(today.day()));

    // The birth date stands at places 7 to 14, as YYYYMMDD.
    const int32_t born = idNumber.size() == 18 ? Strings::Parse<int32_t>(idNumber.substr(6, 8)).value_or(0) : 0;
    // A wrong length or unreadable digits gave 0, which the lower bound refuses as well.
    if (realName.empty() || born < 19000101 || born > todayAsNumber)
        throw Refusal(RefusalCode::BadIdentity, "the name or the identity number is not valid");
    // Dividing drops month and day: 20200614 - 20000615 = 199999 gives 19, and a day later, on the
    // birthday, 200000 gives 20.
    return (todayAsNumber - born) / 10000;
}

int64_t UnixTime()
{
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

} // namespace Veltra::Dev
