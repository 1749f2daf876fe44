// The save workers' queues and hand-over under ThreadSanitizer, with the work a save does:
// decipher, gunzip and an atomic file write on each worker.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Common/AssetBundle/implement/BundleSaveQueue.h"
#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/gzip.h"
#include "engine/storage/files.h"

namespace Zavel::Common::AssetBundle::implement {
namespace {

namespace fs = std::filesystem;

struct Item {
    fs::path path;
    engine::Bytes data;
    int id = 0;
};

// AES-128 takes a 16-byte key and CBC a 16-byte IV, so both lengths are fixed by the cipher.
const engine::Bytes kKey(16, 0x11);
const engine::Bytes kIv(16, 0x22);

void Save(Item& item) {
    // Replaces the ciphertext with the plain bytes in place, so the item a worker hands back
    // carries the data that was written.
    item.data = engine::Gunzip(engine::Aes128CbcDecrypt(item.data, kKey, kIv), 1 << 20);
    // The write returns an error code that is true on failure, hence the throw inside a plain
    // `if`. What Save throws is expected back as the item's `failure` text.
    if (engine::WriteAllBytesAtomic(item.path, item.data)) {
        throw std::runtime_error("cannot write " + item.path.string());
    }
}

TEST(SaveWorkersUnderTsan, EveryItemHandedOverBeforeFinishIsSavedOnce) {
    const fs::path folder = fs::path(::testing::TempDir()) / "zavel_tsan_save";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::set<int> recorded;
    int failures = 0;
    {
        BundleSaveQueue<Item> workers(2, &Save);
        for (int i = 0; i < 60; ++i) {
            // Size and fill byte both depend on the id, so each file can be told from the others:
            // item 59 has 2059 bytes.
            const engine::Bytes plain(2000 + i, static_cast<std::uint8_t>(i));
            Item item{folder / (std::to_string(i) + ".bundle"),
                      engine::Aes128CbcEncrypt(engine::Gzip(plain), kKey, kIv), i};
            if (i == 30) {
                item.data = engine::Bytes(32, 0);  // bad padding: fails alone
            }
            workers.Push(std::move(item));
            // The main thread polls as it does each frame while items come in.
            while (auto done = workers.TakeDone()) {
                done->failure.empty() ? void(recorded.insert(done->item.id)) : void(++failures);
            }
            (void)workers.QueueCount();
        }
        workers.Finish();
        while (workers.AnyWorkerAlive()) {
            if (auto done = workers.TakeDone()) {
                done->failure.empty() ? void(recorded.insert(done->item.id)) : void(++failures);
            }
        }
        workers.Join();
        // A worker can put down its last result after the loop's final TakeDone and then end, so
        // results may remain once no worker is alive. Draining again after Join catches them.
        while (auto done = workers.TakeDone()) {
            done->failure.empty() ? void(recorded.insert(done->item.id)) : void(++failures);
        }
    }
    EXPECT_EQ(recorded.size(), 59u);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(recorded.contains(30));
    // Save throws before it reaches the write, so the bad item leaves no file behind.
    EXPECT_FALSE(fs::exists(folder / "30.bundle"));
    EXPECT_EQ(fs::file_size(folder / "59.bundle"), 2059u);
    fs::remove_all(folder);
}

// Leaves out Finish, Join and TakeDone on purpose: the destructor alone has to end the workers
// while items may still be queued. The empty job never looks at the path or data, so both can stay
// empty.
TEST(SaveWorkersUnderTsan, DestroyingMidRunJoinsTheWorkers) {
    BundleSaveQueue<Item> workers(2, [](Item&) {});
    for (int i = 0; i < 100; ++i) {
        workers.Push(Item{{}, {}, i});
    }
}

}  // namespace
}  // namespace Zavel::Common::AssetBundle::implement
