// The standard content download from the local content server, as the title and the
// introduction run it: the main thread steps its frames while the transfers and the save
// workers work beside it. Of 200 small bundles: the slowest frame (which must stay below
// 16.7 ms to keep the download screen smooth) and the bundles saved per second. Of 24 bundles
// of 2 MiB that do not pack: the most of the heap in use at a frame beyond where the run
// started, the in-process server's answers included. The bundles in flight and waiting stream
// to files, so it stays near what the two save workers hold (a bundle as sent, packed and
// unpacked each) and the server's six answers, whatever the number of bundles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/Error/ServerLog.h"
#include "allocation_counter.h"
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

constexpr int kListVersion = 1;

// `count` data assets of `bytes(i)`, built once into a content server's folders.
struct Content {
    int count = 0;
    fs::path assets;
    fs::path served;
    contentbuild::BuildResult built;
};

Content Build(const std::string& name, int count, const std::function<std::string(int)>& bytes) {
    Content made;
    made.count = count;
    made.assets = bench::Folder().Root() / (name + "-assets");
    made.served = bench::Folder().Root() / (name + "-content");
    fs::remove_all(made.assets);
    for (int i = 0; i < count; ++i) {
        const fs::path file =
            made.assets / "Scenes/Bench/Data" / ("Asset" + std::to_string(i) + ".bytes");
        fs::create_directories(file.parent_path());
        engine::WriteAllText(file, bytes(i));
    }
    contentbuild::BuildOptions options;
    options.assetRoot = made.assets;
    options.outputFolder = made.served;
    options.listVersion = kListVersion;
    made.built = contentbuild::BuildContent(options);
    return made;
}

// 200 small data assets of a few kilobytes.
const Content& SmallBundles() {
    static const Content content = Build("download", 200, [](int i) {
        std::string bytes(2000 + (i % 17) * 250, '\0');
        for (std::size_t b = 0; b < bytes.size(); ++b) {
            bytes[b] = static_cast<char>('a' + (b * 7 + static_cast<std::size_t>(i)) % 26);
        }
        return bytes;
    });
    return content;
}

// 24 assets of 2 MiB of noise, so that each bundle is sent about as large as it is.
const Content& LargeBundles() {
    static const Content content = Build("large-download", 24, [](int i) {
        std::string bytes(std::size_t{2} << 20, '\0');
        std::uint64_t state = 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(i + 1);
        for (char& c : bytes) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            c = static_cast<char>(state);
        }
        return bytes;
    });
    return content;
}

// Steps frames until `done`, timing each frame's own work; waits for the wire between
// frames only while a transfer is out, as a frame's vsync wait would.
template <class Done>
bool StepTimed(bench::ClientRig& client, Done done, double& slowestMs,
               const std::function<void()>& afterFrame = {}) {
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!done()) {
        const auto start = Clock::now();
        client.harness.StepFrames(1, 0.0);
        slowestMs = std::max(
            slowestMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (afterFrame) {
            afterFrame();
        }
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

// One standard download of `content` per iteration onto a fresh device; `afterFrame` runs
// after each of its frames.
void RunStandardDownloads(benchmark::State& state, const Content& content,
                          const std::function<void()>& beforeRun,
                          const std::function<void()>& afterFrame) {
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
        if (AssetBundleDownloader::Instance().GetStandardDownloadFileCount() != content.count) {
            state.SkipWithError("the list does not ask for every bundle");
            break;
        }
        if (beforeRun) {
            beforeRun();
        }
        state.ResumeTiming();

        bool complete = false;
        std::int64_t error = 0;
        const auto start = Clock::now();
        AssetBundleDownloader::Instance().DownloadStandardAssetBundle(
            [](int) {}, [&] { complete = true; }, [&](std::int64_t code) { error = code; });
        if (!StepTimed(
                client, [&] { return complete || error != 0; }, slowestMs, afterFrame) ||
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
        seconds > 0.0 ? static_cast<double>(state.iterations()) * content.count / seconds : 0.0;
}

void BM_StandardDownloadOfSmallBundles(benchmark::State& state) {
    RunStandardDownloads(state, SmallBundles(), {}, {});
}
BENCHMARK(BM_StandardDownloadOfSmallBundles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StandardDownloadOfLargeBundles(benchmark::State& state) {
    const Content& content = LargeBundles();
    std::int64_t start = 0;
    std::int64_t most = 0;
    RunStandardDownloads(
        state, content, [&] { start = bench::HeapBytesInUse(); },
        [&] { most = std::max(most, bench::HeapBytesInUse() - start); });
    state.counters["most_heap_held_mib"] = static_cast<double>(most) / (1 << 20);
    state.counters["bundles_mib"] = 2.0 * content.count;
}
BENCHMARK(BM_StandardDownloadOfLargeBundles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
