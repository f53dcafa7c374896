/*
 * Times a cold download of one label by `AssetBootstrap` against `curl` plus `openssl`, and
 * measures how far resident memory rises meanwhile. `ColdLabel` builds a signed catalog and its
 * files in a temporary folder, serves them from this process, and wipes the data folder before
 * either way runs. Both measures go through `Download`, which drives the engine's frames itself
 * while the task is under way.
 */
#include "Core/Asset/AssetBootstrap.h"
#include "Engine/Async/Wait.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Host/Application.h"
#include "Measure.h"
#include "Support/ChildProcess.h"
#include "Support/TestCdn.h"

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace Veltra::Bench {
namespace {

namespace fs = std::filesystem;

// 200 files of 512 KiB make 100 MiB, so a download that held the whole label in memory would miss
// the 32 MiB target of `download_peak_mib`.
constexpr int FileCount = 200;
constexpr size_t FileSize = 512 * 1024;
constexpr int Rounds = 5;

double residentMib()
{
    size_t pages = 0;
    size_t residentPages = 0;
    // The first two fields of `statm` are the total and the resident size, both in pages. At 4096
    // bytes a page, 25,600 resident pages give 100 MiB.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return static_cast<double>(residentPages * getpagesize()) / (1 << 20);
}

void run(const std::vector<std::string>& command)
{
    ChildProcess process(command);
    if (process.WaitForExit() != 0)
        throw IoError(command.front() + " failed: " + process.Output());
}

/// A label on a loopback server, and two ways to get it onto an empty disk, verified.
class ColdLabel {
public:
    ColdLabel()
    {
        Files::CreateFolder(_folder + "/cdn/files");
        // Seeded by default, so every run serves the same bytes; being random, they hardly
        // compress.
        std::mt19937 random;
        std::vector<CatalogEntry> entries;
        for (int index = 0; index < FileCount; ++index) {
            std::string bytes(FileSize, '\0');
            std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
            entries.push_back({.Address = ToText(index), .Labels = {"HotUpdate"}, .File = ContentFile::Of(bytes)});
            // The digest is also the name under which the server offers the file, so
            // `DownloadWithCurl` can build its addresses from `_digests` alone.
            _digests.push_back(entries.back().File.Sha256);
            std::ofstream(_folder + "/cdn/files/" + _digests.back()) << bytes;
        }
        const std::string catalog = ContentCatalog(entries, "1").ToJson();
        Files::Replace(_folder + "/cdn/catalog_1.json", catalog);
        // The signature covers the very string that was written as the catalog; serializing the
        // entries a second time would risk a mismatch.
        Files::Replace(_folder + "/cdn/catalog_1.json.sig", TestCdn::BuildKey().Sign(catalog));
        _server.ServeFolder(_folder + "/cdn");
    }

    ~ColdLabel() { fs::remove_all(_folder); }

    /// The seconds that the launcher's way takes, with frames running at 60 a second.
    double Download(Action<float> eachFrame = {})
    {
        startAfresh();
        // Start-up and the catalog stay outside the timed span, which begins on the next line.
        runFramesUntil(Core::AssetBootstrap::InitForAppAsync(_server.Url(), "1"));
        const double start = Time::Now(Clock::Real);
        runFramesUntil(Core::AssetBootstrap::DownloadByLabelAsync("HotUpdate", std::move(eachFrame)));
        const double seconds = Time::Now(Clock::Real) - start;
        // A count of the cached files guards the figure: a label that was skipped or cut short
        // would otherwise pass as a fast one.
        if (std::distance(fs::directory_iterator(_data + "/ContentCache/files"), {}) != FileCount)
            throw IoError("The label was not downloaded");
        return seconds;
    }

    double DownloadWithCurl()
    {
        startAfresh();
        // `--remote-name-all` saves each file under the last part of its address, the digest,
        // which is the path that `openssl` is given below.
        std::vector<std::string> curl{"curl",      "--silent", "--fail",       "--parallel", "--parallel-immediate",
                                      "--noproxy", "*",        "--output-dir", _data,        "--remote-name-all"};
        std::vector<std::string> openssl{"openssl", "dgst", "-sha256"};
        for (const std::string& digest : _digests) {
            curl.push_back(_server.Url("/files/" + digest));
            openssl.push_back(Files::Combine(_data, digest));
        }
        const double start = Time::Now(Clock::Real);
        run(curl);
        run(openssl);
        return Time::Now(Clock::Real) - start;
    }

private:
    // Shuts the engine down before its data folder is removed, then sets up an empty one, so
    // neither way finds files left by the round before.
    void startAfresh()
    {
        Application::Shutdown();
        Log::SetEchoEnabled(false);
        fs::remove_all(_data);
        Files::CreateFolder(_data);
        Application::SetDataFolder(_data);
        TestCdn::InstallApp(_folder + "/app", {});
    }

    static void runFramesUntil(const Task<>& task)
    {
        // Sleeps until fixed points 16,666 microseconds apart, so the work of a frame doesn't
        // stretch the pace. After a late frame the next sleep returns at once until the loop has
        // caught up.
        for (auto next = std::chrono::steady_clock::now(); !task.IsDone(); FrameLoop::Step())
            std::this_thread::sleep_until(next += std::chrono::microseconds(1'000'000 / 60));
        task.Result();
    }

    const std::string _folder = fs::temp_directory_path() / Format("veltra-bench-{0}", getpid());
    // Built from `_folder`, so it must stay declared after it: members are initialized in the
    // order of their declaration.
    const std::string _data = _folder + "/data";
    std::vector<std::string> _digests;
    TestServer _server;
};

double compareWithCurl()
{
    ColdLabel label;
    // Infinity lets the first round set the best time without a special case.
    double ours = std::numeric_limits<double>::infinity();
    double curl = ours;
    for (int round = 0; round < Rounds; ++round) {
        ours = std::min(ours, label.Download());
        curl = std::min(curl, label.DownloadWithCurl());
    }
    std::printf("  label download %.0f ms, curl and openssl %.0f ms\n", ours * 1e3, curl * 1e3);
    // 300 ms against 200 ms gives 1.5, which is the target.
    return ours / curl;
}

/// The server's threads count too, since they run in this process.
double measurePeakGrowth()
{
    ColdLabel label;
    // Hands free heap pages back to the system first, so that growth into memory left over from
    // building the files isn't hidden in `before`.
    malloc_trim(0);
    const double before = residentMib();
    double peak = before;
    label.Download([&](float) { peak = std::max(peak, residentMib()); });
    return peak - before;
}

const Measure speed("download_vs_curl", 1.5, compareWithCurl);
const Measure memory("download_peak_mib", 32, measurePeakGrowth);

} // namespace
} // namespace Veltra::Bench
