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
#include <thread>
#include <utility>
#include <vector>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/AssetBundle/implement/AssetBundleList.h"
#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/AssetBundle/implement/AssetBundlePathUtility.h"
#include "Common/AssetBundle/implement/LocalBundleCheck.h"
#include "Common/Error/ServerLog.h"
#include "Common/Network/Http/CdnDownloader.h"
#include "allocation_counter.h"
#include "bench_bundle_catalogue.h"
#include "engine/crypto/gzip.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"
#include "loopback_game.h"
#include "tools/contentbuild/content_build.h"

namespace {

namespace fs = std::filesystem;
using Zavel::Common::AssetBundle::AssetBundleDownloader;
using Zavel::Common::AssetBundle::AssetBundleLoader;
using Zavel::Common::AssetBundle::implement::AssetBundleList;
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

// An empty data folder and no saved list stamps, as on a device that never ran the game.
void StartAsAFreshDevice(const fs::path& data) {
    fs::remove_all(data);
    fs::create_directories(data);
    engine::AppPaths::SetDataDirectory(data);
    bench::SavePrefs::DeleteAll();
    AssetBundleLoader::UnloadCache();
    AssetBundleListManager::Reload();
    AssetBundleDownloader::Instance().Reset();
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
        StartAsAFreshDevice(data);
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

// Beside the large bundles, `count` saved bundles of a full game's catalogue in the local list
// file, each with its file: empty, and listed by a hash that is no digest, so that their check
// reads no bytes and takes no room on disk.
void SaveCatalogueBundles(int count) {
    AssetBundleList local = AssetBundleListManager::GetAssetBundleList();
    for (int i = 0; i < count; ++i) {
        AssetBundleList::AssetBundleData data = bench::CatalogueEntry(i, count);
        data.Hash.resize(16);
        data.FileSize = 0;
        const fs::path file = Zavel::Common::AssetBundle::implement::AssetBundlePathUtility::
            MakeAssetBundleLocalStragePath(data);
        fs::create_directories(file.parent_path());
        engine::WriteAllText(file, "");
        local.SetAssetBundle(data);
    }
    AssetBundleListManager::WriteLocalAssetBundleList(local);
}

// The first list fetch of a run on a device that holds the large bundles, with the list they
// came with and `state.range(0)` more: the list file is read and every saved bundle is read
// and hashed whole before the fetch answers. `fetch` makes one such fetch and times its frames
// into `slowestMs`; false when it did not answer.
void RunFirstListFetches(
    benchmark::State& state,
    const std::function<bool(bench::ClientRig&, const std::string&, double&)>& fetch) {
    const Content& content = LargeBundles();
    localserver::ServerOptions options = bench::OnBenchKeys();
    options.contentFolder = content.served;
    localserver::Server server(std::move(options));
    bench::ClientRig client(server.WriteClientSettings());
    Zavel::Common::Error::ServerLog::SetSender([](const auto&) {});
    StartAsAFreshDevice(bench::Folder().Root() / "checked-data");
    AssetBundleDownloader& downloader = AssetBundleDownloader::Instance();
    bool ready = false;
    double slowestMs = 0.0;
    downloader.DownloadAssetBundleList(
        kListVersion, content.built.listHash, [&] { ready = true; }, [](std::int64_t) {});
    const bool listed = StepTimed(
        client, [&] { return ready; }, slowestMs);
    ready = false;
    downloader.DownloadStandardAssetBundle([](int) {}, [&] { ready = true; }, [](std::int64_t) {});
    if (!listed || !StepTimed(
                       client, [&] { return ready; }, slowestMs)) {
        state.SkipWithError("the bundles did not come");
    }
    SaveCatalogueBundles(static_cast<int>(state.range(0)));
    slowestMs = 0.0;
    for (auto _ : state) {
        // As a new run: nothing read the local list yet.
        AssetBundleListManager::Reload();
        downloader.Reset();
        if (!fetch(client, content.built.listHash, slowestMs)) {
            state.SkipWithError("the saved list was not taken as it stands");
            break;
        }
    }
    downloader.Reset();
    Zavel::Common::Error::ServerLog::SetSender(nullptr);
    state.counters["slowest_frame_ms"] = slowestMs;
    state.counters["saved_mib"] = 2.0 * content.count;
    state.counters["saved_bundles"] = static_cast<double>(content.count + state.range(0));
}

// As it was: the check inside the call, on the main thread, so the whole check is one frame.
void BM_FirstListFetchCheckingOnTheMainThread(benchmark::State& state) {
    RunFirstListFetches(state, [](bench::ClientRig&, const std::string& hash, double& slowestMs) {
        const auto start = Clock::now();
        Zavel::Common::AssetBundle::implement::DropDamagedLocalBundles(
            Zavel::Common::AssetBundle::implement::FindDamagedBundles(
                Zavel::Common::AssetBundle::implement::SavedLocalBundles(
                    AssetBundleListManager::GetAssetBundleList())));
        const bool taken = hash == AssetBundleListManager::LocalAssetBundleListHash();
        slowestMs = std::max(
            slowestMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        return taken;
    });
}
BENCHMARK(BM_FirstListFetchCheckingOnTheMainThread)
    ->Arg(0)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// As built: the files are read on a worker while the frames step; the call, each frame and the
// one that takes the result and answers.
void BM_FirstListFetchChecksTheSavedBundles(benchmark::State& state) {
    RunFirstListFetches(
        state, [](bench::ClientRig& client, const std::string& hash, double& slowestMs) {
            bool answered = false;
            const auto start = Clock::now();
            AssetBundleDownloader::Instance().DownloadAssetBundleList(
                kListVersion, hash, [&] { answered = true; }, [](std::int64_t) {});
            slowestMs = std::max(
                slowestMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            return StepTimed(
                client,
                [&] {
                    if (!answered) {
                        // A frame's vsync wait, as the check runs beside the frames.
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    }
                    return answered;
                },
                slowestMs);
        });
}
BENCHMARK(BM_FirstListFetchChecksTheSavedBundles)
    ->Arg(0)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A catalogue of `count` bundles, as a content server of a full game lists them: one in five
// of the "Add" group, most with a dependency or two. Served packed under `hash`.
struct Catalogue {
    localserver::ServerOptions Options() const {
        localserver::ServerOptions options = bench::OnBenchKeys();
        options.contentFolder = served;
        return options;
    }
    fs::path served;
    std::string hash;
    int count = 0;
};

const Catalogue& LargeCatalogue() {
    static const Catalogue catalogue = [] {
        Catalogue made;
        made.count = 20000;
        made.hash = "benchcatalogue";
        made.served = bench::Folder().Root() / "catalogue-content";
        AssetBundleList list;
        for (int i = 0; i < made.count; ++i) {
            list.SetAssetBundle(bench::CatalogueEntry(i, made.count));
        }
        const fs::path file =
            made.served / "real/AssetBundle/Android" / ("AssetBundleList_" + made.hash + ".gz");
        fs::create_directories(file.parent_path());
        engine::WriteAllBytes(file, engine::Gzip(engine::BytesFromString(list.ToJson())));
        return made;
    }();
    return catalogue;
}

// The fetch as it was before the worker: the answer held whole, then unpacked, parsed, written
// and compared in the transfer's callback on the main thread. With `copyingGroups`, the
// difference's groups are copied back in at every bundle, as they were; without, it is
// today's difference, so that what the worker saves shows apart from what the grouping saves.
void FetchOnTheMainThread(const Catalogue& catalogue, bool copyingGroups,
                          const std::function<void()>& done) {
    Zavel::Common::Network::Http::CdnDownloader::DownloadBinaryData(
        Zavel::Common::AssetBundle::implement::AssetBundlePathUtility::MakeAssetBundleListCdnPath(
            catalogue.hash),
        [&catalogue, copyingGroups, done](const engine::Bytes& bytes) {
            const engine::Bytes text = engine::Gunzip(bytes, AssetBundleDownloader::MaxListBytes);
            int refused = 0;
            const AssetBundleList list =
                AssetBundleList::Parse(engine::StringFromBytes(text), refused);
            AssetBundleListManager::WriteNewAssetBundleList(list);
            AssetBundleListManager::SaveNewAssetBundleList(kListVersion, catalogue.hash,
                                                           AssetBundleList(list));
            if (!copyingGroups) {
                benchmark::DoNotOptimize(AssetBundleListManager::MakeDifferenceData());
                done();
                return;
            }
            AssetBundleList::DifferenceData difference;
            for (const auto& [key, fresh] : list.AssetBundleMap()) {
                if (!AssetBundleListManager::GetAssetBundleList().AssetBundleMap().Contains(key)) {
                    std::vector<AssetBundleList::AssetBundleData> group;
                    if (const auto* found =
                            difference.NewAssetBundleListMap.Find(fresh.DownloadType)) {
                        group = *found;
                    }
                    group.push_back(fresh);
                    difference.NewAssetBundleListMap.Set(fresh.DownloadType, std::move(group));
                }
            }
            benchmark::DoNotOptimize(difference);
            done();
        },
        [](std::int64_t) {});
}

// One fetch of the large catalogue per iteration onto a fresh device: the slowest frame while
// it comes (a frame must stay below 16.7 ms for the title's loading screen to move) and the
// whole fetch's time.
void RunCatalogueFetches(benchmark::State& state, bool onWorker, bool copyingGroups = false) {
    const Catalogue& catalogue = LargeCatalogue();
    localserver::Server server(catalogue.Options());
    bench::ClientRig client(server.WriteClientSettings());
    const fs::path data = bench::Folder().Root() / "catalogue-data";
    Zavel::Common::Error::ServerLog::SetSender([](const auto&) {});
    double slowestMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        StartAsAFreshDevice(data);
        // Read before the clock runs, as the title has read it long before the fetch.
        (void)AssetBundleListManager::GetAssetBundleList();
        state.ResumeTiming();

        bool done = false;
        std::int64_t error = 0;
        if (onWorker) {
            AssetBundleDownloader::Instance().DownloadAssetBundleList(
                kListVersion, catalogue.hash, [&] { done = true; },
                [&](std::int64_t code) { error = code; });
        } else {
            FetchOnTheMainThread(catalogue, copyingGroups, [&] { done = true; });
        }
        if (!StepTimed(
                client, [&] { return done || error != 0; }, slowestMs) ||
            error != 0) {
            state.SkipWithError("the list did not come");
            break;
        }
        if (onWorker &&
            AssetBundleDownloader::Instance().GetAllDownloadFileCount() != catalogue.count) {
            state.SkipWithError("the list does not ask for every bundle");
            break;
        }
    }
    AssetBundleDownloader::Instance().Reset();
    Zavel::Common::Error::ServerLog::SetSender(nullptr);
    state.counters["slowest_frame_ms"] = slowestMs;
    state.counters["bundles"] = catalogue.count;
}

// The old fetch whole: about half a minute in one frame for this catalogue, so one round.
void BM_CatalogueFetchOnTheMainThreadCopyingGroups(benchmark::State& state) {
    RunCatalogueFetches(state, false, true);
}
BENCHMARK(BM_CatalogueFetchOnTheMainThreadCopyingGroups)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_CatalogueFetchOnTheMainThread(benchmark::State& state) {
    RunCatalogueFetches(state, false);
}
BENCHMARK(BM_CatalogueFetchOnTheMainThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CatalogueFetchOnAWorker(benchmark::State& state) {
    RunCatalogueFetches(state, true);
}
BENCHMARK(BM_CatalogueFetchOnAWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
