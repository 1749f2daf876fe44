// The card result effect: the gauge's rounds over the levels gained, and the popup's unlock
// play. Touches come back on every path, a missing template included, and OK runs once.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/DeckEdit/CardResultEffectData.h"
#include "Scenes/Common/DeckEdit/CardResultEffectPopup.h"
#include "Scenes/Common/DeckEdit/UIExpGaugeAnimation.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "Scenes/DeckEdit/ExpGainData.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/SoundFixture.h"
#include "tests/support/bundle_shelf.h"

namespace {

using Zavel::Scenes::Common::DeckEdit::CardResultEffectData;
using Zavel::Scenes::Common::DeckEdit::CardResultEffectPopup;
using Zavel::Scenes::Common::DeckEdit::UIExpGaugeAnimation;
using Zavel::Scenes::DeckEdit::ExpGainData;
using Zavel::Scenes::DeckEdit::ExpGaugeData;

// Limit and maximum are set to the same level, so a gauge made here has no lower cap to stop at.
// The default of 60 is far above the levels in most cases; a case about the maximum passes its
// own.
ExpGaugeData Gauge(int level, int percentage, int max = 60) {
    Zavel::Common::Network::Http::Protocol::Data::LevelData data;
    data.current = level;
    data.limit = max;
    data.max = max;
    return ExpGaugeData(0, percentage, Zavel::Scenes::Common::Icon::LevelDataState(data));
}

// A stopper that does not exist yet counts as zero stops, so the check also holds on a path that
// never stopped touches.
int StopCount() {
    auto* stopper = Zavel::Common::Touch::TouchStopper::Existing();
    return stopper ? stopper->StopCount() : 0;
}

struct CardResultEffectTest : chrome_test::ChromeFixture {};

TEST_F(CardResultEffectTest, TheGaugeEndsAtTheResultFillOnceItsCounterReachesOrPassesTheEnd) {
    struct Case {
        const char* name;
        ExpGaugeData start;
        ExpGaugeData result;
        // The level the counter stands at when the play is over, which is not always the result's
        // level: see the last case.
        int endCounter;
    };
    // From level 3 to 3 the counter stays at 3, and from 3 to 6 it goes up three times. With a
    // maximum of 10, the run from 8 stops at 10 with the fill at the result's 0. When the result
    // (4) is below the start (5), the counter has already passed the end, so it stays at 5 while
    // the fill still goes to the result's 30.
    for (const Case& c :
         {Case{"within one level", Gauge(3, 20), Gauge(3, 70), 3},
          Case{"three levels", Gauge(3, 20), Gauge(6, 40), 6},
          Case{"to the maximum, stopping at once", Gauge(8, 50), Gauge(10, 0, 10), 10},
          Case{"a result below the start", Gauge(5, 50), Gauge(4, 30), 5}}) {
        SCOPED_TRACE(c.name);
        auto* base = Zavel::Scenes::Common::Dialog::TemplateParts::Panel(Screen(), "Gauge", {0, 0},
                                                                         {400, 20}, {1, 1, 1, 1});
        auto* gauge = base->Owner().AddComponent<UIExpGaugeAnimation>();
        gauge->gauge = base;
        int finished = 0;
        // The callback holds `finished` by reference, so the gauge must not outlive this pass of
        // the loop; it is destroyed at the end of it.
        gauge->StartGaugeAnimation(ExpGainData(c.start, c.result), [&] { ++finished; });
        ASSERT_TRUE(h.StepUntil([&] { return finished > 0; }, 60 * 10));
        // The extra frames give a second finish call the time to show itself; the wait above ends
        // at the first one.
        h.StepFrames(30);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(gauge->IsAnimating());
        EXPECT_EQ(gauge->LevelCounter(), c.endCounter);
        EXPECT_FLOAT_EQ(base->FillAmount(), c.result.ProgressPercentageDecimal);
        engine::SceneObject::Destroy(&base->Owner());
    }
}

TEST_F(CardResultEffectTest, TheUnlockPlaysToOkAndAMissingTemplateStillGoesOn) {
    // Start and result gauges are equal, so nothing is gained: what changes is the pair of numbers
    // in the text, 40 to 50.
    const auto data = CardResultEffectData::CreateAsUnlock(
        Gauge(40, 0, 60), Gauge(40, 0, 60),
        Zavel::Scenes::Common::Icon::BeforeAfterTextData(40, 50));
    {
        // This part has to come before the shelf below is made, since it needs the template to be
        // absent. The caller's OK still runs, so a flow that waits for it goes on, and no touch
        // stop is left behind.
        SCOPED_TRACE("no template");
        int ok = 0;
        CardResultEffectPopup::Create(nullptr, data, [&] { ++ok; });
        h.StepFrames(2);
        EXPECT_EQ(ok, 1);
        EXPECT_EQ(StopCount(), 0);
        EXPECT_EQ(engine::SceneObject::FindFirstActive<CardResultEffectPopup>(), nullptr);
    }
    Zavel::TestSupport::BundleShelf shelf;
    ShelveTemplate(shelf, Zavel::Scenes::Common::Dialog::AssetPath(
                              Zavel::Scenes::Common::Dialog::AssetBundleItem::
                                  Scenes__Common__DeckEdit__UITemplates__ResultEffectPopup));
    // Both ways through the popup must end in the same state: OK shown, nothing confirmed yet.
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played out");
        int ok = 0;
        CardResultEffectPopup::Create(nullptr, data, [&] { ++ok; });
        // A Ref turns false once its object is destroyed, which is what the check after the OK tap
        // reads. A plain pointer would dangle there.
        engine::Ref<CardResultEffectPopup> popup =
            engine::SceneObject::FindFirstActive<CardResultEffectPopup>();
        ASSERT_TRUE(popup);
        // Becoming skippable marks the end of the opening. The touch stop has to be gone by now,
        // or the tap below would not reach the popup.
        ASSERT_TRUE(h.StepUntil([&] { return popup->IsSkippable(); }, 60 * 5));
        EXPECT_EQ(StopCount(), 0) << "touches are back once it is up";
        EXPECT_FALSE(popup->okButton->Owner().ActiveInHierarchy());
        if (skip) {
            Tap({320, 900}, chrome_test::kReleaseFrames);
            EXPECT_FALSE(popup->IsSkippable()) << "a second tap does nothing";
        }
        ASSERT_TRUE(
            h.StepUntil([&] { return popup->okButton->Owner().ActiveInHierarchy(); }, 60 * 5));
        // Neither skipping nor playing to the end may count as OK; only the button's tap runs the
        // callback.
        EXPECT_EQ(ok, 0);
        Tap(chrome_test::CentreOf(popup->okButton->Owner()), chrome_test::kReleaseFrames);
        EXPECT_EQ(ok, 1);
        EXPECT_FALSE(popup) << "OK closes it";
        EXPECT_EQ(StopCount(), 0);
    }
}

// The growth results by the level and rank factories: a level or rank gained plays one of the
// card's unlocked level-up voices once the gauge is done; a gain within the level, or no card
// given, plays none.
struct CardResultEffectVoiceTest : framework_test::SoundSetUp, chrome_test::ChromeFixture {
    static constexpr const char* kCard = "chara_card_001_01";
    // The cue name carries the card's id, so a voice of another card would not be counted as this
    // one.
    static constexpr const char* kVoice = "zvl_vo_lvup_chara_card_001_01_00";
    using VoiceType = Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;

    // The sound base comes first in the base list, so it is set up before the chrome base and
    // outlives it. `sheets` can therefore be filled here, before a popup asks for a sound.
    CardResultEffectVoiceTest() {
        for (const char* cue :
             {"zvl_se_menu_gacha_compo", "zvl_se_menu_lv_unlock", "zvl_se_menu_lv_up"}) {
            sheets->downloaded[std::string("Sounds/") + cue] = framework_test::OneCueSheet(cue);
        }
        sheets->inBuild["InBuild/Sounds/zvl_se_common_gaugeup"] =
            framework_test::OneCueSheet("zvl_se_common_gaugeup", 0.5, true);
        using Zavel::Common::User::Data::UserCharaCardVoiceData;
        // The mask has only its lowest bit set, so one level-up voice is unlocked and the choice
        // among unlocked voices has a single outcome. The test can then expect kVoice by name.
        Zavel::Common::User::UserManager::Instance().UserVoiceData()->Update(
            {UserCharaCardVoiceData::Data(kCard, VoiceType::lvup, {0b1})});
        // The sheet's name comes from the same loader class the game has for it, so the key
        // follows any change in the naming rule.
        const std::string sheet = Zavel::Common::Resource::AssetBundle::Loader::IdLoader::
            CharaCardIdLoader::GetVoiceCueSheetName(
                kCard, VoiceType::lvup, Zavel::Scenes::Common::Voice::VoiceManager::FilePrefix);
        sheets->inBuild[sheet] = framework_test::OneCueSheet(kVoice, 0.2);
        // The same sheet is put in both places, so the test does not depend on which of them the
        // voice is looked for in.
        sheets->downloaded[sheet] = sheets->inBuild[sheet];
        ShelveTemplate(shelf, Zavel::Scenes::Common::Dialog::AssetPath(
                                  Zavel::Scenes::Common::Dialog::AssetBundleItem::
                                      Scenes__Common__DeckEdit__UITemplates__ResultEffectPopup));
    }
    // Counts the recorded starts that end with the cue's name, whatever stands before it. The size
    // test must come first: for a start shorter than the cue the unsigned subtraction would wrap
    // round, and compare would throw.
    static int StartsOf(const std::string& cue) {
        int count = 0;
        for (const std::string& start : Starts()) {
            count += start.size() >= cue.size() &&
                             start.compare(start.size() - cue.size(), cue.size(), cue) == 0
                         ? 1
                         : 0;
        }
        return count;
    }
    Zavel::TestSupport::BundleShelf shelf;
};

TEST_F(CardResultEffectVoiceTest, ALevelOrRankGainedPlaysTheCardsLevelUpVoice) {
    using Zavel::Scenes::Common::DeckEdit::ResultType;
    using Zavel::Scenes::Common::Icon::BeforeAfterTextData;
    struct Case {
        const char* name;
        CardResultEffectData data;
        ResultType type;
        // Expected starts of the level-up sound, one for each level or rank gained; `voices` is
        // counted apart, as it does not grow with the levels.
        int levelUps;
        int voices;
    };
    const CardResultEffectData::ExtraTextData extra;
    // From level 3 to 6 the sound plays three times but the voice once. Staying at 3 gives ExpUp
    // and neither. A rank from 2 to 3 gives one of each. With an empty card id the level sound
    // still plays, but there is no card to take a voice from.
    const Case cases[] = {
        {"three levels",
         CardResultEffectData::CreateAsLevel(Gauge(3, 20), Gauge(6, 40), "",
                                             BeforeAfterTextData(3, 6), extra, kCard),
         ResultType::LevelUp, 3, 1},
        {"within the level",
         CardResultEffectData::CreateAsLevel(Gauge(3, 20), Gauge(3, 70), "",
                                             BeforeAfterTextData(3, 3), extra, kCard),
         ResultType::ExpUp, 0, 0},
        {"a rank",
         CardResultEffectData::CreateAsRank(Gauge(2, 50, 7), Gauge(3, 0, 7), "",
                                            BeforeAfterTextData(2, 3), extra, kCard),
         ResultType::RankUp, 1, 1},
        {"no card",
         CardResultEffectData::CreateAsLevel(Gauge(3, 20), Gauge(4, 40), "",
                                             BeforeAfterTextData(3, 4), extra, ""),
         ResultType::LevelUp, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The factory settles the type from what it is given, before a popup exists: CreateAsLevel
        // yields ExpUp, not LevelUp, when the level stays the same.
        EXPECT_EQ(c.data.Type, c.type);
        // Without this the starts of the earlier cases would be added to this one's counts.
        Backend().ClearEvents();
        int ok = 0;
        CardResultEffectPopup::Create(nullptr, c.data, [&] { ++ok; });
        engine::Ref<CardResultEffectPopup> popup =
            engine::SceneObject::FindFirstActive<CardResultEffectPopup>();
        ASSERT_TRUE(popup);
        ASSERT_TRUE(h.StepUntil([&] { return popup->IsSkippable(); }, 60 * 5));
        // The play is not skipped, so that every level-up sound is heard; the wait is longer than
        // in the unlock test because the gauge has to run through its levels.
        ASSERT_TRUE(
            h.StepUntil([&] { return popup->okButton->Owner().ActiveInHierarchy(); }, 60 * 10));
        // The voice comes after the gauge, so a few more frames are given for a late or repeated
        // start to be recorded.
        h.StepFrames(10);
        EXPECT_EQ(StartsOf("zvl_se_menu_lv_up"), c.levelUps);
        EXPECT_EQ(StartsOf(kVoice), c.voices);
        // Closing the popup also clears the way for the next case, where FindFirstActive must find
        // the new one.
        Tap(chrome_test::CentreOf(popup->okButton->Owner()), chrome_test::kReleaseFrames);
        EXPECT_EQ(ok, 1);
    }
}

}  // namespace
