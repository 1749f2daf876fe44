// What crosses the deck edit scene's border (the option and the pack an opener builds) and
// the views' visit times that decide the NEW marks, kept between runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "Common/Json/JsonConverter.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Scenes/DeckEdit/DeckEditManager.h"
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"
#include "engine/core/clock.h"
#include "engine/storage/stored_settings.h"
#include "tests/support/stored_settings_files.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

using Zavel::Common::Utility::DateTime;
namespace Protocol = Zavel::Common::Network::Http::Protocol;

// Builds a new answer per call, so a test that changes one can't affect another. Deck 3 is the
// default and the decks are listed in number order, so deck n is at index n - 1. Decks 4 and 5
// have no character card.
std::shared_ptr<Protocol::DeckEditSceneLoadResponseData> Answer() {
    auto read =
        Zavel::Common::Json::JsonConverter::FromJson<Protocol::DeckEditSceneLoadResponseData>(
            R"({"userData":{"user":{"defaultDeckNo":3},"decks":[{"deckNo":1,"charaCardId":"a"},)"
            R"({"deckNo":2,"charaCardId":"b"},{"deckNo":3,"charaCardId":"c"},{"deckNo":4},)"
            R"({"deckNo":5}]}})");
    // value() throws if the text can't be read, which fails the test here instead of later on an
    // empty answer.
    return std::make_shared<Protocol::DeckEditSceneLoadResponseData>(read.value());
}

TEST(DeckEditEntryTest, APackOpensTheDefaultDeckUnlessItsOptionNamesOne) {
    const DeckEditSceneDataPack plain(Answer(), nullptr, std::nullopt);
    EXPECT_EQ(plain.displayOption.DisplayDeckNo, 3) << "no option: the default deck";
    EXPECT_EQ(plain.displayOption.DefaultView, SettingViewType::Deck);
    EXPECT_EQ(plain.displayOption.SelectedSlotNo, 1);
    EXPECT_EQ(plain.displayOption.GetSelectedSlotIndex(), 0);

    DeckEditDisplayOption named = DeckEditDisplayOption::CreateForFromStagemap("stagemap_001");
    named.DisplayDeckNo = 2;
    int returned = 0;
    // The second argument is the opener's way back. The pack installs it as the option's
    // LoadPreviousScene, and calling that below must run this lambda exactly once.
    const DeckEditSceneDataPack pack(
        Answer(), [&](const DeckEditFinishData&) { ++returned; }, named);
    // The named deck 2 must win over the answer's default deck 3, and the rest of the option has
    // to come through unchanged.
    EXPECT_EQ(pack.displayOption.DisplayDeckNo, 2);
    EXPECT_EQ(pack.displayOption.StagemapId, "stagemap_001");
    pack.displayOption.LoadPreviousScene(DeckEditFinishData(pack.displayOption));
    EXPECT_EQ(returned, 1);

    // Slots count from 1 and indices from 0. Slot 0 also gives index 0 instead of -1, so the
    // result can be used as an index even then.
    for (const auto& [slotNo, index] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 2}}) {
        DeckEditDisplayOption option;
        option.SelectedSlotNo = slotNo;
        EXPECT_EQ(option.GetSelectedSlotIndex(), index) << "slot " << slotNo;
    }
    const DeckEditDisplayOption stage = DeckEditDisplayOption::CreateForCharaCardStage("x");
    EXPECT_TRUE(stage.IsForceSelectSpecifiedCharaCard);
    EXPECT_EQ(stage.SelectableCharaCardId, "x");
}

TEST(DeckEditEntryTest, SupportPickingChangesOnlyThePacksDeck) {
    const auto answer = Answer();
    bool backedOut = false;
    // The factory takes the answer by reference and puts the given card into the default deck of
    // its own pack, here deck 3 at index 2.
    const auto pack = DeckEditSceneDataPack::CreateForSupportSelect(*answer, nullptr, "support",
                                                                    [&] { backedOut = true; });
    EXPECT_EQ(pack->displayOption.DisplayDeckNo, 3);
    EXPECT_EQ(pack->displayOption.DefaultView, SettingViewType::CharaCard);
    EXPECT_TRUE(pack->displayOption.IsSupportSelectView);
    EXPECT_EQ(pack->displayOption.CurrentSupportCharaCardId, "support");
    const auto& decks = *pack->DeckEditSceneLoadData->userData->decks;
    EXPECT_EQ(decks[2].charaCardId, "support");
    EXPECT_EQ(decks[1].charaCardId, "b");
    // The user data and the deck list hang behind pointers, so copying just the outer object would
    // share them and write "support" into the player's deck as well.
    EXPECT_EQ((*answer->userData->decks)[2].charaCardId, "c") << "the player's deck stays";
    pack->displayOption.OnBackButtonTapped();
    EXPECT_TRUE(backedOut);
}

class DeckEditVisitTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = std::filesystem::path(::testing::TempDir()) / "deck_edit_visit_times";
        // A run that ended early may have left files here, and their times would be loaded as if
        // they were from this test.
        TestSupport::RemoveStoredSettings(path);
        // The path and the clock must be in place before a test first calls
        // DeckEditManager::Instance(), which loads the saved times and reads the clock for views
        // without one.
        engine::StoredSettings::SetSharedPath(path);
        engine::Clock::SetCurrent(&clock);
    }
    void TearDown() override {
        // The manager goes first because destroying it saves the visit times: the files are
        // removed after that, and the clock is still set while it runs.
        DeckEditManager::Destroy();
        // The clock is a member of the fixture and dies with it, so the global pointer must not
        // outlive it.
        engine::Clock::SetCurrent(nullptr);
        TestSupport::RemoveStoredSettings(path);
    }
    // The parse result is dereferenced unchecked; pass valid texts only.
    static DateTime At(const char* text) { return *DateTime::Parse(text); }

    std::filesystem::path path;
    engine::ManualClock clock{1'800'000'000'000};
};

TEST_F(DeckEditVisitTimeTest, LocalAndUtcTimesRoundTripThroughTheSavedRecord) {
    const DateTime time = At("2026-12-28T18:30:00.123Z");
    DeckEditVisitTimeSaveData record;
    // The sign carries the kind of time and the magnitude the instant, which is why Unpack needs
    // no second argument to give back the same moment for both.
    record.visitTimes.Set("Deck", DeckEditVisitTimeSaveData::PackLocal(time));
    record.visitTimes.Set("Prop", DeckEditVisitTimeSaveData::PackUtc(time));
    EXPECT_LT(*record.visitTimes.Find("Deck"), 0) << "a local time is stored negative";
    EXPECT_GT(*record.visitTimes.Find("Prop"), 0);
    record.Save();
    const auto read = DeckEditVisitTimeSaveData::Load(At("2000-01-01T00:00:00Z"));
    EXPECT_EQ(DeckEditVisitTimeSaveData::Unpack(*read.GetVisitTime(SettingViewType::Deck)), time);
    EXPECT_EQ(DeckEditVisitTimeSaveData::Unpack(*read.GetVisitTime(SettingViewType::Prop)), time);
    // The date given to Load above does not stand in for a view that the record lacks; the gap
    // stays visible to the caller.
    EXPECT_EQ(read.GetVisitTime(SettingViewType::CharaCard), std::nullopt);
}

TEST_F(DeckEditVisitTimeTest, AnItemGotAfterTheViewWasLeftIsNewInAnyZone) {
    const char* zone = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string before = zone != nullptr ? zone : "";
    setenv("TZ", "JST-9", 1);
    tzset();
    // The first run: every view at the time of loading, so nothing got before is NEW.
    clock.SetWallUnixMilliseconds(At("2026-12-28T10:00:00+09:00").UnixMilliseconds());
    EXPECT_EQ(DeckEditManager::Instance().GetVisitTime(SettingViewType::CharaCard),
              At("2026-12-28T10:00:00+09:00"));
    // Marks the view as left at 10:00 local time. This is the moment expected after the reload,
    // written there as 01:00Z.
    DeckEditManager::Instance().UpdateVisitTime(SettingViewType::CharaCard);
    clock.Advance(600);
    DeckEditManager::Destroy();  // saved when the scene ends, with the time the view was left

    // An hour after the visit, written in UTC and in the local zone: NEW either way.
    const DateTime visit = DeckEditManager::Instance().GetVisitTime(SettingViewType::CharaCard);
    EXPECT_EQ(visit, At("2026-12-28T01:00:00Z"));
    // An item is NEW when the visit is earlier than the time it was got. 02:00Z and 11:00 local
    // are the same moment, so both comparisons must agree.
    EXPECT_LT(visit, At("2026-12-28T02:00:00Z"));
    EXPECT_LT(visit, At("2026-12-28 11:00:00"));
    EXPECT_FALSE(visit < At("2026-12-28 09:59:00")) << "got before the visit";
    // The checks above are EXPECTs, which carry on after a failure, so the zone is put back for
    // later tests in any case.
    if (zone != nullptr) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(DeckEditVisitTimeTest, AViewTheSavedRecordLacksStartsAtTheTimeOfLoading) {
    DeckEditVisitTimeSaveData record;
    record.visitTimes.Set("Deck", DeckEditVisitTimeSaveData::PackLocal(At("2020-01-01T00:00:00Z")));
    record.Save();
    // Read before the manager first loads. The manual clock stands still in between, so the
    // comparison can be exact.
    const DateTime now = DateTime::FromUnixMilliseconds(clock.WallUnixMilliseconds());
    EXPECT_EQ(DeckEditManager::Instance().GetVisitTime(SettingViewType::Deck),
              At("2020-01-01T00:00:00Z"));
    EXPECT_EQ(DeckEditManager::Instance().GetVisitTime(SettingViewType::Prop), now);
}

}  // namespace
}  // namespace Zavel::Scenes::DeckEdit
