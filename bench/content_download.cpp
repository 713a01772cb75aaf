// The content road's costs on the sample content the build packs, each next to its baseline in the same
// run: downloading every bundle from a loopback content server into a fresh engine cache against the curl
// command fetching the same files, and the download's size and SHA-256 check against sha256sum over the
// same bytes. The counters give the ratios.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "game/core/BrimlowGameClient.h"
#include "game/startup/WebContentDownloader.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/engine/Application.h"
#include "platform/engine/Loop.h"
#include "platform/net/DownloadHandler.h"
#include "tools/content-server/ContentServer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

/// The median of the times: a loopback transfer now and then waits out a delayed acknowledgement, which
/// says nothing about either side.
double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times.empty() ? 0.0 : times[times.size() / 2];
}

/// The content tree served on loopback, the manifest's bundles and a scratch folder.
struct Stage {
    fs::path market = fs::path(BRIMLOW_CONTENT_TREE) / "Brimlow/Live/AOS_GPS";
    fs::path scratch;
    std::shared_ptr<const Bundles::BundleManifest> manifest;
    std::string versionUrl;
    std::unique_ptr<ContentServer::ContentServer> server;
    std::thread serving;
    std::int64_t totalBytes = 0;

    static Stage& Get() {
        static Stage stage;
        return stage;
    }

    Stage() {
        Base::Log::SetConsoleEnabled(false);
        Base::MainThread::BindToCurrentThread();
        Engine::Loop::SetRenderer(nullptr);
        scratch = fs::temp_directory_path() / ("brimlow-bench-download-" + std::to_string(::getpid()));
        fs::create_directories(scratch);
        Engine::Application::SetPersistentDataPath(scratch / "data");
        auto text = Base::Files::ReadText(market / "1" / "manifest.dat");
        if (!text)
            throw std::runtime_error("no packed content at " + market.string() +
                                     ": build the resources first");
        manifest = Bundles::BundleManifest::Parse(*text).Value();
        for (const auto& info : manifest->GetAll())
            totalBytes += info.fileSize;
        server = std::make_unique<ContentServer::ContentServer>(BRIMLOW_CONTENT_TREE);
        if (!server->Bind(0))
            throw std::runtime_error("cannot bind the content server");
        serving = std::thread([this] { server->Listen(); });
        versionUrl = "http://127.0.0.1:" + std::to_string(server->Port()) + "/Brimlow/Live/AOS_GPS/1";
    }
    ~Stage() {
        server->Stop();
        serving.join();
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }

    void EmptyCache() { Bundles::BundleCache::Default().Clear(); }
    /// Every bundle through the game's downloader into the cache.
    void Download() {
        auto downloader = std::make_shared<Patch::WebContentDownloader>(versionUrl, versionUrl, 0, true);
        auto result = downloader->DownloadBundles(manifest->GetAll());
        while (!result.IsDone())
            Engine::Loop::Tick(1.0f / 60.0f);
        if (result.Exception())
            throw std::runtime_error(result.ErrorMessage());
    }

    fs::path CurlFolder() const { return scratch / "curl"; }
    void EmptyCurlFolder() {
        fs::remove_all(CurlFolder());
        fs::create_directories(CurlFolder());
    }
    /// The same files fetched by the curl command, in parallel as the downloader does.
    void Curl() {
        fs::path out = CurlFolder();
        std::string command = "curl -s -S -f --no-progress-meter --parallel --parallel-max " +
                              std::to_string(2 * Engine::Application::ProcessorCount());
        for (const auto& info : manifest->GetAll())
            command +=
                " -o '" + (out / info.filename).string() + "' '" + versionUrl + "/" + info.filename + "'";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("curl failed");
    }

    void Sha256sum() {
        std::string command = "sha256sum";
        for (const auto& info : manifest->GetAll())
            command += " '" + (market / "1" / info.filename).string() + "'";
        command += " > /dev/null";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("sha256sum failed");
    }
};

/// The check every download passes: its bytes counted and hashed as they arrive, then compared.
class VerifyingHandler : public Net::DownloadHandler {
public:
    Base::Status Receive(std::span<const std::uint8_t> bytes) override { return Track(bytes); }
};

void BM_DownloadSampleContentIntoFreshCache(benchmark::State& state) {
    Stage& stage = Stage::Get();
    std::vector<double> ours, curl;
    for (auto _ : state) {
        state.PauseTiming();
        stage.EmptyCache();
        state.ResumeTiming();
        auto start = Clock::now();
        stage.Download();
        ours.push_back(Seconds(Clock::now() - start));
        state.PauseTiming();
        stage.EmptyCurlFolder();
        start = Clock::now();
        stage.Curl();
        curl.push_back(Seconds(Clock::now() - start));
        state.ResumeTiming();
    }
    // Goal: at most 1.2.
    state.counters["ratio_to_curl"] = Median(ours) / Median(curl);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * stage.totalBytes);
}
BENCHMARK(BM_DownloadSampleContentIntoFreshCache)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(40);

void BM_CurlSampleContent(benchmark::State& state) {
    Stage& stage = Stage::Get();
    for (auto _ : state) {
        state.PauseTiming();
        stage.EmptyCurlFolder();
        state.ResumeTiming();
        stage.Curl();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * stage.totalBytes);
}
BENCHMARK(BM_CurlSampleContent)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

void BM_VerifySampleContent(benchmark::State& state) {
    Stage& stage = Stage::Get();
    std::vector<std::pair<Bundles::BundleInfo, std::vector<std::uint8_t>>> files;
    for (const auto& info : stage.manifest->GetAll())
        files.emplace_back(info, *Base::Files::ReadAll(stage.market / "1" / info.filename));
    constexpr std::size_t Chunk = 128 * 1024;  // the size of the pieces a transfer hands over
    std::vector<double> ours, baseline;
    for (auto _ : state) {
        auto start = Clock::now();
        for (const auto& [info, bytes] : files) {
            VerifyingHandler handler;
            handler.Expect({static_cast<std::uint64_t>(info.fileSize), info.sha256});
            for (std::size_t at = 0; at < bytes.size(); at += Chunk)
                (void)handler.Receive(std::span(bytes).subspan(at, std::min(Chunk, bytes.size() - at)));
            if (!handler.Finish())
                throw std::runtime_error("a packed bundle fails its check");
        }
        ours.push_back(Seconds(Clock::now() - start));
        state.PauseTiming();
        start = Clock::now();
        stage.Sha256sum();
        baseline.push_back(Seconds(Clock::now() - start));
        state.ResumeTiming();
    }
    // Goal: at most 1.1.
    state.counters["ratio_to_sha256sum"] = Median(ours) / Median(baseline);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * stage.totalBytes);
}
BENCHMARK(BM_VerifySampleContent)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

void BM_Sha256sumSampleContent(benchmark::State& state) {
    Stage& stage = Stage::Get();
    for (auto _ : state)
        stage.Sha256sum();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * stage.totalBytes);
}
BENCHMARK(BM_Sha256sumSampleContent)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

}  // namespace
