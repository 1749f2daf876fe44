// Downloaded bundles through decipher, gunzip and save, beside the openssl command line
// piped to gzip doing the same to the same bytes. The pipe's figure includes starting its
// two processes per bundle, as a shell script over the downloads would. A 16 MiB bundle is
// saved both ways the save can go, whole buffers and pieces, with the heap's peak above
// what was in use before.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/AssetBundle/AssetBundleFileSaveThread.h"
#include "Common/AssetBundle/implement/AssetBundleCryptor.h"
#include "Common/Utility/CipherSettings.h"
#include "allocation_counter.h"
#include "engine/crypto/hex.h"
#include "engine/crypto/pbkdf2.h"
#include "engine/storage/files.h"

namespace {

namespace fs = std::filesystem;
using Zavel::Common::AssetBundle::implement::AssetBundleCryptor;

constexpr int kBundles = 16;
constexpr std::size_t kBundleBytes = std::size_t{1} << 20;

struct Fixture {
    fs::path folder;
    std::vector<fs::path> sentFiles;
    std::vector<std::vector<std::uint8_t>> sent;
    std::string keyHex;
    std::string ivHex;

    ~Fixture() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

// Bundle-like bytes: runs of repeated and varying data that pack to about a third.
std::vector<std::uint8_t> BundleLikeBytes(std::size_t size, std::uint32_t state) {
    std::vector<std::uint8_t> plain(size);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        plain[i] = (i / 64) % 3 == 0 ? static_cast<std::uint8_t>(state >> 24)
                                     : static_cast<std::uint8_t>(i / 64);
    }
    return plain;
}

const Fixture& Bundles() {
    static const Fixture fixture = [] {
        Fixture made;
        made.folder =
            fs::temp_directory_path() / ("zavel-bundle-bench-" + std::to_string(getpid()));
        fs::create_directories(made.folder);
        for (int b = 0; b < kBundles; ++b) {
            const auto plain =
                BundleLikeBytes(kBundleBytes, 0x9E3779B9u * static_cast<std::uint32_t>(b + 1));
            made.sent.push_back(AssetBundleCryptor::EncryptAndCompression(plain));
            made.sentFiles.push_back(made.folder / ("sent" + std::to_string(b)));
            engine::WriteAllBytes(made.sentFiles.back(), made.sent.back());
        }
        const auto derived = engine::Pbkdf2HmacSha1(
            engine::BytesFromString(Zavel::Common::Utility::CipherSettings::BundlePassword()),
            engine::BytesFromString(Zavel::Common::Utility::CipherSettings::Salt()), 1000, 32);
        made.keyHex = engine::ToHex(engine::ByteView(derived).first(16));
        made.ivHex = engine::ToHex(engine::ByteView(derived).subspan(16));
        return made;
    }();
    return fixture;
}

void BundleSave(benchmark::State& state) {
    const Fixture& fixture = Bundles();
    const fs::path out = fixture.folder / "saved.bundle";
    for (auto _ : state) {
        for (const auto& sent : fixture.sent) {
            const auto plain = AssetBundleCryptor::DecryptAndDecompression(sent);
            if (engine::WriteAllBytesAtomic(out, plain)) {
                state.SkipWithError("cannot write");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kBundles);
    state.SetBytesProcessed(state.iterations() * kBundles *
                            static_cast<std::int64_t>(kBundleBytes));
}
BENCHMARK(BundleSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpensslPipeToGzip(benchmark::State& state) {
    const Fixture& fixture = Bundles();
    const fs::path out = fixture.folder / "piped.bundle";
    for (auto _ : state) {
        for (const fs::path& sent : fixture.sentFiles) {
            const std::string command = "openssl enc -d -aes-128-cbc -K " + fixture.keyHex +
                                        " -iv " + fixture.ivHex + " -in '" + sent.string() +
                                        "' | gzip -d > '" + out.string() + "'";
            if (std::system(command.c_str()) != 0) {
                state.SkipWithError("the openssl pipe failed");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kBundles);
    state.SetBytesProcessed(state.iterations() * kBundles *
                            static_cast<std::int64_t>(kBundleBytes));
}
BENCHMARK(OpensslPipeToGzip)->Unit(benchmark::kMillisecond)->UseRealTime();

struct LargeBundle {
    fs::path folder;
    fs::path sentFile;
    Zavel::Common::AssetBundle::implement::AssetBundleList::AssetBundleData listed;

    ~LargeBundle() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

constexpr std::size_t kLargeBundleBytes = std::size_t{16} << 20;

const LargeBundle& Large() {
    static const LargeBundle fixture = [] {
        LargeBundle made;
        made.folder =
            fs::temp_directory_path() / ("zavel-large-bundle-bench-" + std::to_string(getpid()));
        fs::create_directories(made.folder);
        const auto plain = BundleLikeBytes(kLargeBundleBytes, 0x9E3779B9u);
        const auto sent = AssetBundleCryptor::EncryptAndCompression(plain);
        made.sentFile = made.folder / "sent";
        engine::WriteAllBytes(made.sentFile, sent);
        made.listed.Path = "assetbundle/large";
        made.listed.Hash = AssetBundleCryptor::ToMD5String(plain);
        made.listed.FileSize = static_cast<std::int32_t>(plain.size());
        made.listed.DownloadSize = static_cast<std::int32_t>(sent.size());
        return made;
    }();
    return fixture;
}

// Runs `save` on a fresh copy of the download each round, as a save worker meets it: the copy
// is made untimed, and the save deletes it. Reports the heap's peak above what was in use.
template <class Save>
void TimeSaves(benchmark::State& state, const Save& save) {
    const LargeBundle& fixture = Large();
    const fs::path download = fixture.folder / "downloading";
    std::int64_t mostAbove = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(fixture.sentFile, download, fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        const std::int64_t before = bench::HeapBytesInUse();
        bench::ResetHeapPeak();
        try {
            save(download, fixture.folder / "saved.bundle", fixture.listed);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
        mostAbove = std::max(mostAbove, bench::HeapPeakBytes() - before);
    }
    state.counters["peak_heap_MiB"] = static_cast<double>(mostAbove) / (1 << 20);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kLargeBundleBytes));
}

// The save as it was: the download read back whole, deciphered and unpacked in whole buffers,
// checked and written at once.
void BM_LargeBundleSaveInWholeBuffers(benchmark::State& state) {
    TimeSaves(state, [](const fs::path& download, const fs::path& out, const auto& listed) {
        const auto sent = engine::ReadAllBytes(download);
        (void)engine::DeleteFile(download);
        const auto plain = AssetBundleCryptor::DecryptAndDecompression(*sent);
        if (plain.size() != static_cast<std::size_t>(listed.FileSize) ||
            AssetBundleCryptor::ToMD5String(plain) != listed.Hash ||
            engine::WriteAllBytesAtomic(out, plain)) {
            throw std::runtime_error("the save failed");
        }
    });
}
BENCHMARK(BM_LargeBundleSaveInWholeBuffers)->Unit(benchmark::kMillisecond)->UseRealTime();

// The save workers' own: the download through the cipher and the inflater into a temporary
// file piece by piece.
void BM_LargeBundleSaveInPieces(benchmark::State& state) {
    using Zavel::Common::AssetBundle::AssetBundleFileSaveThread;
    TimeSaves(state, [](const fs::path& download, const fs::path& out, const auto& listed) {
        AssetBundleFileSaveThread::Data item{
            out, listed, Zavel::Common::AssetBundle::implement::DownloadedBundleFile(download)};
        AssetBundleFileSaveThread::Save(item);
    });
}
BENCHMARK(BM_LargeBundleSaveInPieces)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
