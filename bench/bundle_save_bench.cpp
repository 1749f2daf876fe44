// Downloaded bundles through decipher, gunzip and save, beside the openssl command line
// piped to gzip doing the same to the same bytes. The pipe's figure includes starting its
// two processes per bundle, as a shell script over the downloads would.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/AssetBundle/implement/AssetBundleCryptor.h"
#include "Common/Utility/CipherSettings.h"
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
const Fixture& Bundles() {
    static const Fixture fixture = [] {
        Fixture made;
        made.folder =
            fs::temp_directory_path() / ("zavel-bundle-bench-" + std::to_string(getpid()));
        fs::create_directories(made.folder);
        for (int b = 0; b < kBundles; ++b) {
            std::vector<std::uint8_t> plain(kBundleBytes);
            std::uint32_t state = 0x9E3779B9u * static_cast<std::uint32_t>(b + 1);
            for (std::size_t i = 0; i < plain.size(); ++i) {
                state = state * 1664525u + 1013904223u;
                plain[i] = (i / 64) % 3 == 0 ? static_cast<std::uint8_t>(state >> 24)
                                             : static_cast<std::uint8_t>(i / 64);
            }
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

}  // namespace
