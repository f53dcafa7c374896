/*
 * Runs each request to the content system as a coroutine that fills in a `ContentOperation`, and
 * hands the caller a handle to it at once. `start` registers the operation in the store and
 * records how its task ended. The coroutines first wait for the shared initialisation, then look
 * up entries in the store, fetch the missing files, and decode assets or report sizes and
 * locations. A remote catalog is checked against its signature before it is parsed and registered.
 * Their common state lives in `ContentStore`, without locks, so they all belong on the main
 * thread.
 */
#include "Engine/Content/ContentSystem.h"

#include "Engine/Async/Wait.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/Signature.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/ContentDecoder.h"
#include "Engine/Content/ContentLayout.h"
#include "Engine/Content/ContentStore.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Settings.h"
#include "Engine/Json/JsonValue.h"
#include "Engine/Net/WebRequest.h"

#include <algorithm>

namespace Veltra {

namespace {

using Entries = ContentStore::Entries;
using Operation = std::shared_ptr<ContentOperation>;

ContentStore& store()
{
    return ContentStore::I();
}

// Makes a new operation for every call, even when one with the same key is under way. `work` is a
// plain function pointer, and its further arguments are passed on by value, as a coroutine may
// need them after this call has returned.
template <class... Arguments>
ContentHandle start(const std::string& key, Task<> (*work)(Operation, Arguments...), Arguments... arguments)
{
    const auto operation = std::make_shared<ContentOperation>(ContentOperation{.Key = key});
    // The set owns the operation, while the handle has only a weak pointer. Without this entry the
    // handle would lose its operation once the work and its callback were gone.
    store().Operations.insert(operation);
    const Task<> task = work(operation, arguments...);
    // Turns the task's exception into the state of the handle. Success sets the progress to 1
    // because work without a download never touches it, and a download of no files computes 0 / 1
    // = 0.
    task.WhenDone([operation, task] {
        operation->Failure = task.Failure();
        operation->Status = operation->Failure ? ContentStatus::Failed : ContentStatus::Succeeded;
        if (!operation->Failure)
            operation->PercentComplete = 1;
    });
    return ContentHandle(operation);
}

std::string appFolder()
{
    return Files::Combine(Application::StreamingAssetsFolder(), ContentLayout::AppFolder);
}

Task<std::string> readAddress(std::string address, size_t maxBytes)
{
    // Anything that does not begin with "http", in upper or lower case, is read as a file path.
    // The limit on the size holds on both ways.
    if (!Strings::StartsWithIgnoreCase(address, "http"))
        co_return Files::ReadAtMost(address, maxBytes);

    WebRequest request({.Url = address, .StallLimit = store().StallLimit, .MaxBodyBytes = maxBytes});
    WebResponse response = co_await request.Send();
    if (!response.IsSuccess())
        throw IoError("Cannot fetch '" + OutsideText(address) + "': " + response.ErrorText);
    co_return std::move(response.Body);
}

Task<std::string> readLocation(ResourceLocation location)
{
    // The hook is asked here, before any reading starts, so it decides between file and web as
    // well.
    return readAddress(store().AddressOf(location), ContentLayout::MaxCatalogBytes);
}

std::shared_ptr<ContentLocator> locatorOf(ContentCatalog catalog)
{
    // Remote catalogs get the app's folder too: a file they name that already ships under the same
    // digest is not downloaded.
    return std::make_shared<ContentLocator>(ContentLocator{
        .Catalog = std::move(catalog), .ShippedFolder = Files::Combine(appFolder(), ContentLayout::FilesFolder)});
}

/// The app's own catalog ships inside the app, and so is believed as it is.
Task<std::shared_ptr<ContentLocator>> readLocalCatalog(std::string address)
{
    const std::string json =
        co_await readLocation({address, std::string(ResourceLocation::CatalogProvider), "ContentCatalog", address});
    co_return locatorOf(ContentCatalog::Parse(json));
}

/// Parses the bytes only once they have proved to be what the game's own key signed under that version.
ContentCatalog verifiedCatalog(const SignedText& catalog, const std::string& version)
{
    // The keys are read anew, so that a broken setting refuses every catalog rather than none.
    TrustedKeys::Parse(Settings::Get(ContentLayout::TrustedKeysSetting)).Check(catalog.Text, catalog.Signature);
    ContentCatalog parsed = ContentCatalog::Parse(catalog.Text);
    // The signature proves who made the text, not that it is the one asked for. A properly signed
    // catalog of version "4" is refused when "5" was requested. The message starts in lower case
    // because `readRemoteCatalog` puts it after "is refused: ".
    if (parsed.Version() != version)
        throw FormatError("it is the catalog of version '" + OutsideText(parsed.Version()) + "'");
    return parsed;
}

Task<SignedText> fetchCatalog(std::string url)
{
    SignedText catalog;
    catalog.Text = co_await readLocation({url, std::string(ResourceLocation::CatalogProvider), "ContentCatalog", url});
    try {
        // The text goes through the address hook but the signature does not: it is sought beside
        // `url` itself.
        catalog.Signature = co_await readAddress(url + std::string(ContentLayout::SignatureEnding),
                                                 ContentLayout::MaxSignatureFileBytes);
    } catch (const IoError& error) {
        // A catalog without a signature to check counts as refused, hence `FormatError`. Failing
        // to fetch the text stays an `IoError`, as it lies outside this `try`.
        throw FormatError("The catalog '" + OutsideText(url) +
                          "' is refused: its signature cannot be fetched: " + error.what());
    }
    co_return catalog;
}

Task<std::shared_ptr<ContentLocator>> readRemoteCatalog(std::string url, std::string version)
{
    try {
        // The kept copy passes the same check as a fetched one, so a change on disk is noticed.
        // When none was kept, control falls through to the fetch without a warning.
        if (const std::optional<SignedText> kept = store().KeptCatalog(version))
            co_return locatorOf(verifiedCatalog(*kept, version));
    } catch (const Error& error) {
        // A copy changed or unreadable on disk says nothing of the CDN's, and fetching that one keeps this launch on
        // the current catalog rather than on the older one that ships in the app.
        store().ForgetKeptCatalogs();
        Log::Warning(Format("The kept copy of the catalog '{0}' is refused: {1}", OutsideText(url), error.what()));
    }

    // Stands after the handler because `co_await` is not allowed inside one. It is also outside
    // the next `try`, so a failed transfer is not reported as a refused catalog.
    const SignedText catalog = co_await fetchCatalog(url);
    try {
        std::shared_ptr<ContentLocator> locator = locatorOf(verifiedCatalog(catalog, version));
        // Keeps the text and signature as they were received, since the next load checks them
        // again. A failed write is only logged by `KeepCatalog`, so the load still succeeds.
        store().KeepCatalog(version, catalog);
        co_return locator;
    } catch (const Error& error) {
        throw FormatError(Format("The catalog '{0}' is refused: {1}", OutsideText(url), error.what()));
    }
}

Task<> registerLocalCatalog()
{
    const std::string settings = co_await readLocation(
        {std::string(ResourceLocation::RuntimeDataKey), std::string(ResourceLocation::JsonProvider),
         std::string(ResourceLocation::RuntimeDataType), Files::Combine(appFolder(), ContentLayout::SettingsFile)});
    const std::string catalogName = JsonValue::Parse(settings)[ContentLayout::SettingsCatalogKey].AsText();

    const std::shared_ptr<ContentLocator> locator = co_await readLocalCatalog(Files::Combine(appFolder(), catalogName));
    // The store is changed only after both reads have succeeded, so a failed attempt leaves
    // nothing behind and can be repeated.
    store().LocalLocator = locator;
    // The local catalog goes to the front, as the oldest, even if others came first: after
    // `AddLocator(x)` the order becomes [local, x], and x still overrides it.
    store().Locators.insert(store().Locators.begin(), locator);
}

Task<> ensureInitialized()
{
    // Callers that arrive while the registration runs share its task, so the catalog is registered
    // once. Only a failed task is replaced by a new one.
    std::optional<Task<>>& initialization = store().Initialization;
    if (!initialization || initialization->Failure())
        initialization = registerLocalCatalog();
    return *initialization;
}

int64_t totalSize(const Entries& entries)
{
    int64_t size = 0;
    for (const LocatedEntry& located : entries)
        size += located.Entry->File.Size;
    return size;
}

Task<> download(Operation operation, Entries missing)
{
    std::vector<std::shared_ptr<FileDownload>> files;
    // Requests the files together before waiting for any of them.
    for (const LocatedEntry& located : missing)
        files.push_back(store().Download(located));

    // The floor of 1 avoids a division by zero when nothing is missing or the files are empty.
    const double total = static_cast<double>(std::max<int64_t>(totalSize(missing), 1));
    // Visits every file, even after one that is still under way, so that the sum is complete:
    // files of 30 and 70 bytes with 30 and 35 received give 0.65. The end is decided by the number
    // of arrived files, not by this fraction. The captured references stay valid during the wait
    // because they refer to variables in the coroutine's own frame.
    const auto haveAllArrived = [&] {
        int64_t received = 0;
        size_t arrived = 0;
        for (const auto& file : files) {
            arrived += file->HasArrived() ? 1 : 0;
            received += file->BytesReceived();
        }
        operation->PercentComplete = static_cast<float>(static_cast<double>(received) / total);
        return arrived == files.size();
    };
    co_await WaitUntil(haveAllArrived, operation->Released.Token());
}

/// Loads end in a later frame also when nothing has to be fetched, so callers behave alike on a first and a later run.
/// The phase is the frame's first, so that whoever polls the handle sees the result in the same frame.
Task<> beginLookUp(Operation operation)
{
    co_await NextPhase(FramePhase::Input, operation->Released.Token());
    co_await ensureInitialized();
}

Task<> loadEntries(Operation operation, Entries entries, const std::type_info* type)
{
    // The first round relies on the quick check. Suppose a cached file is damaged but looks right:
    // nothing is downloaded, decoding throws, the thorough check finds the file, and the second
    // round fetches it and decodes again. If that check finds nothing, the fault is not in the
    // files and the first error is passed on.
    for (bool isLastTry : {false, true}) {
        co_await download(operation, store().Missing(entries));
        try {
            std::vector<std::shared_ptr<Asset>> assets;
            for (const LocatedEntry& located : entries)
                assets.push_back(DecodeEntry(located, *type));
            // Set only when every entry has been decoded, so a failed round never leaves part of
            // the assets in the handle.
            operation->Assets = std::move(assets);
            co_return;
        } catch (const Error&) {
            // Another try helps only against damaged files. A power cut spoils many at once, so all are checked.
            if (isLastTry || store().Missing(entries, ContentStore::Check::Thorough).empty())
                throw;
        }
    }
}

Entries offering(Entries entries, const std::type_info& type)
{
    std::erase_if(entries, [&](const LocatedEntry& located) { return !located.Offers(type); });
    return entries;
}

Task<> runLoadCatalog(Operation operation, std::string version)
{
    co_await ensureInitialized();
    const std::shared_ptr<ContentLocator> locator = co_await readRemoteCatalog(operation->Key, version);
    // The reading above takes no cancellation token, so a release during it is noticed only here.
    // Without this line an abandoned load would still register its catalog.
    operation->Released.Token().ThrowIfCancelled();
    // The files lie beside the catalog: for "base/catalog_5.json" they are sought in the "files"
    // folder of "base".
    locator->RemoteBase = Files::FolderOf(operation->Key);
    // Added at the end, and so as the newest, which makes its entries win over those already
    // registered.
    store().Locators.push_back(locator);
    store().RememberRemoteCatalog(locator->Catalog);
}

Task<> runGetDownloadSize(Operation operation)
{
    co_await ensureInitialized();
    // A key that matches nothing gives a size of 0 and not a failure. The quick check is used, so
    // a damaged file that still looks right is not counted.
    operation->DownloadSize = totalSize(store().Missing(store().FindKey(operation->Key)));
}

Task<> runDownloadDependencies(Operation operation)
{
    co_await ensureInitialized();
    co_await download(operation, store().Missing(store().FindKey(operation->Key)));
    store().RemoveStaleFiles();
}

Task<> runLoad(Operation operation, const std::type_info* type)
{
    co_await beginLookUp(operation);
    // Looked up after the wait, so a catalog registered in the meantime is taken into account.
    const std::optional<LocatedEntry> located = store().FindAddress(operation->Key);
    if (!located)
        throw ArgumentError("No asset has the address '" + operation->Key + "'");
    // Unlike a load by label, this does not go through `offering`: the entry is passed to the
    // decoder even if it does not offer `type`.
    co_await loadEntries(operation, {*located}, type);
}

Task<> runLoadByLabel(Operation operation, const std::type_info* type)
{
    co_await beginLookUp(operation);
    // When no entry is left, nothing is fetched or decoded and the operation succeeds without
    // assets.
    co_await loadEntries(operation, offering(store().FindLabel(operation->Key), *type), type);
}

Task<> runFindLocations(Operation operation, const std::type_info* type)
{
    co_await beginLookUp(operation);
    // Downloads nothing, since `Offers` judges by the ready asset or the file's path. The
    // locations hold their addresses from before the hook.
    for (const LocatedEntry& located : offering(store().FindKey(operation->Key), *type))
        operation->Locations.push_back(store().LocationOf(located));
}

} // namespace

void ContentSystem::SetAddressHook(AddressHook hook)
{
    store().AddressHook = std::move(hook);
}

void ContentSystem::SetRemoteBase(std::string url)
{
    store().RemoteBase = std::move(url);
}

void ContentSystem::SetStallLimit(std::chrono::milliseconds limit)
{
    store().StallLimit = limit;
}

ContentHandle ContentSystem::Initialize()
{
    // The plus turns the lambda into a function pointer, which `start` needs to deduce its
    // argument types.
    return start("", +[](Operation) { return ensureInitialized(); });
}

void ContentSystem::InitializeEmpty()
{
    // `ensureInitialized` takes the completed task for a finished registration and does not read
    // the local catalog.
    store().Initialization = Task<>::Completed();
}

std::vector<std::shared_ptr<ContentLocator>> ContentSystem::Locators()
{
    return store().Locators;
}

void ContentSystem::AddLocator(std::shared_ptr<ContentLocator> locator)
{
    store().Locators.push_back(std::move(locator));
}

void ContentSystem::RemoveLocator(const std::shared_ptr<ContentLocator>& locator)
{
    // Running operations hold their entries together with the locator, so they can go on after it
    // has left the list.
    std::erase(store().Locators, locator);
}

ContentHandle ContentSystem::LoadCatalog(const std::string& url, const std::string& version)
{
    return start(url, runLoadCatalog, version);
}

ContentHandle ContentSystem::GetDownloadSize(const std::string& key)
{
    return start(key, runGetDownloadSize);
}

ContentHandle ContentSystem::DownloadDependencies(const std::string& key)
{
    return start(key, runDownloadDependencies);
}

void ContentSystem::RemoveStaleFiles()
{
    store().RemoveStaleFiles();
}

ContentHandle ContentSystem::Load(const std::string& address, const std::type_info& type)
{
    // A `type_info` lives until the program ends, so the pointer stays valid however long the
    // coroutine is suspended.
    return start(address, runLoad, &type);
}

ContentHandle ContentSystem::LoadByLabel(const std::string& label, const std::type_info& type)
{
    return start(label, runLoadByLabel, &type);
}

ContentHandle ContentSystem::FindLocations(const std::string& key, const std::type_info& type)
{
    return start(key, runFindLocations, &type);
}

size_t ContentSystem::HandleCount()
{
    // Counts finished and failed operations too, until they are released.
    return store().Operations.size();
}

size_t ContentSystem::HandleCount(const std::string& key)
{
    return std::ranges::count(store().Operations, key, &ContentOperation::Key);
}

} // namespace Veltra
