// The standard content download of 200 small bundles from the local content server, as the
// title and the introduction run it: the main thread steps its frames while the transfers
// and the save thread work beside it. Reports the slowest frame (which must stay below
// 16.7 ms to keep the download screen smooth) and the bundles saved per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/Error/ServerLog.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"
#include "loopback_game.h"
#include "tools/contentbuild/content_build.h"

namespace {

namespace fs = std::filesystem;
using Zavel::Common::AssetBundle::AssetBundleDownloader;
using Zavel::Common::AssetBundle::AssetBundleLoader;
using Zavel::Common::AssetBundle::implement::AssetBundleListManager;
using Clock = std::chrono::steady_clock;

constexpr int kBundles = 200;
constexpr int kListVersion = 1;

// 200 small data assets of a few kilobytes, built once into a content server's folders.
struct Content {
    fs::path assets;
    fs::path served;
    contentbuild::BuildResult built;
};

const Content& SmallBundles() {
    static const Content content = [] {
        Content made;
        made.assets = bench::Folder().Root() / "download-assets";
        made.served = bench::Folder().Root() / "download-content";
        fs::remove_all(made.assets);
        for (int i = 0; i < kBundles; ++i) {
            const fs::path file =
                made.assets / "Scenes/Bench/Data" / ("Asset" + std::to_string(i) + ".bytes");
            fs::create_directories(file.parent_path());
            std::string bytes(2000 + (i % 17) * 250, '\0');
            for (std::size_t b = 0; b < bytes.size(); ++b) {
                bytes[b] = static_cast<char>('a' + (b * 7 + static_cast<std::size_t>(i)) % 26);
            }
            engine::WriteAllText(file, bytes);
        }
        contentbuild::BuildOptions options;
        options.assetRoot = made.assets;
        options.outputFolder = made.served;
        options.listVersion = kListVersion;
        made.built = contentbuild::BuildContent(options);
        return made;
    }();
    return content;
}

// Steps frames until `done`, timing each frame's own work; waits for the wire between
// frames only while a transfer is out, as a frame's vsync wait would.
template <class Done>
bool StepTimed(bench::ClientRig& client, Done done, double& slowestMs) {
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!done()) {
        const auto start = Clock::now();
        client.harness.StepFrames(1, 0.0);
        slowestMs = std::max(
            slowestMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!client.host->dialogs.empty() || Clock::now() > deadline) {
            return false;
        }
        engine::HttpClient& http = bench::HttpClientHost::Instance()->ContentClient();
        if (http.PendingCount() > 0) {
            http.WaitForResults(0.002);
        }
    }
    return true;
}

void BM_StandardDownloadOfSmallBundles(benchmark::State& state) {
    const Content& content = SmallBundles();
    localserver::ServerOptions options = bench::OnBenchKeys();
    options.contentFolder = content.served;
    localserver::Server server(std::move(options));
    bench::ClientRig client(server.WriteClientSettings());
    const fs::path data = bench::Folder().Root() / "download-data";
    Zavel::Common::Error::ServerLog::SetSender([](const auto&) {});
    double slowestMs = 0.0;
    double seconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(data);
        fs::create_directories(data);
        engine::AppPaths::SetDataDirectory(data);
        // The saved list stamps too, so every round starts as a fresh device.
        bench::SavePrefs::DeleteAll();
        AssetBundleLoader::UnloadCache();
        AssetBundleListManager::Reload();
        AssetBundleDownloader::Instance().Reset();
        bool listed = false;
        std::int64_t listError = 0;
        double listSlowestMs = 0.0;
        AssetBundleDownloader::Instance().DownloadAssetBundleList(
            kListVersion, content.built.listHash, [&] { listed = true; },
            [&](std::int64_t code) {
                listed = true;
                listError = code;
            });
        if (!StepTimed(
                client, [&] { return listed; }, listSlowestMs) ||
            listError != 0) {
            state.SkipWithError("the list did not come");
            break;
        }
        if (AssetBundleDownloader::Instance().GetStandardDownloadFileCount() != kBundles) {
            state.SkipWithError("the list does not ask for every bundle");
            break;
        }
        state.ResumeTiming();

        bool complete = false;
        std::int64_t error = 0;
        const auto start = Clock::now();
        AssetBundleDownloader::Instance().DownloadStandardAssetBundle(
            [](int) {}, [&] { complete = true; }, [&](std::int64_t code) { error = code; });
        if (!StepTimed(
                client, [&] { return complete || error != 0; }, slowestMs) ||
            error != 0) {
            state.SkipWithError("the download did not complete");
            break;
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    AssetBundleLoader::UnloadCache();
    AssetBundleDownloader::Instance().Reset();
    Zavel::Common::Error::ServerLog::SetSender(nullptr);
    state.counters["slowest_frame_ms"] = slowestMs;
    state.counters["bundles_per_s"] =
        seconds > 0.0 ? static_cast<double>(state.iterations()) * kBundles / seconds : 0.0;
}
BENCHMARK(BM_StandardDownloadOfSmallBundles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
