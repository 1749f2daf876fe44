// The local bundle list of a full game (20,000 bundles) at the end of a download run: taking
// out the outdated or damaged entries, one at a time as before or in one batch, and saving the
// list file (serialised whole, written and synced) with the record, in one frame on the main
// thread as before or on a worker while the frames go on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Common/AssetBundle/LocalAssetBundleListWrite.h"
#include "Common/AssetBundle/implement/AssetBundleList.h"
#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "bench_bundle_catalogue.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/harness.h"
#include "loopback_game.h"

namespace {

using Zavel::Common::AssetBundle::implement::AssetBundleList;
using Zavel::Common::AssetBundle::implement::AssetBundleListManager;

constexpr int kListedBundles = 20000;

const std::vector<AssetBundleList::AssetBundleData>& ListedBundles() {
    static const std::vector<AssetBundleList::AssetBundleData> bundles = [] {
        std::vector<AssetBundleList::AssetBundleData> made;
        for (int i = 0; i < kListedBundles; ++i) {
            made.push_back(bench::CatalogueEntry(i, kListedBundles));
        }
        return made;
    }();
    return bundles;
}

const AssetBundleList& FullList() {
    static const AssetBundleList list = [] {
        AssetBundleList made;
        for (const auto& data : ListedBundles()) {
            made.SetAssetBundle(data);
        }
        return made;
    }();
    return list;
}

// `count` paths spread over the list, as outdated bundles of a new version lie.
std::vector<std::string> SpreadPaths(int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        paths.push_back(bench::CataloguePath(
            static_cast<int>(static_cast<long long>(i) * kListedBundles / count)));
    }
    return paths;
}

// The removal as it was: the whole map built anew, entry by entry, for each path.
void RemoveRebuildingPerPath(AssetBundleList& list, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (!list.AssetBundleMap().Contains(path)) {
            continue;
        }
        AssetBundleList kept;
        for (const auto& [key, data] : list.AssetBundleMap()) {
            if (key != path) {
                kept.SetAssetBundle(data);
            }
        }
        list = std::move(kept);
    }
}

template <class Remove>
void RunRemovals(benchmark::State& state, Remove remove) {
    const std::vector<std::string> paths = SpreadPaths(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        AssetBundleList list = FullList();
        state.ResumeTiming();
        remove(list, paths);
        if (list.AssetBundleMap().size() != kListedBundles - paths.size()) {
            state.SkipWithError("the removal left the wrong entries");
            break;
        }
    }
    state.counters["listed"] = kListedBundles;
    state.counters["removed"] = static_cast<double>(paths.size());
}

void BM_LocalListRemovalsOneByOne(benchmark::State& state) {
    RunRemovals(state, RemoveRebuildingPerPath);
}
BENCHMARK(BM_LocalListRemovalsOneByOne)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LocalListRemovalsInABatch(benchmark::State& state) {
    RunRemovals(state, [](AssetBundleList& list, const std::vector<std::string>& paths) {
        list.RemoveAssetBundles(paths);
    });
}
BENCHMARK(BM_LocalListRemovalsInABatch)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

// A device that holds every listed bundle, with the list they came with as the new list, so
// the save also compares the two lists as a finished run's does.
void HoldEveryListedBundle() {
    const std::filesystem::path data = bench::Folder().Root() / "list-save-data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::AppPaths::SetDataDirectory(data);
    engine::StoredSettings::SetSharedPath(bench::Folder().Root() / "prefs");
    bench::SavePrefs::DeleteAll();
    AssetBundleListManager::Reload();
    for (const auto& bundle : ListedBundles()) {
        AssetBundleListManager::UpdateLocalAssetBundle(bundle);
    }
    AssetBundleListManager::SaveNewAssetBundleList(1, "benchlist", FullList());
}

// The save at the end of a run as it was: the list written, synced and compared, and the record
// stored, in one frame on the main thread.
void BM_LocalListSaveOnTheMainThread(benchmark::State& state) {
    HoldEveryListedBundle();
    for (auto _ : state) {
        const AssetBundleList& local = AssetBundleListManager::GetAssetBundleList();
        AssetBundleListManager::WriteLocalAssetBundleList(local);
        AssetBundleListManager::AdvanceLocalAssetBundleListVersion(local);
    }
    state.counters["listed"] = kListedBundles;
}
BENCHMARK(BM_LocalListSaveOnTheMainThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame's main-thread time, by the wall (which a loaded machine stretches) and by the thread's
// own CPU.
class FrameClock {
public:
    FrameClock() : wall(std::chrono::steady_clock::now()), cpu(ThreadCpuMs()) {}
    void Into(double& slowestWallMs, double& slowestCpuMs) const {
        slowestWallMs = std::max(slowestWallMs, std::chrono::duration<double, std::milli>(
                                                    std::chrono::steady_clock::now() - wall)
                                                    .count());
        slowestCpuMs = std::max(slowestCpuMs, ThreadCpuMs() - cpu);
    }

private:
    static double ThreadCpuMs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }
    std::chrono::steady_clock::time_point wall;
    double cpu;
};

// The end of a run as the completion makes it now, with `range(0)` outdated entries taken out
// first: the frames step while the worker writes a copy; the slowest of them (the removal and
// the copy taken and handed over, or the comparison once it is written and the copy's end) and
// the whole save.
void BM_LocalListSaveOnAWorker(benchmark::State& state) {
    HoldEveryListedBundle();
    const std::vector<std::string> outdated = SpreadPaths(static_cast<int>(state.range(0)));
    engine::testing::Harness harness;
    double slowestWallMs = 0.0;
    double slowestCpuMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const std::string& path : outdated) {
            AssetBundleListManager::UpdateLocalAssetBundle(*FullList().AssetBundleMap().Find(path));
        }
        state.ResumeTiming();
        bool written = false;
        std::string fault;
        const FrameClock first;
        Zavel::Common::AssetBundle::WriteLocalAssetBundleListOnAWorker(
            AssetBundleListManager::RemoveLocalAssetBundles(outdated), outdated,
            [&](const AssetBundleList& list, const std::string& why) {
                fault = why;
                AssetBundleListManager::AdvanceLocalAssetBundleListVersion(list);
                written = true;
            });
        first.Into(slowestWallMs, slowestCpuMs);
        while (!written) {
            const FrameClock frame;
            harness.StepFrames(1, 0.0);
            frame.Into(slowestWallMs, slowestCpuMs);
            if (!written) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // The frame that ends the writer's object.
        const FrameClock last;
        harness.StepFrames(1, 0.0);
        last.Into(slowestWallMs, slowestCpuMs);
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
    }
    state.counters["slowest_frame_ms"] = slowestWallMs;
    state.counters["slowest_frame_cpu_ms"] = slowestCpuMs;
    state.counters["listed"] = kListedBundles;
}
BENCHMARK(BM_LocalListSaveOnAWorker)
    ->Arg(0)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Its parts: the text alone, and the comparison with the new list.
void BM_LocalListSerialise(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(FullList().ToJson());
    }
}
BENCHMARK(BM_LocalListSerialise)->Unit(benchmark::kMillisecond);

void BM_LocalListCompareWithTheNew(benchmark::State& state) {
    const AssetBundleList other = FullList();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FullList().IsEqual(other));
    }
}
BENCHMARK(BM_LocalListCompareWithTheNew)->Unit(benchmark::kMillisecond);

}  // namespace
