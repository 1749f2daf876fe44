/*
 * Exercises a settings store against real files in a fresh folder for each test. The usual path is
 * to build a store, which loads the file, change it in memory, call Save, and then build a second
 * store on the same path to see what reached the disk. Other tests plant a damaged, cut,
 * unreadable or leftover file before the store is built and check what is loaded, how many errors
 * are logged, and which files remain after a save. Log counts are cleared just before the step
 * under test, since building a store can itself log an error.
 */
#include "engine/storage/stored_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/files.h"
#include "temp_folder.h"
#include "tests/support/file_mode.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using storage_test::TempFolder;
using Zavel::TestSupport::LogCapture;

// GoogleTest builds a new fixture for each test, so no files or log messages carry over between
// tests. Within a test they do, which is why tests that loop over cases clear the log or the
// folder themselves.
class StoredSettingsTest : public ::testing::Test {
protected:
    fs::path SettingsPath() const { return folder / "settings"; }

    // The placeholder makes a comparison fail with readable output when the file cannot be read.
    std::string FileText() const { return ReadAllText(SettingsPath()).value_or("<missing>"); }

    // A file as an earlier run left it, holding `entries`.
    void WriteStore(const StoredEntries& entries) const {
        // WriteAllText yields something true on failure, hence ASSERT_FALSE. The file is written
        // directly and not through Save, so no backup copy appears beside it.
        ASSERT_FALSE(WriteAllText(SettingsPath(), EncodeSettings(entries)));
    }

    TempFolder folder;
    LogCapture log;
};

// Compares floats by representation, because == treats 0.0f and -0.0f as equal although their bits
// are 0x00000000 and 0x80000000.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// With neither the file nor a backup present, this is a first run and not a fault. Loading must
// not create the file either.
TEST_F(StoredSettingsTest, MissingFileGivesEmptyStoreWithoutError) {
    StoredSettings settings(SettingsPath());
    EXPECT_FALSE(settings.HasKey("DeviceId"));
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_FALSE(Exists(SettingsPath()));
}

TEST_F(StoredSettingsTest, MissingKeysGiveTheirDefaults) {
    StoredSettings settings(SettingsPath());
    EXPECT_EQ(settings.GetString("absent"), "");
    EXPECT_EQ(settings.GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(settings.GetInt("absent"), 0);
    EXPECT_EQ(settings.GetInt("absent", -7), -7);
    EXPECT_EQ(Bits(settings.GetFloat("absent")), Bits(0.0f));
    EXPECT_EQ(settings.GetFloat("absent", 2.5f), 2.5f);
}

// Getters do not convert: the text "5" is not read as the int 5, nor the int 5 as 5.0f. HasKey
// looks at the key alone, so it can be true while a getter returns its default.
TEST_F(StoredSettingsTest, KeyOfAnotherTypeGivesTheDefaultButExists) {
    StoredSettings settings(SettingsPath());
    settings.SetInt("number", 5);
    settings.SetString("text", "5");
    EXPECT_TRUE(settings.HasKey("number"));
    EXPECT_EQ(settings.GetString("number", "d"), "d");
    EXPECT_EQ(settings.GetFloat("number", 1.0f), 1.0f);
    EXPECT_EQ(settings.GetInt("text", 9), 9);
}

// A key has one value of one type, so the later string removes the int instead of standing beside
// it.
TEST_F(StoredSettingsTest, SettingAgainReplacesValueAndType) {
    StoredSettings settings(SettingsPath());
    settings.SetInt("k", 1);
    settings.SetString("k", "now text");
    ASSERT_TRUE(settings.Save());
    StoredSettings reloaded(SettingsPath());
    EXPECT_EQ(reloaded.GetString("k"), "now text");
    EXPECT_EQ(reloaded.GetInt("k", -1), -1);
}

TEST_F(StoredSettingsTest, IntsSurviveAReload) {
    const std::vector<std::int32_t> cases = {0,
                                             1,
                                             -1,
                                             42,
                                             std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max()};
    for (std::int32_t value : cases) {
        SCOPED_TRACE(value);
        StoredSettings settings(SettingsPath());
        settings.SetInt("n", value);
        ASSERT_TRUE(settings.Save());
        // The default 12345 is not among the cases, so a value that was lost cannot pass as one
        // that was read.
        EXPECT_EQ(StoredSettings(SettingsPath()).GetInt("n", 12345), value);
    }
}

TEST_F(StoredSettingsTest, FloatsSurviveAReloadBitForBit) {
    using limits = std::numeric_limits<float>;
    // Covers the values that a decimal text form loses most easily: the sign of zero, the smallest
    // normal and subnormal numbers, both extremes and the infinities.
    const std::vector<float> cases = {0.0f,
                                      -0.0f,
                                      1.5f,
                                      0.1f,
                                      -3.14159274f,
                                      1e-30f,
                                      limits::min(),
                                      limits::denorm_min(),
                                      limits::max(),
                                      limits::lowest(),
                                      limits::infinity(),
                                      -limits::infinity()};
    for (float value : cases) {
        SCOPED_TRACE(value);
        StoredSettings settings(SettingsPath());
        settings.SetFloat("f", value);
        ASSERT_TRUE(settings.Save());
        EXPECT_EQ(Bits(StoredSettings(SettingsPath()).GetFloat("f", 7.0f)), Bits(value));
    }
}

// NaN compares unequal even to itself, so the test asks for isnan and the sign. The remaining bits
// are not promised to survive.
TEST_F(StoredSettingsTest, NotANumberStaysNotANumber) {
    for (float value :
         {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()}) {
        StoredSettings settings(SettingsPath());
        settings.SetFloat("f", value);
        ASSERT_TRUE(settings.Save());
        float loaded = StoredSettings(SettingsPath()).GetFloat("f");
        EXPECT_TRUE(std::isnan(loaded));
        EXPECT_EQ(std::signbit(loaded), std::signbit(value));
    }
}

// Texts that would break a line-based file if written raw, and texts that look
// like the file's own structure.
const std::vector<std::string> kAwkwardTexts = {
    "",
    "plain",
    "tab\there",
    "line\nbreak",
    "\r\n",
    "back\\slash",
    "\\t is not a tab",
    "ends with \\",
    "\\",
    "\t\t\n\\",
    " spaced ",
    "デバイスID",
    "サーバーエラーが発生しました\n時間をおいてから再度お試しください",
    std::string("nul\0inside", 10),
    "\x01\x7f control",
    "s\tforged\tvalue",
    "zavel-settings 1",
    "crc32 00000000",
    "\nzavel-settings 1\ns\tforged\tx\ncrc32 00000000",
};

TEST_F(StoredSettingsTest, AwkwardTextsSurviveAsKeysAndValues) {
    StoredSettings settings(SettingsPath());
    for (std::size_t i = 0; i < kAwkwardTexts.size(); ++i) {
        // Each text serves once as a key and once as a value, paired from opposite ends: with 19
        // texts, the empty key 0 gets text 18, and text 9 is stored under itself.
        settings.SetString(kAwkwardTexts[i], kAwkwardTexts[kAwkwardTexts.size() - 1 - i]);
    }
    ASSERT_TRUE(settings.Save());

    StoredSettings reloaded(SettingsPath());
    EXPECT_EQ(log.Errors(), 0);
    for (std::size_t i = 0; i < kAwkwardTexts.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(reloaded.HasKey(kAwkwardTexts[i]));
        EXPECT_EQ(reloaded.GetString(kAwkwardTexts[i], "<default>"),
                  kAwkwardTexts[kAwkwardTexts.size() - 1 - i]);
    }
    // Had the text "s\tforged\tvalue" been written raw on a line of its own, it would have been
    // read back as an entry with this key.
    EXPECT_FALSE(reloaded.HasKey("forged"));
}

TEST_F(StoredSettingsTest, SetDoesNotWrite) {
    StoredSettings settings(SettingsPath());
    settings.SetString("DeviceId", "abc");
    EXPECT_FALSE(Exists(SettingsPath()));
    // The second store loads from disk, so it shows what was saved and not what the first store
    // holds in memory.
    EXPECT_FALSE(StoredSettings(SettingsPath()).HasKey("DeviceId"));
}

TEST_F(StoredSettingsTest, DeleteKeyTakesEffectOnSave) {
    WriteStore({{"gone", std::string("x")}, {"kept", std::int32_t{3}}});
    StoredSettings settings(SettingsPath());
    settings.DeleteKey("gone");
    // Deleting a key that does not exist is harmless and must not spoil the save below.
    settings.DeleteKey("never there");
    EXPECT_FALSE(settings.HasKey("gone"));
    // The deletion is still only in memory, so a store loaded now finds the key.
    EXPECT_TRUE(StoredSettings(SettingsPath()).HasKey("gone"));

    ASSERT_TRUE(settings.Save());
    StoredSettings reloaded(SettingsPath());
    EXPECT_FALSE(reloaded.HasKey("gone"));
    EXPECT_EQ(reloaded.GetInt("kept"), 3);
}

TEST_F(StoredSettingsTest, DeleteAllThenSetCommitsAsOneSave) {
    WriteStore({{"DeviceId", std::string("old")}, {"other", 1.0f}});
    StoredSettings settings(SettingsPath());
    settings.DeleteAll();
    EXPECT_FALSE(settings.HasKey("other"));
    settings.SetString("DeviceId", "new");
    // Until the save, the file on disk still holds the old store whole.
    EXPECT_EQ(StoredSettings(SettingsPath()).GetString("DeviceId"), "old");

    ASSERT_TRUE(settings.Save());
    StoredSettings reloaded(SettingsPath());
    EXPECT_EQ(reloaded.GetString("DeviceId"), "new");
    EXPECT_FALSE(reloaded.HasKey("other"));
}

// An emptied store is saved as a valid file without entries. That differs from a file of zero
// bytes, which counts as damaged and logs an error.
TEST_F(StoredSettingsTest, DeleteAllThenSaveLeavesAnEmptyStore) {
    WriteStore({{"a", std::string("1")}});
    StoredSettings settings(SettingsPath());
    settings.DeleteAll();
    ASSERT_TRUE(settings.Save());
    EXPECT_FALSE(StoredSettings(SettingsPath()).HasKey("a"));
    EXPECT_EQ(log.Errors(), 0);
}

// Save writes the whole store again, so entries loaded from the file have to be carried along
// untouched, whoever set them and whatever their type.
TEST_F(StoredSettingsTest, ForeignKeysSurviveLoadAndSave) {
    WriteStore({{"another part's key", std::string("theirs")},
                {"their count", std::int32_t{-4}},
                {"their ratio", 0.25f},
                {"mine", std::string("before")}});
    StoredSettings settings(SettingsPath());
    settings.SetString("mine", "after");
    ASSERT_TRUE(settings.Save());

    StoredSettings reloaded(SettingsPath());
    EXPECT_EQ(reloaded.GetString("another part's key"), "theirs");
    EXPECT_EQ(reloaded.GetInt("their count"), -4);
    EXPECT_EQ(reloaded.GetFloat("their ratio"), 0.25f);
    EXPECT_EQ(reloaded.GetString("mine"), "after");
}

// "secret-device-id" is the marker that later tests search for in the log: errors about a file
// must not quote its values. The damage helpers below also rely on "secret" occurring in this
// text.
std::string ValidFileText() {
    return EncodeSettings({{"DeviceId", std::string("secret-device-id")}, {"volume", 0.5f}});
}

struct DamageCase {
    std::string name;
    std::string text;
};

std::string WithChecksumDigitChanged(std::string text) {
    // The last character is the line end, so size() - 2 is the last checksum digit.
    char& digit = text[text.size() - 2];
    // Always picks a different digit: 0 becomes 1, and anything else becomes 0.
    digit = digit == '0' ? '1' : '0';
    return text;
}

std::string WithValueByteChanged(std::string text) {
    // Turns "secret" into "sXcret". The length and the line structure stay the same, so the
    // checksum is what gives the change away.
    text[text.find("secret") + 1] = 'X';
    return text;
}

std::string WithHeader(std::string text, const std::string& header) {
    // Swaps only the first line: the rest is kept from its line end on, including the checksum
    // computed over the old header.
    return header + text.substr(text.find('\n'));
}

// The cuts count from the end or from a landmark in the text. Removing one byte takes just the
// final line end; removing four takes it and three of the eight checksum digits; cutting at
// "secret" leaves an entry with its tag and key but an empty value and no line end.
const std::vector<DamageCase> kDamageCases = {
    {"empty file", ""},
    {"cut by one byte", ValidFileText().substr(0, ValidFileText().size() - 1)},
    {"cut in the checksum line", ValidFileText().substr(0, ValidFileText().size() - 4)},
    {"cut before the checksum line", ValidFileText().substr(0, ValidFileText().rfind("crc32"))},
    {"cut inside an entry", ValidFileText().substr(0, ValidFileText().find("secret"))},
    {"cut inside the header", ValidFileText().substr(0, 5)},
    {"header only", "zavel-settings 1\n"},
    {"checksum digit changed", WithChecksumDigitChanged(ValidFileText())},
    {"value byte changed", WithValueByteChanged(ValidFileText())},
    {"junk after the checksum", ValidFileText() + "junk\n"},
    {"line ends turned to CRLF", "zavel-settings 1\r\ncrc32 00000000\r\n"},
    {"garbage",
     std::string("\x89PNG\r\n\x1a\n") + std::string(2, '\0') + "\xff\xfe secret-device-id"},
    {"text of another program", "[settings]\nDeviceId=secret-device-id\n"},
    {"newer version", WithHeader(ValidFileText(), "zavel-settings 2")},
    {"version zero", WithHeader(ValidFileText(), "zavel-settings 0")},
    {"version not a number", WithHeader(ValidFileText(), "zavel-settings one")},
};

// No store is saved in this test, so there is no backup to fall back on and each damaged file must
// load as empty.
TEST_F(StoredSettingsTest, DamagedFileGivesEmptyStoreAndOneError) {
    for (const DamageCase& damage : kDamageCases) {
        SCOPED_TRACE(damage.name);
        ASSERT_FALSE(WriteAllText(SettingsPath(), damage.text));
        log.Clear();
        {
            StoredSettings settings(SettingsPath());
            EXPECT_FALSE(settings.HasKey("DeviceId"));
            EXPECT_FALSE(settings.HasKey("volume"));
            // Exactly one error for each load, however many things are wrong with the file.
            EXPECT_EQ(log.Errors(), 1);
            EXPECT_FALSE(log.Mentions("secret-device-id"));
        }
        // Kept for inspection until a save replaces it.
        EXPECT_EQ(FileText(), damage.text);
    }
}

TEST_F(StoredSettingsTest, SaveReplacesADamagedFile) {
    ASSERT_FALSE(WriteAllText(SettingsPath(), "garbage"));
    StoredSettings settings(SettingsPath());
    settings.SetInt("fresh", 1);
    ASSERT_TRUE(settings.Save());

    // Drops the error that was logged when the garbage was loaded, so the count below belongs to
    // the reload alone.
    log.Clear();
    EXPECT_EQ(StoredSettings(SettingsPath()).GetInt("fresh"), 1);
    EXPECT_EQ(log.Errors(), 0);
}

// A damaged file of any kind, beside the copy the last save left: the store reads the copy,
// says so once, and the next save keeps the damaged bytes aside (never over an earlier one).
TEST_F(StoredSettingsTest, DamagedFileReadsItsLastGoodCopyAndIsKeptAside) {
    // The folder is kept across the cases, so the numbers of the files set aside go on rising: the
    // first case leaves settings.damaged-1, the second settings.damaged-2, and so on.
    int aside = 0;
    for (const DamageCase& damage : kDamageCases) {
        SCOPED_TRACE(damage.name);
        {
            StoredSettings writer(SettingsPath());
            writer.SetString("DeviceId", "secret-device-id");
            // Leaves a good file and its backup; the next step overwrites only the file, so the
            // backup still has the device id.
            ASSERT_TRUE(writer.Save());
        }
        ASSERT_FALSE(WriteAllText(SettingsPath(), damage.text));
        log.Clear();
        StoredSettings settings(SettingsPath());
        EXPECT_EQ(settings.GetString("DeviceId"), "secret-device-id");
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_FALSE(log.Mentions("secret-device-id"));
        EXPECT_EQ(FileText(), damage.text) << "untouched until a save";

        settings.SetInt("fresh", 1);
        ASSERT_TRUE(settings.Save());
        ++aside;
        // The number is new in each round, so the bytes set aside in earlier rounds are not
        // overwritten.
        EXPECT_EQ(ReadAllText(folder / ("settings.damaged-" + std::to_string(aside))), damage.text);
        log.Clear();
        StoredSettings reloaded(SettingsPath());
        EXPECT_EQ(reloaded.GetString("DeviceId"), "secret-device-id");
        EXPECT_EQ(reloaded.GetInt("fresh"), 1);
        EXPECT_EQ(log.Errors(), 0);
    }
}

TEST_F(StoredSettingsTest, EachCopyMissingOrDamagedIsToldOnceAndKept) {
    const std::optional<std::string> missing;
    const std::string good = ValidFileText();
    const std::string cut = good.substr(0, good.size() / 2);
    // An empty optional means that the file is not created at all, which differs from a file with
    // empty text. `found` tells whether the device id can still be loaded from either copy.
    struct Case {
        const char* name;
        std::optional<std::string> main;
        std::optional<std::string> backup;
        bool found;
    };
    const Case cases[] = {
        {"the file missing, its copy good", missing, good, true},
        {"the file cut, no copy", cut, missing, false},
        {"both cut", cut, WithChecksumDigitChanged(good), false},
        {"the file missing, its copy cut", missing, cut, false},
    };
    const fs::path backup = StoredSettings::BackupPath(SettingsPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the folder between cases, so that numbering starts afresh and the name checked
        // below can always end in ".damaged-1".
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            fs::remove(entry.path());
        }
        const std::pair<fs::path, std::optional<std::string>> copies[] = {{SettingsPath(), c.main},
                                                                          {backup, c.backup}};
        for (const auto& [path, text] : copies) {
            if (text) {
                ASSERT_FALSE(WriteAllText(path, *text));
                // Opens the file to other users on purpose, so that the owner-only mode checked
                // below has to come from the store setting it aside.
                ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
            }
        }
        log.Clear();
        StoredSettings settings(SettingsPath());
        EXPECT_EQ(settings.HasKey("DeviceId"), c.found);
        // One error in total, even when both copies are damaged, and also when the file is gone
        // but its backup loads well.
        EXPECT_EQ(log.Errors(), 1);
        ASSERT_TRUE(settings.Save());
        for (const auto& [path, text] : copies) {
            fs::path kept = path;
            kept += ".damaged-1";
            // Expects a file set aside only for a copy that existed and was damaged. For a missing
            // or good copy the expected value is nullopt, which is what reading a nonexistent file
            // gives.
            EXPECT_EQ(ReadAllText(kept), text && *text != good ? text : std::nullopt)
                << kept.filename();
            struct stat info {};
            // Where nothing was set aside, stat fails and there is no mode to check.
            if (::stat(kept.c_str(), &info) == 0) {
                EXPECT_EQ(info.st_mode & 07777, 0600u) << kept.filename() << " is owner-only";
            }
        }
    }
}

TEST_F(StoredSettingsTest, UnreadableFileGivesEmptyStoreAndOneError) {
    // A folder in place of the file makes reading fail for every user, while permission bits would
    // not stop root.
    fs::create_directory(SettingsPath());
    StoredSettings settings(SettingsPath());
    EXPECT_FALSE(settings.HasKey("DeviceId"));
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(StoredSettingsTest, InterruptedWriteLeavesTheOldStore) {
    const std::vector<DamageCase> leftovers = {
        {"a whole newer store never renamed", EncodeSettings({{"DeviceId", std::string("newer")}})},
        {"a store cut while written", ValidFileText().substr(0, 20)},
        {"an empty temporary", ""},
    };
    for (const DamageCase& leftover : leftovers) {
        SCOPED_TRACE(leftover.name);
        WriteStore({{"DeviceId", std::string("older")}});
        // Has the form of a temporary that a save writes before renaming it: the file's name,
        // ".tmp-" and six characters.
        fs::path temporary = folder / "settings.tmp-a1B2c3";
        ASSERT_FALSE(WriteAllText(temporary, leftover.text));
        log.Clear();

        // Building the store is enough to clear the leftover. Its content is never taken, not even
        // when it is whole and newer, as only a rename completes a save.
        StoredSettings settings(SettingsPath());
        EXPECT_EQ(settings.GetString("DeviceId"), "older");
        EXPECT_EQ(log.Errors(), 0);
        // It may hold the device id, and nothing will ever rename it.
        EXPECT_FALSE(Exists(temporary));
    }
}

// Each name misses the form "settings.tmp-" plus six characters in some way: another base name,
// seven characters, none, or another suffix. Loosening the match would delete files that belong to
// others.
TEST_F(StoredSettingsTest, OnlyItsOwnLeftoversAreRemoved) {
    const std::vector<std::string> others = {"other.tmp-a1B2c3", "settings.tmp-toolong",
                                             "settings.tmp-", "settings.bak", "settingsX"};
    for (const std::string& name : others) {
        ASSERT_FALSE(WriteAllText(folder / name, "keep"));
    }
    StoredSettings settings(SettingsPath());
    for (const std::string& name : others) {
        EXPECT_TRUE(Exists(folder / name)) << name;
    }
}

using Zavel::TestSupport::ModeOf;

TEST_F(StoredSettingsTest, SavedFileIsOwnerOnly) {
    // With the mask at zero, nothing but the mode chosen by the save can limit access. The mask
    // belongs to the whole process, so it has to be put back.
    const mode_t previousMask = ::umask(0);
    StoredSettings settings(SettingsPath());
    settings.SetString("DeviceId", "id");
    // EXPECT and not ASSERT, because an ASSERT would leave the test before the mask is restored.
    EXPECT_TRUE(settings.Save());
    ::umask(previousMask);
    EXPECT_EQ(ModeOf(SettingsPath()), 0600u);
}

// An existing file's wider mode must not carry over to the file that replaces it.
TEST_F(StoredSettingsTest, SaveTightensAFileThatWasOpenToOthers) {
    WriteStore({{"DeviceId", std::string("id")}});
    ASSERT_EQ(::chmod(SettingsPath().c_str(), 0644), 0);
    StoredSettings settings(SettingsPath());
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(ModeOf(SettingsPath()), 0600u);
}

TEST_F(StoredSettingsTest, SaveLeavesNoTemporaryBehind) {
    StoredSettings settings(SettingsPath());
    settings.SetInt("n", 1);
    ASSERT_TRUE(settings.Save());
    // The second save has an existing file and backup to replace, and must not leave anything
    // extra either.
    ASSERT_TRUE(settings.Save());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"settings", "settings.backup"}));
}

// Neither "a" nor "b" exists when the store is built or when it is saved.
TEST_F(StoredSettingsTest, SaveMakesMissingFolders) {
    fs::path nested = folder / "a" / "b" / "settings";
    StoredSettings settings(nested);
    settings.SetInt("n", 2);
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(StoredSettings(nested).GetInt("n"), 2);
}

TEST_F(StoredSettingsTest, FailedSaveReportsOnceAndKeepsWhatIsThere) {
    struct FailureCase {
        std::string name;
        fs::path path;
    };
    ASSERT_FALSE(WriteAllText(folder / "plain-file", "unchanged"));
    fs::create_directories(folder / "a-folder" / "inside");
    const std::vector<FailureCase> cases = {
        {"the target is a folder", folder / "a-folder"},
        {"the parent is a file", folder / "plain-file" / "settings"},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        StoredSettings settings(failure.path);
        settings.SetString("DeviceId", "secret-device-id");
        // Building a store on a folder already logs an error, so the count starts after that and
        // covers Save alone.
        log.Clear();
        EXPECT_FALSE(settings.Save());
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_FALSE(log.Mentions("secret-device-id"));
        // A failed save keeps the entries in memory, so the caller can try again.
        EXPECT_TRUE(settings.HasKey("DeviceId"));
    }
    EXPECT_EQ(ReadAllText(folder / "plain-file"), "unchanged");
    EXPECT_TRUE(fs::is_directory(folder / "a-folder" / "inside"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // Nothing else may remain after the failures: no temporary, no backup and no file set aside.
    EXPECT_EQ(names, (std::vector<std::string>{"a-folder", "plain-file"}));
}

// Changing the shared path loads the other file into the same object. References obtained earlier
// therefore stay valid, but show the new file's entries.
TEST_F(StoredSettingsTest, SharedStoreFollowsItsPathAndKeepsItsAddress) {
    fs::path first = folder / "first";
    fs::path second = folder / "second";
    {
        StoredSettings writer(second);
        writer.SetString("where", "second");
        ASSERT_TRUE(writer.Save());
    }
    StoredSettings::SetSharedPath(first);
    StoredSettings& shared = StoredSettings::Shared();
    EXPECT_EQ(shared.Path(), first);
    shared.SetString("where", "first");
    // Saved before the path changes, so that the value can be found again when the path returns to
    // the first file.
    ASSERT_TRUE(shared.Save());

    StoredSettings::SetSharedPath(second);
    // Callers may hold on to the reference, so the object must not be replaced when its path
    // changes.
    EXPECT_EQ(&StoredSettings::Shared(), &shared);
    EXPECT_EQ(shared.GetString("where"), "second");

    StoredSettings::SetSharedPath(first);
    EXPECT_EQ(shared.GetString("where"), "first");
}

}  // namespace
}  // namespace engine
