#include "Bridge/Attribution/CAIDRequester.h"

#include "Bridge/Attribution/CAIDNativeBridge.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/RunState.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"
#include "Engine/Host/Settings.h"
#include "Engine/Json/JsonValue.h"
#include "Engine/Net/WebRequest.h"

namespace Veltra::Bridge {

namespace {

struct Cache {
    std::string _cachedDevId;
    std::string _cachedCAIDJson;
};

RunState<Cache> cache;

size_t length(std::string_view text)
{
    return Utf::Utf16Length(text);
}

void note(const std::string& message)
{
    Log::Warning("[CAIDRequester] " + message);
}

/// Answers the empty CAID.
std::string fallBack(const std::string& reason, Core::LogCaller caller = {})
{
    note(reason);
    VLOG_WARNING_LINE("[CAIDRequester] " + reason, caller);
    return "";
}

Task<std::string> post(std::string devId, std::string encrypted)
{
    const std::string payload = JsonValue::Object({{"dev_id", devId}, {"encrypted_device_info", encrypted}}).ToJson();
    note(Format("开始请求CAID，devIdLength={0}, encryptedDeviceInfoLength={1}, payloadLength={2}", length(devId),
                length(encrypted), length(payload)));

    WebRequest request({.Method = WebMethod::Post,
                        .Url = std::string(Strings::TrimEnd(Settings::Get("VELTRA_CAID_URL"), "/")) + "/v1.0/get",
                        .Headers = {{"Content-Type", "application/json"}, {"cache-control", "no-cache"}},
                        .Body = payload,
                        .Timeout = std::chrono::seconds(CAIDRequester::TIMEOUT_SECONDS)});
    const WebResponse response = co_await request.Send();
    if (!response.IsSuccess())
        throw IoError(Format("code={0}, error={1}", response.StatusCode, response.ErrorText));
    note(Format("CAID响应完成，httpCode={0}, responseLength={1}", response.StatusCode, length(response.Body)));
    co_return response.Body;
}

JsonValue parseAs(JsonValue::Kind kind, std::string_view text, const char* failure)
{
    try {
        if (JsonValue json = JsonValue::Parse(text); json.GetKind() == kind)
            return json;
    } catch (const FormatError&) {
        throw FormatError(failure, std::current_exception());
    }
    throw FormatError(failure);
}

std::string encryptedDataOf(const std::string& body)
{
    const JsonValue answer = parseAs(JsonValue::Kind::Object, body, "response_parse_failed");
    const int32_t code = Strings::Parse<int32_t>(answer.MemberText("code")).value_or(-1);
    const std::string message = OutsideText(answer.MemberText("message"));
    const std::string data = answer.MemberText("data");
    note(Format("CAID响应解析完成，code={0}, dataLength={1}, message={2}", code, length(data), message));
    if (code != 0)
        throw Error(Format("caid_code={0}, message={1}", code, message));
    return data;
}

std::string normalise(const std::string& decrypted)
{
    const JsonValue entries = parseAs(JsonValue::Kind::Array, decrypted, "caid_json_not_array");
    JsonValue normalised = JsonValue::Array();
    for (const JsonValue& entry : entries.Items()) {
        const JsonValue& caid = entry["caid"].IsNull() ? entry["value"] : entry["caid"];
        if (entry["version"].IsNull() || caid.IsNull())
            throw FormatError("caid_entry_incomplete");
        normalised.Add(JsonValue::Object({{"version", entry["version"].ToString()}, {"caid", caid.ToString()}}));
    }
    const std::string json = normalised.ToJson();
    note(Format("CAID归一化完成，normalizedLength={0}", length(json)));
    return json;
}

Task<std::string> fetch(std::string devId)
{
    const std::string encrypted = CAIDNativeBridge::BuildEncryptedDeviceInfo();
    note(Format("encrypted_device_info生成完成，length={0}", length(encrypted)));
    if (encrypted.empty())
        co_return fallBack("encrypted_device_info生成失败，使用空CAID兜底");

    const std::string data = encryptedDataOf(co_await post(devId, encrypted));
    if (data.empty())
        co_return fallBack("CAID响应data为空，使用空CAID兜底");

    const std::string decrypted = CAIDNativeBridge::DecryptResponseData(data);
    note(Format("CAID响应解密完成，decryptedLength={0}", length(decrypted)));
    if (decrypted.empty())
        co_return fallBack("CAID响应data解密失败，使用空CAID兜底");
    co_return normalise(decrypted);
}

} // namespace

Task<std::string> CAIDRequester::GetCAIDWithFallbackAsync(std::string devId)
{
    if (devId.empty())
        co_return fallBack("CAID请求参数为空，使用空CAID兜底");
    if (cache->_cachedDevId == devId) {
        note(Format("命中CAID缓存，caidJsonLength={0}", length(cache->_cachedCAIDJson)));
        co_return cache->_cachedCAIDJson;
    }
    try {
        const std::string json = co_await fetch(devId);
        if (!json.empty())
            *cache = {devId, json};
        co_return json;
    } catch (const std::exception& error) {
        co_return fallBack(Format("CAID请求失败，使用空CAID兜底: {0}", error.what()));
    }
}

} // namespace Veltra::Bridge
