// The high-score popup: hidden until its picture and sound are in, the rank arrow by rank,
// the voice only when asked, and an OK that works during the celebration.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "Scenes/PuzzleResult/HighScoreRewardPopup/UIHighScoreRewardPopup.h"
#include "Scenes/PuzzleResult/HighScoreUpdate/UIHighScoreUpdatePopup.h"
#include "engine/ui/canvas_group.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/framework/SoundFixture.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate {
namespace {

using Zavel::Common::User::UserManager;
using Zavel::Common::User::Data::UserCharaCardVoiceData;
using VoiceType = Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;

// Key of the celebration sound: the fixture stocks the sheet under it, and the tests look up its
// start and its reference count by it.
const std::string kSheet = "Sounds/zvl_se_menu_highscore";
const std::string kCard = "1001";
// Holds the id in kCard twice, in the folder and at the end, so the two constants must change
// together.
const std::string kVoiceSheet = "Ids/CharaCard/1001/Sounds/Voice/AddDownload/zvl_vo_highscore_1001";

// The bases are built in this order and torn down in reverse, so the sound set-up outlives the
// chrome.
struct HighScorePopupTest : framework_test::SoundSetUp, chrome_test::ChromeFixture {
    // Installed after both bases and before the constructor body. The destructor uninstalls it
    // while the members and bases are still alive.
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    Zavel::TestSupport::BundleShelf shelf;
    int closes = 0;

    HighScorePopupTest() {
        // The texts the popups look up by id. "{0}位" turns rank 12 into "12位", and "{0}×{1}" turns
        // a name and a quantity into "ジェム×5". A test that expects another text needs its id here
        // first.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_HighScoreAnimation_OrderNum", "{0}位"},
            {"ranking_name_1", "週間ランキング"},
            {"card_name_1001", "ヴェマーラ"},
            {"G_PuzzleResult_RankingReward_TitleMsg", "ランキング報酬"},
            {"G_PuzzleResult_RankingReward_TextMsg", "報酬を獲得しました"},
            {"G_PuzzleResult_RankingReward_ItemWithNum", "{0}×{1}"},
            {"G_PuzzleResult_RankingReward_Score", "{0}点達成"},
            {"item_name_gem", "ジェム"},
            {"item_name_coin", "コイン"},
        });
        sheets->downloaded[kSheet] = framework_test::OneCueSheet("zvl_se_menu_highscore", 0.3);
        // Both popups' templates go on the shelf, as the reward test shares this fixture with the
        // celebration tests.
        ShelveTemplate(
            shelf, Scenes::Common::Dialog::AssetPath(
                       Scenes::Common::Dialog::AssetBundleItem::
                           Scenes__PuzzleResult__HighScoreUpdate__UITemplates__HighScoreUpdate));
        ShelveTemplate(
            shelf,
            Scenes::Common::Dialog::AssetPath(
                Scenes::Common::Dialog::AssetBundleItem::
                    Scenes__PuzzleResult__HighScoreRewardPopup__UITemplates__HighScoreRewardPopup));
    }
    ~HighScorePopupTest() override { chrome_test::RecordingLoads::Uninstall(); }

    // Hands the picture over and lets the sound sheet arrive.
    static bool Shown(UIHighScoreUpdatePopup* popup) {
        // Full alpha alone is not enough: a popup that can be seen but takes no input counts as
        // not shown.
        auto* group = popup->Owner().GetComponent<engine::CanvasGroup>();
        return group->Alpha() == 1 && group->Interactable();
    }
    // Call it straight after opening, before a load is released or a frame runs, because it first
    // checks that the popup is still hidden. The frames come after the release, so the sound sheet
    // gets time to arrive as well.
    void Arrive(UIHighScoreUpdatePopup* popup) {
        EXPECT_FALSE(Shown(popup)) << "hidden while loading";
        loads->ReleaseAll();
        h.StepFrames(3);
        EXPECT_TRUE(Shown(popup));
    }
    // The callback points at this fixture, so a popup that keeps it must not call it after the
    // test has ended.
    std::function<void()> CountClose() {
        return [this] { ++closes; };
    }
};

// Up needs an earlier rank and a smaller number after it. 30 -> 12 rises. 0 -> 12 does not, since
// 0 stands for no entry yet, and neither does an equal or a worse rank.
TEST_F(HighScorePopupTest, TheRankArrowRisesOnlyForABetterRankAfterAnEntry) {
    struct Case {
        std::int64_t before;
        std::int64_t after;
        bool up;
    };
    for (const Case c :
         {Case{0, 12, false}, Case{30, 12, true}, Case{12, 12, false}, Case{12, 30, false}}) {
        SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.after));
        UIHighScoreUpdatePopup::RankingData ranking;
        ranking.nameMsgId = "ranking_name_1";
        ranking.beforeRank = c.before;
        ranking.afterRank = c.after;
        auto* popup = UIHighScoreUpdatePopup::OpenRankingHighScoreView("chara01", 98765, ranking,
                                                                       CountClose(), "");
        Arrive(popup);
        UIRankingHighScore& view = *popup->rankingHighScoreRoot;
        // One popup carries the three views as separate roots, and opening it for a ranking must
        // leave just that root on.
        EXPECT_TRUE(view.Owner().ActiveSelf());
        EXPECT_FALSE(popup->playerHighScoreRoot->ActiveSelf());
        EXPECT_FALSE(popup->fuboHighScoreRoot->Owner().ActiveSelf());
        EXPECT_EQ(view.rankingNameText->GetText(), "週間ランキング");
        EXPECT_EQ(view.rankNumText->GetText(), std::to_string(c.after) + "位");
        EXPECT_EQ(view.upRankArrow->Owner().ActiveSelf(), c.up);
        // Exactly one arrow is on in each case, so a fall such as 12 -> 30 shows the keep arrow
        // too.
        EXPECT_EQ(view.keepRankArrow->Owner().ActiveSelf(), !c.up);
        // Takes this case's popup down and runs a frame before the next one opens, so the cases do
        // not pile up.
        engine::SceneObject::Destroy(&popup->Owner());
        h.StepFrames(1);
    }
}

TEST_F(HighScorePopupTest, TheSoundAlwaysPlaysAndTheVoiceOnlyWhenAsked) {
    // The voice entry and its loaded sheet are there in both passes, which leaves the voice
    // argument as the one difference between them.
    UserManager::Instance().UserVoiceData()->Update(
        {UserCharaCardVoiceData::Data(kCard, VoiceType::highscore, {0b1})});
    sheets->inBuild[kVoiceSheet] = framework_test::OneCueSheet("zvl_vo_highscore_1001_00", 0.2);
    Scenes::Common::Voice::VoiceManager::Instance().LoadCueSheets(
        std::array{kCard}, std::array{VoiceType::highscore}, nullptr);
    h.StepFrames(2);
    for (const std::string& voice : {std::string(), kCard}) {
        SCOPED_TRACE(voice.empty() ? "no voice" : "voice");
        // Without this the second pass would still find the first pass's start of the celebration
        // sound and pass on it.
        Backend().ClearEvents();
        auto* popup = UIHighScoreUpdatePopup::OpenFuboHighScoreView(kCard, 4321, "card_name_1001",
                                                                    CountClose(), voice);
        Arrive(popup);
        EXPECT_EQ(popup->fuboHighScoreRoot->charaCardNameText->GetText(), "ヴェマーラ");
        EXPECT_TRUE(StartedOnSheet(kSheet));
        // Checked both ways: in the first pass the voice sheet is loaded and could play, yet must
        // stay silent.
        EXPECT_EQ(StartedOnSheet(kVoiceSheet), !voice.empty());
        engine::SceneObject::Destroy(&popup->Owner());
        h.StepFrames(1);
    }
}

TEST_F(HighScorePopupTest, OkDuringTheCelebrationClosesAtOnceReleasesTheSoundAndCallsBackOnce) {
    auto* popup =
        UIHighScoreUpdatePopup::OpenPlayerHighScoreView(kCard, 1'234'567, CountClose(), "");
    Arrive(popup);
    EXPECT_TRUE(popup->playerHighScoreRoot->ActiveSelf());
    // Stops the test here if nothing is playing, since a tap after the end would prove nothing
    // about closing early.
    ASSERT_TRUE(popup->animationPlayer->IsPlay()) << "the celebration runs";
    // The popup holds one reference to the sheet while it is open. The count must be back at 0
    // after OK, or the sheet would stay in memory.
    EXPECT_EQ(Sound().CueSheetCounter(kSheet), 1);
    // This reference turns false once the popup is destroyed, while the raw pointer would dangle
    // and must not be used after the tap.
    const engine::Ref<UIHighScoreUpdatePopup> kept = popup;
    Tap(chrome_test::CentreOf(popup->okBUtton->Owner()), chrome_test::kReleaseFrames);
    EXPECT_FALSE(kept);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Sound().CueSheetCounter(kSheet), 0);
    // Runs on well after the close, so a second callback from the cut-short celebration would show
    // up as 2.
    h.StepFrames(60);
    EXPECT_EQ(closes, 1);
}

TEST_F(HighScorePopupTest, TheRewardPopupListsEveryItemWithItsEntrysScoreAndClosesOnOk) {
    using HighScoreRewardPopup::UIHighScoreRewardItem;
    using HighScoreRewardPopup::UIHighScoreRewardPopup;
    // Each item gets the type gem, the coin as well, so the expected row text has to come from the
    // name's message and the quantity.
    const auto item = [](const char* name, std::int32_t qty) {
        Zavel::Common::Network::Http::Protocol::Data::ItemData data;
        data.itemType = Zavel::Common::Network::Http::Protocol::Data::ItemType::gem;
        data.name = name;
        data.qty = qty;
        return data;
    };
    // Three entries with two, no and one item make 2 + 0 + 1 = 3 rows.
    std::vector<UIHighScoreRewardPopup::RewardData> rewards(3);
    rewards[0].score = 10000;
    rewards[0].itemDataList = {{item("item_name_gem", 5), item("item_name_coin", 300)}};
    rewards[1].score = 20000;  // no item list: no row
    rewards[2].score = 50000;
    rewards[2].itemDataList = {{item("item_name_gem", 20)}};
    auto* popup = UIHighScoreRewardPopup::Open(rewards, CountClose());
    EXPECT_EQ(popup->titleText->GetText(), "ランキング報酬");
    std::vector<std::string> rows;
    // The rows are siblings of the template row, so its parent is the list to walk. The template
    // itself is inactive and is left out by the ActiveSelf check.
    const engine::SceneObject& list = *popup->rewardListItem->Owner().Parent();
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
        const engine::SceneObject& row = *list.Child(i);
        if (row.ActiveSelf()) {
            const auto* shown = row.GetComponent<UIHighScoreRewardItem>();
            rows.push_back(shown->itemNameAndQtyText->GetText() + " " +
                           shown->achieveScoreText->GetText());
        }
    }
    // The order is that of the entries and of the items within them. An entry's score is repeated
    // on each of its rows: 10000 stands beside both the gems and the coins.
    EXPECT_EQ(rows, (std::vector<std::string>{"ジェム×5 10000点達成", "コイン×300 10000点達成",
                                              "ジェム×20 50000点達成"}));
    EXPECT_FALSE(popup->rewardListItem->Owner().ActiveSelf()) << "the template row stays hidden";
    const engine::Ref<UIHighScoreRewardPopup> kept = popup;
    Tap(chrome_test::CentreOf(popup->okButton->Owner()), chrome_test::kReleaseFrames);
    EXPECT_FALSE(kept);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate
