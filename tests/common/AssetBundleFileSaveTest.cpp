#include "Common/AssetBundle/AssetBundleFileSaveThread.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>

#include "Common/AssetBundle/implement/AssetBundleCryptor.h"
#include "engine/storage/files.h"

namespace Zavel::Common::AssetBundle {
namespace {

namespace fs = std::filesystem;
using implement::AssetBundleCryptor;

// Bundle-like bytes, varying and repeated by turns: far larger than one piece of the save,
// packed as well as unpacked.
engine::Bytes LargeBundle() {
    engine::Bytes plain(std::size_t{1} << 20);
    std::uint32_t state = 0x9E3779B9u;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        plain[i] = (i / 64) % 3 == 0 ? static_cast<std::uint8_t>(state >> 24)
                                     : static_cast<std::uint8_t>(i / 64);
    }
    return plain;
}

std::ptrdiff_t EntriesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

// A save deciphers and unpacks the download piece by piece into a temporary file: a bundle
// larger than a piece comes out whole, and one found damaged only at its end (its last
// block, its padding, its size or digest) leaves the older copy under its name, no part of
// the new one, and no download.
TEST(AssetBundleFileSave, ALargeBundleIsSavedWholeAndAFaultAtItsEndKeepsTheOlderCopy) {
    const fs::path folder = fs::path(::testing::TempDir()) / "ab_file_save";
    fs::remove_all(folder);
    const fs::path saved = folder / "bundles" / "AB12CD34";
    fs::create_directories(saved.parent_path());
    fs::create_directories(folder / "downloading");
    const engine::Bytes older = engine::BytesFromString("the older copy");

    const engine::Bytes plain = LargeBundle();
    const engine::Bytes sent = AssetBundleCryptor::EncryptAndCompression(plain);
    ASSERT_GT(sent.size(), std::size_t{4} << 16) << "spans several pieces of the save";
    implement::AssetBundleList::AssetBundleData listed;
    listed.Path = "assetbundle/large";
    listed.Hash = AssetBundleCryptor::ToMD5String(plain);
    listed.FileSize = static_cast<std::int32_t>(plain.size());
    listed.DownloadSize = static_cast<std::int32_t>(sent.size());

    engine::Bytes lastBlock = sent;
    lastBlock.back() ^= 0x5a;
    engine::Bytes firstBlock = sent;
    firstBlock[3] ^= 0x01;
    implement::AssetBundleList::AssetBundleData longer = listed;
    ++longer.FileSize;
    implement::AssetBundleList::AssetBundleData otherDigest = listed;
    otherDigest.Hash = AssetBundleCryptor::ToMD5String(engine::BytesFromString("other"));

    const struct {
        const char* name;
        engine::Bytes download;
        implement::AssetBundleList::AssetBundleData listed;
        std::string refusal;  // empty: saved
    } cases[] = {
        {"whole", sent, listed, ""},
        {"a damaged byte in the last block", lastBlock, listed, "AES: bad padding"},
        {"a cut final block", engine::Bytes(sent.begin(), sent.end() - 5), listed,
         "AES: ciphertext length is not a positive multiple of 16"},
        {"the last block missing", engine::Bytes(sent.begin(), sent.end() - 16), listed,
         "AES: bad padding"},
        {"a damaged first block", firstBlock, listed, "gunzip: stream is corrupt"},
        {"one byte short of the list", sent, longer,
         "damaged download: " + std::to_string(plain.size()) + " bytes unpacked, the list says " +
             std::to_string(plain.size() + 1)},
        {"another digest", sent, otherDigest, "damaged download: digest " + listed.Hash},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(engine::WriteAllBytes(saved, older));
        const fs::path download = folder / "downloading" / "large.download";
        ASSERT_FALSE(engine::WriteAllBytes(download, c.download));
        AssetBundleFileSaveThread::Data item{saved, c.listed,
                                             implement::DownloadedBundleFile(download)};
        std::string refusal;
        try {
            AssetBundleFileSaveThread::Save(item);
        } catch (const std::exception& error) {
            refusal = error.what();
        }
        if (c.refusal.empty()) {
            EXPECT_EQ(refusal, "");
            EXPECT_EQ(engine::ReadAllBytes(saved), plain);
        } else {
            EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << refusal;
            EXPECT_EQ(engine::ReadAllBytes(saved), older);
        }
        // The bundle alone: no temporary beside it, and the download gone.
        EXPECT_EQ(EntriesIn(saved.parent_path()), 1);
        EXPECT_EQ(EntriesIn(folder / "downloading"), 0);
    }

    AssetBundleFileSaveThread::Data gone{saved, listed,
                                         implement::DownloadedBundleFile(folder / "missing")};
    EXPECT_THROW(AssetBundleFileSaveThread::Save(gone), std::runtime_error);
    EXPECT_EQ(engine::ReadAllBytes(saved), older);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace Zavel::Common::AssetBundle
