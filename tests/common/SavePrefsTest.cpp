/*
 * Checks the typed settings store that keeps each value as an enciphered JSON wrapper under an
 * enciphered entry name. SavePrefs works on the shared StoredSettings, which the fixture points at
 * a file of its own for each test. NextRun opens that file separately, so the tests can tell what
 * is on disk from what is only in memory. Besides round trips they fix the stored format, the
 * deletion rules, and how missing, misshapen and undecipherable entries are read and reported.
 */
#include "Common/SavePrefs/SavePrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "Common/Utility/EncryptUtility.h"
#include "ServerLogCapture.h"
#include "engine/storage/stored_settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/stored_settings_files.h"

namespace Zavel::Common::SavePrefs {
namespace {

// Fields lists the members that are written to JSON and read back, each with its name. As a
// template it is instantiated only on use, when the record is a complete type and its member
// pointers can be formed.
struct VolumeRecord {
    // The default differs from the 3 written by the round-trip test, so a record that was built
    // but never filled would be noticed.
    int bgm = 7;
    std::string label;
    template <class Self = VolumeRecord>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("bgm", &Self::bgm), Json::Field("label", &Self::label)};
    }
};

class SavePrefsTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name make the path unique, so tests that run side by side do not share a
        // file.
        path = std::filesystem::path(testing::TempDir()) /
               (std::string("saveprefs_") + info->test_suite_name() + "_" + info->name());
        // Clears what an aborted earlier run may have left. This has to come before SetSharedPath,
        // or the shared settings could start with old entries.
        TestSupport::RemoveStoredSettings(path);
        engine::StoredSettings::SetSharedPath(path);
    }
    void TearDown() override { TestSupport::RemoveStoredSettings(path); }

    // What a later run finds in the file.
    engine::StoredSettings NextRun() const { return engine::StoredSettings(path); }

    std::filesystem::path path;
};

// Entry names of earlier runs: they must never change.
struct NameCase {
    // The key is what callers pass; entryName is what the file holds for it. A mismatch would mean
    // that values saved by earlier runs are no longer found.
    SaveKey key;
    const char* entryName;
};

TEST_F(SavePrefsTest, EveryKeyRoundTripsUnderItsFrozenEntryName) {
    for (const NameCase& c :
         {NameCase{SaveKey::DeviceId, "0Mf8wXcMZQ3VaD3ih+pmiw=="},
          NameCase{SaveKey::AssetBundleVersion, "6jbxoZAhjk1gI9Ad9bAjFhTh1S7VLCV/RRkWgiqEtyY="},
          NameCase{SaveKey::Collection, "0JikvwL39zmkEB9pUPJoKQ=="},
          NameCase{SaveKey::MainDeckCharaCardId, "Ffn1R/YacvCb+kQhOottOrJlXgtZAzIWAwq/BW8P4HU="},
          NameCase{SaveKey::SoundVolume, "US3L10X2MG16VLhq1E4PoQ=="},
          NameCase{SaveKey::SceneCardFilteredRarity,
                   "/yBy+N/lj0dXMSAZtDxq9bXEtmLKsjOrWcnA3JU8Leo="},
          NameCase{SaveKey::DeckEditSortSaveData, "iyqLnBeEmUcj6NodXTmC/kdEe+XBPcnd8toKS/ENNLc="},
          NameCase{SaveKey::DeckEditVisitTime, "kie4mcUTQR+dfSs9TxH/Vj4CnIoMLC9bAFrk51H3Ju8="},
          NameCase{SaveKey::DefaultCharaCardId, "DIXUk0QzhuryssyYezxDDY2zUz9sdwFYXUxfFuEivuM="}}) {
        const std::string value = "value of " + std::to_string(static_cast<int>(c.key));
        SavePrefs::Set(c.key, value);
        EXPECT_TRUE(SavePrefs::HasKey(c.key));
        EXPECT_EQ(SavePrefs::Get<std::string>(c.key), value);
        // A separate reader finds the entry straight after Set, so Set itself writes the file and
        // needs no extra save call.
        EXPECT_TRUE(NextRun().HasKey(c.entryName)) << c.entryName;
    }
}

TEST_F(SavePrefsTest, ValueIsTheEncipheredWrapper) {
    SavePrefs::Set(SaveKey::DeviceId, std::string("abc"));
    // The exact text can be compared because the same value always enciphers to the same result. A
    // change to the wrapper, the key or the encoding breaks this line, and with it the reading of
    // existing files.
    EXPECT_EQ(NextRun().GetString("0Mf8wXcMZQ3VaD3ih+pmiw=="),
              "RLBGo+coFCi9nRnQyMFDcltShhPSQpVoqwYoRKtSnaQ=");
    // It holds the device id: the file is the user's alone.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(SavePrefsTest, RecordsRoundTripAcrossRuns) {
    // The quote inside the label checks that text is escaped on the way into JSON and restored on
    // the way out.
    SavePrefs::Set(SaveKey::SoundVolume, VolumeRecord{3, "x\"y"});
    engine::StoredSettings::SetSharedPath(path);  // as at the next start
    const auto read = SavePrefs::Get<VolumeRecord>(SaveKey::SoundVolume);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->bgm, 3);
    EXPECT_EQ(read->label, "x\"y");
}

// A key that was never set is an ordinary state, as on a first start, so it must cause neither a
// log line nor a server report.
TEST_F(SavePrefsTest, NeverWrittenIsMissingWithoutReport) {
    TestSupport::LogCapture logs;
    TestSupport::ServerLogCapture server;
    EXPECT_FALSE(SavePrefs::HasKey(SaveKey::Collection));
    EXPECT_FALSE(SavePrefs::Get<std::string>(SaveKey::Collection));
    EXPECT_TRUE(logs.lines.empty());
    EXPECT_TRUE(server.reports.empty());
}

// Presence is decided by the entry and not by its content: an empty text is stored and comes back
// as a value, not as missing.
TEST_F(SavePrefsTest, EmptyTextIsAValue) {
    SavePrefs::Set(SaveKey::DeviceId, std::string());
    EXPECT_TRUE(SavePrefs::HasKey(SaveKey::DeviceId));
    EXPECT_EQ(SavePrefs::Get<std::string>(SaveKey::DeviceId), "");
}

TEST_F(SavePrefsTest, DeleteAllKeepsForeignEntries) {
    // Written directly to the shared settings, under a name that belongs to no SaveKey. DeleteAll
    // may remove only the entries of its own keys.
    engine::StoredSettings::Shared().SetString("someone else", "kept");
    SavePrefs::Set(SaveKey::DeviceId, std::string("d"));
    SavePrefs::Set(SaveKey::DefaultCharaCardId, std::string("c"));
    SavePrefs::DeleteAll();
    // Walks every enumerator, so a key added later is covered without changing the test.
    for (const auto& entry : EnumNames(SaveKey{})) {
        EXPECT_FALSE(SavePrefs::HasKey(entry.value)) << entry.name;
    }
    EXPECT_EQ(engine::StoredSettings::Shared().GetString("someone else"), "kept");
    // Deleting flushes nothing: the next write commits it all at once.
    EXPECT_TRUE(NextRun().HasKey("0Mf8wXcMZQ3VaD3ih+pmiw=="));
    // This writes only DeviceId, yet the file loses the DefaultCharaCardId entry as well, because
    // a write commits the whole state in memory along with the pending deletions.
    SavePrefs::Set(SaveKey::DeviceId, std::string("new"));
    EXPECT_FALSE(NextRun().HasKey("DIXUk0QzhuryssyYezxDDY2zUz9sdwFYXUxfFuEivuM="));
}

TEST_F(SavePrefsTest, ValueOfAnotherShapeReadsAsMissing) {
    TestSupport::LogCapture logs;
    // The entry deciphers without trouble, but its value is a plain text where VolumeRecord needs
    // an object. The read comes back empty and the log names the key.
    SavePrefs::Set(SaveKey::Collection, std::string("text"));
    EXPECT_FALSE(SavePrefs::Get<VolumeRecord>(SaveKey::Collection));
    EXPECT_EQ(logs.Texts(engine::LogType::Error).back(),
              "fail to SavePrefs JSON format error. [SaveKey=Collection].");
}

// The only test that provokes the report: suppression lasts for the process run.
TEST_F(SavePrefsTest, UnreadableEntriesReadAsMissingWithOneReport) {
    TestSupport::LogCapture logs;
    TestSupport::ServerLogCapture server;
    auto& settings = engine::StoredSettings::Shared();
    const std::string deviceName = "0Mf8wXcMZQ3VaD3ih+pmiw==";
    // The wrapper has the proper shape and only the password differs, so the failure comes from
    // deciphering and not from the JSON inside.
    settings.SetString(deviceName, Utility::EncryptUtility::EncryptString(
                                       R"({"__temp__value__":"x"})", "another password", false));
    // Spaces and the exclamation mark are outside the Base64 alphabet, so this entry already fails
    // before any deciphering.
    settings.SetString("0JikvwL39zmkEB9pUPJoKQ==", "not base64 at all!");
    // Puts both raw entries on disk, so the last checks can tell an entry that was kept from one
    // that the reads removed.
    settings.Save();
    // Two keys read three times make six failed reads, which must add up to a single server
    // report.
    for (int run = 0; run < 3; ++run) {
        EXPECT_FALSE(SavePrefs::Get<std::string>(SaveKey::DeviceId));
        EXPECT_FALSE(SavePrefs::Get<std::string>(SaveKey::Collection));
    }
    ASSERT_EQ(server.reports.size(), 1u);
    EXPECT_EQ(server.reports[0].tag, Error::ServerLog::Request::Tag::SavePrefsDecryptError);
    EXPECT_EQ(server.reports[0].message, "savePrefs decript error.");
    // An entry under another password stays; one that is not even Base64 is gone for good.
    EXPECT_TRUE(NextRun().HasKey(deviceName));
    EXPECT_FALSE(NextRun().HasKey("0JikvwL39zmkEB9pUPJoKQ=="));
    for (const auto& line : logs.lines) {
        EXPECT_EQ(line.condition.find("Qm7p"), std::string::npos) << "a secret reached the log";
    }
}

}  // namespace
}  // namespace Zavel::Common::SavePrefs
