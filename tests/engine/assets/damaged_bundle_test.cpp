/*
 * Starts from a small valid bundle, damages it in one way per case and checks that opening it
 * gives no bundle and an error naming the bundle and the fault. Edits to the table of contents
 * that should get past its checksum go through EditTable, which renews the sum; damage meant to
 * trip a checksum is done on the raw bytes. One test opens the fixture undamaged, so the refusals
 * can be put down to the edits. The last test gives the writer bad names and expects AssetError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "asset_files.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/bundle_checksum.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/bundle_writer.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using assets_test::AsBytes;
using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kHeader = bundle_format::kHeaderSize;

// Two text entries "a.txt" ("alpha") and "b.txt" ("beta"): each table entry is 1 + 2 + 5 + 8 +
// 8 + 4 = 28 bytes, so the table ends at 24 + 56 and the data follows.
Bytes SmallBundle() {
    const std::vector<BundleEntry> entries = {{"a.txt", AssetType::Text, AsBytes("alpha")},
                                              {"b.txt", AssetType::Text, AsBytes("beta")}};
    return WriteBundle(entries);
}
constexpr std::size_t kTableSize = 56;
// Offsets within an entry follow the field sizes above: type at 0, name length at 1, name at 3
// and, after a five-byte name, the next field at 8.
constexpr std::size_t kSecondEntry = kHeader + 28;

// Writes the low byte first: 1000000000 is 0x3B9ACA00 and is stored as 00 CA 9A 3B.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Edits the table and stores its new checksum, so only the edit itself is wrong.
void EditTable(Bytes& bytes, const std::function<void(Bytes&)>& edit) {
    edit(bytes);
    // The sum covers the 56 table bytes and sits at offset 20 of the header, so changes to the
    // header's version or count need no new sum. An edit has to keep the table's size, because the
    // span is fixed.
    PutU32(bytes, 20, BundleChecksum(std::span(bytes).subspan(kHeader, kTableSize)));
}

TEST(DamagedBundleTest, IsRefusedWithWhatIsWrong) {
    struct Case {
        std::string label;
        std::function<void(Bytes&)> damage;
        std::string error;
    };
    // Flipping 0x20 turns the second name's 'b' into 'B', which would still be a legal name, so
    // the checksum is what catches it. The 27-byte text is longer than the 24-byte header, so it
    // is refused for its content and not its length. Cutting at header + 30 leaves 2 bytes of the
    // second table entry.
    const std::vector<Case> cases = {
        {"empty", [](Bytes& b) { b.clear(); }, "not an asset bundle"},
        {"text", [](Bytes& b) { b = AsBytes("just some text, long enough"); },
         "not an asset bundle"},
        {"cut in the header", [](Bytes& b) { b.resize(kHeader - 1); }, "truncated header"},
        {"cut in the table", [](Bytes& b) { b.resize(kHeader + 30); },
         "truncated table of contents"},
        {"cut in the data", [](Bytes& b) { b.pop_back(); }, "truncated data of entry 'b.txt'"},
        {"another version", [](Bytes& b) { PutU32(b, 8, 2); }, "bundle format version 2"},
        {"a damaged table", [](Bytes& b) { b[kSecondEntry + 3] ^= 0x20; },
         "damaged table of contents"},
        {"a damaged entry", [](Bytes& b) { b.back() ^= 0x01; }, "damaged entry 'b.txt'"},
        {"an impossible count", [](Bytes& b) { PutU32(b, 12, 1'000'000'000); },
         "announces 1000000000 entries"},
        {"a count short of the table", [](Bytes& b) { PutU32(b, 12, 1); },
         "bytes after its last entry"},
        {"an unknown type", [](Bytes& b) { EditTable(b, [](Bytes& t) { t[kSecondEntry] = 99; }); },
         "unknown type 99"},
        {"two names differing in case",
         [](Bytes& b) { EditTable(b, [](Bytes& t) { t[kSecondEntry + 3] = 'A'; }); },
         "two text entries are named 'A.txt'"},
        {"a control character in a name",
         [](Bytes& b) { EditTable(b, [](Bytes& t) { t[kSecondEntry + 4] = '\n'; }); },
         "control character"},
        {"data past the end",
         [](Bytes& b) { EditTable(b, [](Bytes& t) { t[kSecondEntry + 8] = 200; }); },
         "truncated data of entry 'b.txt'"},
    };
    for (const Case& c : cases) {
        // A fresh bundle per case, so damage does not add up.
        Bytes bytes = SmallBundle();
        c.damage(bytes);
        auto request = AssetBundle::OpenBytesAsync(std::move(bytes), c.label);
        EXPECT_FALSE(request->Bundle()) << c.label;
        EXPECT_THAT(request->Error(), HasSubstr("asset bundle '" + c.label + "': ")) << c.label;
        EXPECT_THAT(request->Error(), HasSubstr(c.error)) << c.label;
    }
}

TEST(DamagedBundleTest, TheUndamagedFixtureOpens) {
    auto request = AssetBundle::OpenBytesAsync(SmallBundle());
    ASSERT_TRUE(request->Bundle()) << request->Error();
    EXPECT_THAT(request->Bundle()->AssetNames(), ::testing::ElementsAre("a.txt", "b.txt"));
}

TEST(DamagedBundleTest, AMissingFileIsRefused) {
    storage_test::TempFolder folder;
    auto request = AssetBundle::OpenFileAsync(folder / "nothing.bundle");
    EXPECT_FALSE(request->Bundle());
    EXPECT_THAT(request->Error(), HasSubstr("nothing.bundle"));
    EXPECT_THAT(request->Error(), HasSubstr("missing or unreadable"));
}

TEST(BundleWriterTest, RefusesNamesTheReaderWouldRefuse) {
    struct Case {
        std::vector<BundleEntry> entries;
        std::string error;
    };
    // 70000 is more than the 65535 that a two-byte name length can hold. The last pair differs in
    // letter case alone, which counts as the same name within one asset type.
    const std::vector<Case> cases = {
        {{{"", AssetType::Text, {}}}, "an empty name"},
        {{{"a\tb", AssetType::Text, {}}}, "control character"},
        {{{std::string(70000, 'x'), AssetType::Text, {}}}, "a name of 70000 bytes"},
        {{{"Same.png", AssetType::Texture, {}}, {"same.PNG", AssetType::Texture, {}}},
         "two texture entries"},
    };
    for (const Case& c : cases) {
        try {
            // Returning at all is the failure here; an exception other than AssetError escapes the
            // catch and fails the test too.
            WriteBundle(c.entries);
            ADD_FAILURE() << "accepted: " << c.error;
        } catch (const AssetError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.error));
        }
    }
    // One name may serve several kinds: a picture is a texture and a sprite.
    const std::vector<BundleEntry> shared = {{"Same.png", AssetType::Texture, {}},
                                             {"Same.png", AssetType::Sprite, {}}};
    EXPECT_NO_THROW(WriteBundle(shared));
}

}  // namespace
}  // namespace engine
