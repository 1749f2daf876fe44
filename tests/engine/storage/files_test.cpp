/*
 * Runs the file helpers against a real temporary folder: making folders, whole and piecewise
 * reading, plain and atomic writing, deleting and free space. Results follow two conventions:
 * calls such as WriteAllText return a std::error_code, so EXPECT_FALSE means success, while reads
 * give an optional, or a bool from ReadInPieces, where false means failure. An atomic write goes
 * through a temporary beside its target, so several tests list the folder's names to see that none
 * is left.
 */
#include "engine/storage/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "tests/support/file_mode.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using storage_test::TempFolder;

using Zavel::TestSupport::ModeOf;

// Sorted because directory_iterator gives entries in no set order. Links and subfolders are listed
// by name without being entered; a missing folder throws.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class FilesTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(FilesTest, CreateDirectoriesMakesEveryLevelWithTheMode) {
    fs::path deep = folder / "a" / "b" / "c";
    EXPECT_FALSE(CreateDirectories(deep, fs::perms::owner_all));
    EXPECT_TRUE(fs::is_directory(deep));
    // The mode must hold for the levels made on the way, not just for the last one.
    for (const fs::path& level : {folder / "a", folder / "a" / "b", deep}) {
        EXPECT_EQ(ModeOf(level), 0700u) << level;
    }
}

TEST_F(FilesTest, CreateDirectoriesAcceptsWhatExists) {
    // The trailing separator gives an empty last component, and x/../y needs x, made by the case
    // before it. The second call on a path meets a folder that is already there.
    const std::vector<fs::path> cases = {folder.Path(), folder / "x" / "",
                                         folder / "x" / ".." / "y", "/"};
    for (const fs::path& path : cases) {
        EXPECT_FALSE(CreateDirectories(path)) << path;
        EXPECT_FALSE(CreateDirectories(path)) << path;
    }
    EXPECT_TRUE(fs::is_directory(folder / "x"));
    EXPECT_TRUE(fs::is_directory(folder / "y"));
}

TEST_F(FilesTest, CreateDirectoriesLeavesExistingModesAlone) {
    fs::create_directory(folder / "open");
    // Set explicitly, since the mode from create_directory depends on the umask. It differs from
    // the 0700 asked for below, so a changed mode would show.
    fs::permissions(folder / "open", fs::perms(0755));
    EXPECT_FALSE(CreateDirectories(folder / "open" / "inner", fs::perms::owner_all));
    EXPECT_EQ(ModeOf(folder / "open"), 0755u);
}

TEST_F(FilesTest, CreateDirectoriesFailsWithoutThrowing) {
    ASSERT_FALSE(WriteAllText(folder / "file", "x"));
    EXPECT_EQ(CreateDirectories(folder / "file"), std::errc::file_exists);
    EXPECT_EQ(CreateDirectories(folder / "file" / "below"), std::errc::not_a_directory);
    EXPECT_EQ(CreateDirectories(""), std::errc::invalid_argument);
}

TEST_F(FilesTest, ExistsTable) {
    ASSERT_FALSE(WriteAllText(folder / "file", ""));
    fs::create_directory(folder / "dir");
    fs::create_symlink(folder / "nowhere", folder / "dangling");
    fs::create_symlink(folder / "file", folder / "link");
    struct Case {
        fs::path path;
        bool exists;
    };
    // Links are followed: link exists through its target, while dangling is an entry that leads
    // nowhere. A path below a regular file is just absent.
    for (const Case& c : std::vector<Case>{{folder / "file", true},
                                           {folder / "dir", true},
                                           {folder / "link", true},
                                           {folder / "missing", false},
                                           {folder / "dangling", false},
                                           {folder / "file" / "below", false}}) {
        EXPECT_EQ(Exists(c.path), c.exists) << c.path;
    }
}

TEST_F(FilesTest, BytesRoundTripWhateverTheirSize) {
    // Sizes lie on both sides of 65536, and 0 must read back as an empty vector, not as the
    // missing value a failed read gives.
    for (std::size_t size : {0u, 1u, 65535u, 65536u, 65537u, 300000u}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> data(size);
        for (std::size_t i = 0; i < size; ++i) {
            data[i] = static_cast<std::uint8_t>(i * 31 + 7);
        }
        ASSERT_FALSE(WriteAllBytes(folder / "blob", data));
        EXPECT_EQ(ReadAllBytes(folder / "blob"), data);
        ASSERT_FALSE(WriteAllBytesAtomic(folder / "atomic", data));
        EXPECT_EQ(ReadAllBytes(folder / "atomic"), data);
    }
}

TEST_F(FilesTest, TextKeepsNulAndMultibyteCharacters) {
    // The length is given because a string made from the bare literal would stop at the NUL. In
    // UTF-8 it counts 3 + 1 + 3 + 1 = 8 bytes.
    const std::string text = std::string("前\0後\n", 8);
    ASSERT_FALSE(WriteAllText(folder / "text", text));
    EXPECT_EQ(ReadAllText(folder / "text"), text);
}

TEST_F(FilesTest, ReadingWhatIsNotAFileGivesNothing) {
    fs::create_directory(folder / "dir");
    for (const fs::path& path : {folder / "missing", folder / "dir", folder / "missing" / "x"}) {
        EXPECT_FALSE(ReadAllBytes(path)) << path;
        EXPECT_FALSE(ReadAllText(path)) << path;
    }
}

TEST_F(FilesTest, WriteAllBytesTruncatesAndKeepsAnExistingMode) {
    // 24 bytes, then 5: without truncation 19 old bytes would follow the new text. The 0640 set in
    // between is not the default 0600, so a file made anew would show.
    ASSERT_FALSE(WriteAllText(folder / "f", "a much longer first text"));
    ASSERT_EQ(::chmod((folder / "f").c_str(), 0640), 0);
    ASSERT_FALSE(WriteAllText(folder / "f", "short"));
    EXPECT_EQ(ReadAllText(folder / "f"), "short");
    EXPECT_EQ(ModeOf(folder / "f"), 0640u);
}

TEST_F(FilesTest, NewFilesAreOwnerOnlyByDefault) {
    ASSERT_FALSE(WriteAllText(folder / "plain", "x"));
    ASSERT_FALSE(WriteAllBytesAtomic(folder / "atomic", {}));
    EXPECT_EQ(ModeOf(folder / "plain"), 0600u);
    EXPECT_EQ(ModeOf(folder / "atomic"), 0600u);
}

TEST_F(FilesTest, AtomicWriteGivesTheRequestedModeEvenOverAnOpenFile) {
    ASSERT_FALSE(WriteAllText(folder / "f", "old", fs::perms(0666)));
    ASSERT_EQ(::chmod((folder / "f").c_str(), 0666), 0);
    std::vector<std::uint8_t> data = {1, 2, 3};
    // Unlike WriteAllText over an existing file, the atomic write does not keep the old mode: 0666
    // gives way to the 0640 requested.
    ASSERT_FALSE(WriteAllBytesAtomic(folder / "f", data, fs::perms(0640)));
    EXPECT_EQ(ModeOf(folder / "f"), 0640u);
    EXPECT_EQ(ReadAllBytes(folder / "f"), data);
}

TEST_F(FilesTest, FailedWritesReportAndLeaveNoTemporary) {
    fs::create_directories(folder / "dir" / "inside");
    // One target has no parent folder, the other is a folder with something in it. Listing the
    // outer folder afterwards shows both that no temporary stayed and that missing was not made.
    const std::vector<fs::path> cases = {folder / "missing" / "f", folder / "dir"};
    std::vector<std::uint8_t> data = {1};
    for (const fs::path& path : cases) {
        EXPECT_TRUE(WriteAllBytes(path, data)) << path;
        EXPECT_TRUE(WriteAllBytesAtomic(path, data)) << path;
    }
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"dir"});
    EXPECT_EQ(NamesIn(folder / "dir"), std::vector<std::string>{"inside"});
}

// A file written piece by piece appears only at Commit; one dropped before leaves the older
// file and no temporary behind.
TEST_F(FilesTest, AtomicWriterShowsItsFileOnlyOnceCommitted) {
    ASSERT_FALSE(WriteAllText(folder / "f", "older"));
    const std::vector<std::uint8_t> piece(70000, 0x5a);
    {
        // The scope ends without Commit, so destroying the writer has to remove the temporary, the
        // second of the two names counted below.
        AtomicFileWriter writer;
        ASSERT_FALSE(writer.Open(folder / "f"));
        ASSERT_FALSE(writer.Write(piece));
        ASSERT_FALSE(writer.Write(piece));
        EXPECT_EQ(ReadAllText(folder / "f"), "older");
        EXPECT_EQ(NamesIn(folder.Path()).size(), 2u);
    }
    EXPECT_EQ(ReadAllText(folder / "f"), "older");
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"f"});

    AtomicFileWriter writer;
    ASSERT_FALSE(writer.Open(folder / "f"));
    ASSERT_FALSE(writer.Write(piece));
    // An empty piece is accepted and adds nothing: the file ends at 2 x 70000 = 140000 bytes.
    ASSERT_FALSE(writer.Write({}));
    ASSERT_FALSE(writer.Write(piece));
    ASSERT_FALSE(writer.Commit());
    std::vector<std::uint8_t> both = piece;
    both.insert(both.end(), piece.begin(), piece.end());
    EXPECT_EQ(ReadAllBytes(folder / "f"), both);
    EXPECT_EQ(ModeOf(folder / "f"), 0600u);
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"f"});
    EXPECT_TRUE(writer.Write(piece)) << "a committed writer takes no more";
    EXPECT_TRUE(AtomicFileWriter().Open(folder / "missing" / "f"));
}

// Any file is read in pieces of at most 64 KiB that add up to it; what is not a file fails.
TEST_F(FilesTest, ReadInPiecesGivesTheWholeFileInBoundedPieces) {
    for (std::size_t size : {0u, 1u, 65536u, 65537u, 300000u}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> data(size);
        for (std::size_t i = 0; i < size; ++i) {
            data[i] = static_cast<std::uint8_t>(i * 31 + 7);
        }
        ASSERT_FALSE(WriteAllBytes(folder / "blob", data));
        std::vector<std::uint8_t> read;
        std::size_t largest = 0;
        // True is success here, unlike the error codes above. The span is a view, so its bytes are
        // copied within the callback. 300000 bytes take at least five pieces, as four hold 262144.
        EXPECT_TRUE(ReadInPieces(folder / "blob", [&](std::span<const std::uint8_t> piece) {
            read.insert(read.end(), piece.begin(), piece.end());
            largest = std::max(largest, piece.size());
        }));
        EXPECT_EQ(read, data);
        EXPECT_LE(largest, 65536u);
    }
    fs::create_directory(folder / "dir");
    for (const fs::path& path : {folder / "missing", folder / "dir"}) {
        EXPECT_FALSE(ReadInPieces(path, [](std::span<const std::uint8_t>) {})) << path;
    }
}

TEST_F(FilesTest, AtomicWriteLeftoversAreMatchedExactly) {
    const std::vector<std::string> leftovers = {"data.tmp-Ab12Cd", "data.tmp-000000"};
    // A leftover is the target's name, .tmp- and exactly six characters. These miss by having
    // none, five or seven, another name in front, or no dash.
    const std::vector<std::string> others = {"data",
                                             "data.tmp-",
                                             "data.tmp-12345",
                                             "data.tmp-1234567",
                                             "other.tmp-Ab12Cd",
                                             "xdata.tmp-Ab12Cd",
                                             "data.tmp"};
    for (const std::string& name : leftovers) {
        ASSERT_FALSE(WriteAllText(folder / name, "partial"));
    }
    for (const std::string& name : others) {
        ASSERT_FALSE(WriteAllText(folder / name, "keep"));
    }
    // The name matches, as Folder has six letters, so this one stays because it is a folder.
    fs::create_directory(folder / "data.tmp-Folder");

    DeleteAtomicWriteLeftovers(folder / "data");

    std::vector<std::string> expected = others;
    expected.push_back("data.tmp-Folder");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(folder.Path()), expected);
}

TEST_F(FilesTest, AtomicWriteLeftoversOfAMissingFolderAreNoError) {
    DeleteAtomicWriteLeftovers(folder / "missing" / "data");
    SUCCEED();
}

TEST_F(FilesTest, DeleteFileTable) {
    ASSERT_FALSE(WriteAllText(folder / "file", "x"));
    ASSERT_FALSE(WriteAllText(folder / "target", "x"));
    fs::create_symlink(folder / "target", folder / "link");
    fs::create_directory(folder / "dir");
    struct Case {
        fs::path path;
        std::error_code expected;
        bool goneAfter;
    };
    // A missing file counts as deleted. A link is removed itself with its target left in place,
    // and a folder is refused.
    const std::vector<Case> cases = {
        {folder / "file", {}, true},
        {folder / "missing", {}, true},
        {folder / "link", {}, true},
        {folder / "dir", std::make_error_code(std::errc::is_a_directory), false},
    };
    for (const Case& c : cases) {
        // Two error_code values are equal only when number and category both match: success must
        // equal the default value, and a failure must be in the generic category that
        // make_error_code uses.
        EXPECT_EQ(DeleteFile(c.path), c.expected) << c.path;
        // symlink_status looks at the entry itself, where a plain exists would follow a link.
        EXPECT_EQ(fs::exists(fs::symlink_status(c.path)), !c.goneAfter) << c.path;
    }
    EXPECT_TRUE(Exists(folder / "target"));
}

TEST_F(FilesTest, DeleteDirectoryRecursiveTable) {
    fs::create_directories(folder / "tree" / "a" / "b");
    ASSERT_FALSE(WriteAllText(folder / "tree" / "a" / "b" / "leaf", "x"));
    ASSERT_FALSE(WriteAllText(folder / "file", "x"));
    fs::create_directory(folder / "kept");
    ASSERT_FALSE(WriteAllText(folder / "kept" / "inner", "x"));
    // Following this link would empty kept, so a link to a folder is refused as not_a_directory
    // and inner must survive.
    fs::create_directory_symlink(folder / "kept", folder / "link");
    struct Case {
        fs::path path;
        std::error_code expected;
        bool goneAfter;
    };
    const std::vector<Case> cases = {
        {folder / "tree", {}, true},
        {folder / "missing", {}, true},
        {folder / "file", std::make_error_code(std::errc::not_a_directory), false},
        {folder / "link", std::make_error_code(std::errc::not_a_directory), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeleteDirectoryRecursive(c.path), c.expected) << c.path;
        EXPECT_EQ(fs::exists(fs::symlink_status(c.path)), !c.goneAfter) << c.path;
    }
    EXPECT_TRUE(Exists(folder / "kept" / "inner"));
}

TEST_F(FilesTest, FreeBytesOfTheTemporaryFolder) {
    std::optional<std::uint64_t> free = FreeBytes(folder.Path());
    // Ends the test before an absent value is read. The check after it needs some space left on
    // the disk that holds the folder.
    ASSERT_TRUE(free);
    EXPECT_GT(*free, 0u);
}

TEST_F(FilesTest, FreeBytesOfAMissingPathIsNothing) {
    // No value rather than 0, so a caller can tell an unknown amount from a full disk.
    EXPECT_FALSE(FreeBytes(folder / "missing"));
}

}  // namespace
}  // namespace engine
