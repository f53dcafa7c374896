#include "Engine/Net/Transfer.h"

#include "Engine/Base/OutsideText.h"
#include "Engine/Base/Strings.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace Veltra {

namespace {

constexpr const char* AbortedText = "The request was aborted";
constexpr int MaxRedirects = 10;
constexpr long ReceiveBufferBytes = 256 * 1024;

struct Origin {
    std::string Text;
    bool IsLoopback = false;
};

/// The server that a URL names; none unless it is an absolute HTTP or HTTPS address.
std::optional<Origin> originOf(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (url.find('\0') != std::string::npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;

    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
        std::string copy = text ? text : "";
        curl_free(text);
        return copy;
    };
    const std::string scheme = part(CURLUPART_SCHEME);
    const std::string host = part(CURLUPART_HOST);
    if (scheme != "http" && scheme != "https")
        return std::nullopt;
    return Origin{.Text = scheme + "://" + host + ':' + part(CURLUPART_PORT),
                  .IsLoopback = host == "127.0.0.1" || host == "localhost" || host == "[::1]"};
}

bool isSendable(const WebHeaders::Entry& header)
{
    using namespace std::string_view_literals;
    const auto& [name, value] = header;
    return !name.empty() && name.find_first_of("\r\n\0:; \t"sv) == std::string::npos &&
           value.find_first_of("\r\n\0"sv) == std::string::npos;
}

bool isRedirect(int64_t status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

const char* verbOf(WebMethod method)
{
    switch (method) {
    case WebMethod::Head:
        return "HEAD";
    case WebMethod::Post:
        return "POST";
    case WebMethod::Put:
        return "PUT";
    case WebMethod::Delete:
        return "DELETE";
    case WebMethod::Get:
        break;
    }
    return "GET";
}

} // namespace

Transfer::Transfer(WebRequestOptions options) : _options(std::move(options)), _hasSink(_options.Sink != nullptr) {}

Transfer::~Transfer()
{
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headerLines);
}

bool Transfer::Begin()
{
    _startedAt = _lastMovedAt = Clock::now();
    if (GiveUpIfDue())
        return false;
    if (!std::ranges::all_of(_options.Headers, isSendable)) {
        end(WebOutcome::ConnectionError, "A request header holds a character that is not allowed");
        return false;
    }
    _handle = curl_easy_init();
    if (!_handle) {
        end(WebOutcome::ConnectionError, "The request could not be created");
        return false;
    }
    return prepareExchange();
}

bool Transfer::prepareExchange()
{
    const std::optional<Origin> origin = originOf(_options.Url);
    if (!origin) {
        end(WebOutcome::ConnectionError, "The address is not an HTTP or HTTPS URL");
        return false;
    }
    if (_redirects == 0)
        _firstOrigin = origin->Text;

    curl_easy_reset(_handle);
    _libraryError.assign(CURL_ERROR_SIZE, '\0');
    curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _libraryError.data());
    curl_easy_setopt(_handle, CURLOPT_URL, _options.Url.c_str());
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_handle, CURLOPT_USERAGENT, "Veltra");
    curl_easy_setopt(_handle, CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
    if (origin->IsLoopback)
        curl_easy_setopt(_handle, CURLOPT_PROXY, "");
    if (_options.Timeout.count() > 0) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(_startedAt + _options.Timeout - Clock::now());
        curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, std::max<long>(left.count(), 1));
    }
    applyMethodAndBody();
    applyHeaders(origin->Text == _firstOrigin);

    const curl_write_callback onBody = [](char* data, size_t, size_t size, void* self) -> size_t {
        return static_cast<Transfer*>(self)->receive({data, size}) ? size : CURL_WRITEFUNC_ERROR;
    };
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    _lastMovedAt = Clock::now();
    return true;
}

void Transfer::applyMethodAndBody()
{
    curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, verbOf(_options.Method));
    if (_options.Method == WebMethod::Head) {
        curl_easy_setopt(_handle, CURLOPT_NOBODY, 1L);
        return;
    }
    // Servers expect a length from these two even when there is nothing to send.
    if (!_options.Body && (_options.Method == WebMethod::Post || _options.Method == WebMethod::Put))
        _options.Body.emplace();
    if (_options.Body) {
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_options.Body->size()));
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _options.Body->data());
    }
}

void Transfer::applyHeaders(bool isFirstServer)
{
    WebHeaders headers = isFirstServer ? _options.Headers : WebHeaders{};
    if (_options.Body) {
        const std::string* contentType = _options.Headers.Find("Content-Type");
        headers.Set("Content-Type", contentType ? *contentType : "application/octet-stream");
    }

    curl_slist_free_all(_headerLines);
    // To the library, "Name:" means leave this header out and "Name;" means send it with no value.
    _headerLines = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : headers) {
        const std::string line = Strings::IsBlank(value) ? name + ';' : name + ": " + value;
        _headerLines = curl_slist_append(_headerLines, line.c_str());
    }
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headerLines);
}

bool Transfer::receive(std::string_view bytes)
{
    _lastMovedAt = Clock::now();
    const bool isWanted = status() < 300;
    if (isWanted)
        _bytesReceived += bytes.size();
    if (isWanted && _hasSink)
        return useSink([&](BodySink& sink) { sink.Write(bytes); });

    if (bytes.size() > _options.MaxBodyBytes - _response.Body.size()) {
        end(WebOutcome::DataProcessingError,
            "The response is larger than " + std::to_string(_options.MaxBodyBytes) + " bytes");
        return false;
    }
    _response.Body += bytes;
    return true;
}

template <typename Use>
bool Transfer::useSink(Use use)
{
    try {
        const std::scoped_lock lock(_sinkMutex);
        if (!_options.Sink)
            return false;
        use(*_options.Sink);
        return true;
    } catch (const std::exception& error) {
        end(WebOutcome::DataProcessingError, error.what());
        return false;
    }
}

bool Transfer::EndExchange(int verdict)
{
    if (_response.Outcome != WebOutcome::InProgress)
        return false;
    if (_isAborted) {
        end(WebOutcome::ConnectionError, AbortedText);
        return false;
    }
    if (verdict != CURLE_OK) {
        const bool hasDetail = _libraryError.front() != '\0';
        end(WebOutcome::ConnectionError,
            hasDetail ? OutsideText(_libraryError.c_str()) : curl_easy_strerror(static_cast<CURLcode>(verdict)));
        return false;
    }

    char* target = nullptr;
    curl_easy_getinfo(_handle, CURLINFO_REDIRECT_URL, &target);
    if (target && isRedirect(status()))
        return followRedirect(target);

    // A sink was promised the resource itself, which a 3xx that leads nowhere does not carry.
    if (status() >= (_hasSink ? 300 : 400))
        end(WebOutcome::ProtocolError, "HTTP status " + std::to_string(status()));
    else
        finishBody();
    return false;
}

bool Transfer::followRedirect(std::string target)
{
    if (++_redirects > MaxRedirects) {
        end(WebOutcome::ConnectionError, "Too many redirects");
        return false;
    }
    // Whoever sits on a plain connection could answer in the server's place.
    if (Strings::StartsWithIgnoreCase(_options.Url, "https:") && !Strings::StartsWithIgnoreCase(target, "https:")) {
        end(WebOutcome::ConnectionError, "A redirect from HTTPS to plain HTTP is refused");
        return false;
    }
    const bool becomesGet =
        status() == 303 ? _options.Method != WebMethod::Head : status() < 303 && _options.Method == WebMethod::Post;
    if (becomesGet) {
        _options.Method = WebMethod::Get;
        _options.Body.reset();
    }
    _options.Url = std::move(target);
    _response.Body.clear();
    return prepareExchange();
}

void Transfer::finishBody()
{
    if (!_hasSink || useSink([](BodySink& sink) { sink.Finish(); }))
        end(WebOutcome::Success, "");
    else if (_response.Outcome == WebOutcome::InProgress)
        end(WebOutcome::ConnectionError, AbortedText);
}

bool Transfer::GiveUpIfDue()
{
    curl_off_t bytesSent = 0;
    if (_handle)
        curl_easy_getinfo(_handle, CURLINFO_SIZE_UPLOAD_T, &bytesSent);
    if (std::exchange(_bytesSent, bytesSent) != bytesSent)
        _lastMovedAt = Clock::now();

    if (_isAborted)
        end(WebOutcome::ConnectionError, AbortedText);
    else if (Clock::now() - _lastMovedAt > _options.StallLimit)
        end(WebOutcome::ConnectionError, "The transfer stalled");
    return _response.Outcome != WebOutcome::InProgress;
}

void Transfer::Abort()
{
    _isAborted = true;
    ReleaseSink();
}

void Transfer::ReleaseSink()
{
    const std::scoped_lock lock(_sinkMutex);
    _options.Sink.reset();
}

int64_t Transfer::status() const
{
    long code = 0;
    if (_handle)
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

void Transfer::end(WebOutcome outcome, std::string errorText)
{
    _response.Outcome = outcome;
    _response.StatusCode = status();
    _response.ErrorText = std::move(errorText);
}

} // namespace Veltra
