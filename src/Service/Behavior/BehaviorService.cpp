/*
 * Appends behaviour events to a stored queue and uploads them in batches. `Report` saves each
 * event before it may call `Flush`, which sends the whole queue as one request. `_batchSize` ties
 * the steps together: it counts the entries at the front that are on their way, and while it is
 * above 0 no second upload starts. Success erases just those entries, and failure only clears the
 * count. `Init` has to run before either method does anything useful.
 */
#include "Service/Behavior/BehaviorService.h"

#include "Core/Extension/JsonMapperUtils.h"
#include "Core/Http/Facade/HttpFacade.h"
#include "Core/LocalStorage/LocalStorageSystem.h"
#include "Core/Logger/VLogger.h"
#include "Engine/Base/Base64.h"
#include "Engine/Base/OutsideText.h"
#include "Service/Statistics/StatisticsDeviceInfo.h"

namespace Veltra::Service {

using namespace Core;

BehaviorService& BehaviorService::WithConfigProvider(std::shared_ptr<IBehaviorConfigProvider> provider)
{
    _configProvider = std::move(provider);
    return *this;
}

BehaviorService& BehaviorService::WithLogicProvider(std::shared_ptr<IBehaviorLogicProvider> provider)
{
    _logicProvider = std::move(provider);
    return *this;
}

void BehaviorService::Init()
{
    if (_isInitialized) {
        VLOG_WARNING("[BehaviorService] Already initialized, skip.");
        return;
    }
    if (!_configProvider)
        throw InvalidOperationError("BehaviorService needs a configuration provider before Init.");

    const BehaviorConfigParam config = _configProvider->ConfigParam();
    // The game id, the channel and the device text are fixed here for all later batches.
    // `makeBatchRequest` takes only the base URL and the key from a fresh configuration.
    _param = {.game_id = config.GameId,
              .channel = config.Channel,
              .device_info = JsonMapperUtils::ToJson(StatisticsDeviceInfo::OfThisDevice())};
    // Loading starts no upload. If 9 entries are left from an earlier run, the first `Report`
    // makes 10 and flushes them all.
    _queue = LocalStorageSystem::GetObject(KEY_PENDING_QUEUE, BehaviorEntryList());
    _isInitialized = true;
    VLOG_INFO(Format("[BehaviorService] Initialized. pending={0}", waitingCount()));
}

void BehaviorService::Report(const std::string& key, const std::string& val, const std::string& ext)
{
    if (!checkInitialized() || key.empty())
        return;
    _queue.entries.push_back({key, val, ext});
    saveQueue();
    VLOG_WARNING(
        Format("[BehaviorService] Report key={0}, val={1}, ext={2}, total={3}", key, val, ext, waitingCount()));
    // Entries under way don't count: with 12 queued and 10 of them uploading, 2 are waiting. After
    // a failure the whole queue counts again, so the next `Report` retries: 10 kept plus 1 new is
    // 11.
    if (waitingCount() >= FlushThreshold)
        Flush();
}

// Before `Init` this fails with code -1. An empty queue counts as success, as there is nothing
// left to upload.
void BehaviorService::Flush(Action<> success, HttpFailure failure)
{
    if (!checkInitialized()) {
        failure.CallIfSet(-1, "BehaviorService not initialized");
        return;
    }
    if (isFlushing()) {
        VLOG_RED("[BehaviorService] Flush skipped: already flushing.");
        return;
    }
    if (_queue.entries.empty()) {
        VLOG_RED("[BehaviorService] Flush skipped: queue empty.");
        success.CallIfSet();
        return;
    }

    // The log line has to come before `dropUploadedBatch`, which sets `_batchSize` to 0. By the
    // time `success` runs, the queue is trimmed and saved, so the callback may flush again.
    const auto onUploaded = [this, success](const std::string&) {
        VLOG_GREEN(Format("[BehaviorService] Flush success, count={0}", _batchSize));
        dropUploadedBatch();
        success.CallIfSet();
    };
    const auto onFailed = [this, failure](int64_t code, const std::string& message) {
        VLOG_RED(Format("[BehaviorService] Flush failed code={0}, msg={1}, restored={2}", code, OutsideText(message),
                        _batchSize));
        // The entries never left the queue, so clearing the count is all it takes to make them
        // wait again. It comes before the callback, which would otherwise find the service still
        // flushing.
        _batchSize = 0;
        failure.CallIfSet(code, message);
    };
    // The providers may throw, so they are asked before the upload counts as begun.
    auto request = makeBatchRequest();
    // Events reported during the upload are appended behind this many entries, so the front of the
    // queue stays the batch that was sent.
    _batchSize = _queue.entries.size();
    HttpFacade::SendRequest<std::string>(std::move(request), {}, onUploaded, onFailed);
}

bool BehaviorService::checkInitialized() const
{
    if (!_isInitialized)
        VLOG_RED("[BehaviorService] Not initialized! Call Init() first.");
    return _isInitialized;
}

std::shared_ptr<BehaviorRequestBatch> BehaviorService::makeBatchRequest()
{
    // Takes the whole queue, not just `FlushThreshold` entries, so a backlog goes out in one
    // request.
    _param.behavior_data = Base64::Encode(JsonMapperUtils::ToJson(_queue.entries));
    // Without a logic provider the player fields stay at their defaults. With one, each is
    // overwritten, so nothing of an earlier player is carried over.
    if (_logicProvider) {
        const BehaviorLogicParam player = _logicProvider->logicParam();
        _param.openid = player.OpenId ? player.OpenId() : "";
        _param.user_id = player.PlayerId ? player.PlayerId() : 0;
        _param.reg_time = player.RegTime ? player.RegTime() : 0;
        _param.user_level = player.UserLevel ? player.UserLevel() : 0;
    }

    const BehaviorConfigParam config = _configProvider->ConfigParam();
    auto request = std::make_shared<BehaviorRequestBatch>();
    request->BaseUrl = config.BaseUrl;
    request->SetRequestParam(_param);
    request->SetSignSecretKey(config.SecretKey);
    return request;
}

void BehaviorService::dropUploadedBatch()
{
    // Reads the count and ends the flushing state in one step. With 10 uploaded and 13 in the
    // queue, the first 10 go and the 3 newer ones are saved.
    const auto uploaded = static_cast<std::ptrdiff_t>(std::exchange(_batchSize, 0));
    _queue.entries.erase(_queue.entries.begin(), _queue.entries.begin() + uploaded);
    saveQueue();
}

void BehaviorService::saveQueue() const
{
    LocalStorageSystem::SetObject(KEY_PENDING_QUEUE, _queue);
}

} // namespace Veltra::Service
