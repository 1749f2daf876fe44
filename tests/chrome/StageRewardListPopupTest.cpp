/*
 * Opens the stage reward popup from hand-built setup data and checks the texts, active flags,
 * dialogs and pixels that result. Each test fills a StageMapPuzzleSetupData through the helpers,
 * opens the popup, steps frames and reads its panels back through PanelOf and ItemsOf. Icon loads
 * stay pending in RecordingLoads until ReleaseAll, so a test can look at the popup both before and
 * after it becomes visible. The fixture's message texts and templates have to be in place before a
 * popup is opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/ItemDialog.h"
#include "Scenes/Common/PuzzleSetup/StageRewardListPopup/UIStageRewardListPopup.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas_group.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/support/expect_pixel.h"

using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;
using Zavel::Common::Network::Http::Protocol::Data::ChestItemDetailData;
using Zavel::Common::Network::Http::Protocol::Data::ItemData;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Network::Http::Protocol::Data::PuzzleType;
using Zavel::Common::Network::Http::Protocol::Data::StageData;
using Zavel::Common::Network::Http::Protocol::Data::StageMapPuzzleSetupData;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
using Zavel::Scenes::Common::Dialog::ItemDialog;
using Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup::UIStageRewardItem;
using Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup::UIStageRewardListPopup;
using Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup::UIStageRewardPanel;

namespace {

// The name and description are message ids, not display text. The fixture's message master turns
// them into the words that the item dialog test compares.
ItemData Coin(std::int32_t qty) {
    ItemData item;
    item.itemType = ItemType::coin;
    item.itemId = "coin";
    item.qty = qty;
    item.name = "item_name_coin";
    item.description = "item_desc_coin";
    return item;
}

// The rate counts hundredths of a percent: 125 is shown as 1.25% and 2500 as 25%. Each drop holds
// the same ten coins, so only the rate tells two of them apart.
ChestItemDetailData Drop(std::int32_t rate) {
    ChestItemDetailData chest;
    chest.itemData = Coin(10);
    chest.rate = rate;
    return chest;
}

// Builds the setup data of a stage with three challenges, the first `cleared` of which are done.
// `cleared` has to stay within 0 to 3, because the loop indexes the list without a bounds check.
// An empty `threeStar` means that the stage has no three-star reward, and an empty `drops` that
// the chest holds nothing.
StageMapPuzzleSetupData SetupData(int cleared, std::optional<ItemData> threeStar,
                                  std::vector<ChestItemDetailData> drops, bool chestUnlocked) {
    StageMapPuzzleSetupData data;
    data.stagemapName = "map_name_1";
    data.stageData.emplace();
    data.stageData->stageMaster.emplace();
    data.stageData->stageMaster->stageNameMsgId = "stage_name_3";
    // The list has three entries whatever `cleared` is, so a count of 2 leaves one challenge open
    // instead of making the list shorter.
    data.stageData->challengeList.emplace(3);
    for (int i = 0; i < cleared; ++i) {
        (*data.stageData->challengeList)[static_cast<std::size_t>(i)].isCleard = true;
    }
    data.stageReward.emplace();
    data.stageReward->threeStarReward = std::move(threeStar);
    data.stageReward->chestItemList = std::move(drops);
    data.isUnlockedDropChest = chestUnlocked;
    return data;
}

// The recording loads are installed by a member initializer, which runs before the constructor
// body, so they are already active when the templates are shelved.
struct StageRewardListPopupTest : chrome_test::ChromeFixture {
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    Zavel::TestSupport::BundleShelf shelf;

    StageRewardListPopupTest() {
        // Texts with {0} and {1} are filled in by the popup. The stage name line, for example,
        // joins the texts of map_name_1 and stage_name_3 with a space between them.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_Stage_RewardList_Title", "報酬一覧"},
            {"G_Stage_RewardList_StageName", "{0} {1}"},
            {"G_Cstage_Stagename_0001", "キャラステージ"},
            {"G_Stage_RewardList_StarRewardTitle", "星3報酬"},
            {"G_Stage_RewardList_TreasureRewardTitle", "宝箱報酬"},
            {"G_Stage_RewardList_NonItemMsg", "報酬はありません"},
            {"G_Stage_RewardList_NotOpenTreasureMsg", "宝箱は未開放です"},
            {"G_Stage_RewardList_Notice", "確率は目安です"},
            {"G_Stage_RewardList_ItemNum", "×{0}"},
            {"G_Stage_RewardList_TreasureRewardProbability", "確率{0}%"},
            {"map_name_1", "はじまりの森"},
            {"stage_name_3", "ステージ3"},
            {"item_name_coin", "コイン"},
            {"item_desc_coin", "買い物に使う"},
        });
        ShelveTemplate(
            shelf,
            AssetPath(
                AssetBundleItem::
                    Scenes__Common__PuzzleSetup__StageRewardListPopup__UITemplates__StageRewardListPopup));
        // The item dialog needs its own template because a tap on a reward opens it from within
        // the popup.
        ShelveTemplate(
            shelf,
            AssetPath(
                AssetBundleItem::Scenes__Common__Dialog__ItemDialog__UITemplates__ItemDialog));
    }
    // Runs before the members and the ChromeFixture base are destroyed, so each test puts back the
    // loading it replaced while the rest of the fixture still exists.
    ~StageRewardListPopupTest() override { chrome_test::RecordingLoads::Uninstall(); }

    // The filled panels: the three-star one, then the drop one (the template is first).
    static UIStageRewardPanel* PanelOf(UIStageRewardListPopup* popup, std::size_t index) {
        // The popup's own panel field refers to the template, so the filled panels are reached as
        // its siblings: index 0 reads child 1 and index 1 reads child 2.
        return popup->stageRewardPanel->Owner()
            .Parent()
            ->Child(index + 1)
            ->GetComponent<UIStageRewardPanel>();
    }
    static std::vector<UIStageRewardItem*> ItemsOf(UIStageRewardPanel* panel) {
        std::vector<UIStageRewardItem*> items;
        const engine::SceneObject& root = *panel->stageRewardItemListRoot;
        // Child 0 is the row template and is skipped. A list with nothing but the template
        // therefore gives an empty vector, which is how the tests see that no item was created.
        for (std::size_t i = 1; i < root.ChildCount(); ++i) {
            items.push_back(root.Child(i)->GetComponent<UIStageRewardItem>());
        }
        return items;
    }
    // Gives null both when no dialog is open and when the last one in the manager's list is of
    // another type, so callers assert on the result before using it.
    static ItemDialog* NewestItemDialog() {
        const auto& list = DialogManager::Instance().Dialogs();
        return list.empty() ? nullptr : dynamic_cast<ItemDialog*>(list.back().Dialog.Get());
    }
};

}  // namespace

TEST_F(StageRewardListPopupTest,
       TheObtainedMarkNeedsThreeClearedChallengesAndThePopupShowsOnceLoaded) {
    struct Case {
        int cleared;
        bool marked;
    };
    // The two cases lie on either side of the limit: two of three cleared challenges leave the
    // mark hidden, and the third one shows it.
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.cleared);
        auto* popup = UIStageRewardListPopup::Open(
            PuzzleType::stagemap, SetupData(c.cleared, Coin(500), {Drop(2500)}, true));
        // The loads are deliberately not released yet. The texts and rows can already be read at
        // this point, while the canvas group still keeps the popup transparent and untouchable.
        h.StepFrames(1);
        auto* group = popup->Owner().GetComponent<engine::CanvasGroup>();
        EXPECT_EQ(group->Alpha(), 0) << "hidden while icons load";
        EXPECT_FALSE(group->Interactable());
        EXPECT_EQ(popup->popupTitleText->GetText(), "報酬一覧");
        EXPECT_EQ(popup->stageNameText->GetText(), "はじまりの森 ステージ3");

        const auto stars = ItemsOf(PanelOf(popup, 0));
        ASSERT_EQ(stars.size(), 1u);
        EXPECT_EQ(stars[0]->itemGetIconImage->Owner().ActiveSelf(), c.marked);
        EXPECT_EQ(stars[0]->itemQtyText->GetText(), "×500");
        // The three-star reward is certain and has no probability line, so its sub text is absent
        // and not merely empty.
        EXPECT_FALSE(stars[0]->ItemDescriptionSubText().has_value());

        // Visibility follows the finished loads, and a few frames have to pass before the popup
        // reacts to them.
        loads->ReleaseAll();
        h.StepFrames(2);
        EXPECT_EQ(group->Alpha(), 1);
        EXPECT_TRUE(group->Interactable());
        // The frame after the request lets the popup go away before the next case opens its own.
        engine::SceneObject::Destroy(&popup->Owner());
        h.StepFrames(1);
    }
}

TEST_F(StageRewardListPopupTest, EachPanelShowsItsListOrTheMessageItsCaseCallsFor) {
    struct Case {
        const char* name;
        std::optional<ItemData> threeStar;
        std::vector<ChestItemDetailData> drops;
        bool unlocked;
        // From here on the fields hold what is expected: the number of rows and the message for
        // each panel, then whether the drop panel shows its notice.
        std::size_t starItems;
        std::string starMessage;  // empty: hidden
        std::size_t dropItems;
        std::string dropMessage;
        bool notice;
    };
    // The lock outranks the contents: a locked chest gives the not-open message with or without
    // drops, and no rows even when there are some. An open but empty chest falls back to the
    // no-reward message. The notice goes with visible drops, so it appears in the first case
    // alone.
    const std::vector<Case> cases = {
        {"no three-star reward, open chest with drops",
         std::nullopt,
         {Drop(100), Drop(200)},
         true,
         0,
         "報酬はありません",
         2,
         "",
         true},
        {"locked chest with drops",
         Coin(1),
         {Drop(100)},
         false,
         1,
         "",
         0,
         "宝箱は未開放です",
         false},
        {"open chest without drops", Coin(1), {}, true, 1, "", 0, "報酬はありません", false},
        {"locked chest without drops", Coin(1), {}, false, 1, "", 0, "宝箱は未開放です", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* popup = UIStageRewardListPopup::Open(PuzzleType::stagemap,
                                                   SetupData(0, c.threeStar, c.drops, c.unlocked));
        h.StepFrames(1);
        // Both panels go through the same checks, since they are the same component filled with
        // different data.
        for (const auto& [panel, items, message] :
             {std::tuple{PanelOf(popup, 0), c.starItems, c.starMessage},
              std::tuple{PanelOf(popup, 1), c.dropItems, c.dropMessage}}) {
            EXPECT_EQ(ItemsOf(panel).size(), items);
            // The list and the message exclude each other: a panel with rows hides its message
            // root, and a panel without rows shows it.
            EXPECT_EQ(panel->stageRewardItemListRoot->ActiveSelf(), items > 0);
            EXPECT_EQ(panel->noItemMessageTextRoot->ActiveSelf(), !message.empty());
            // A hidden message may hold any text, so its wording is compared only when it is meant
            // to be seen.
            if (!message.empty()) {
                EXPECT_EQ(panel->noItemMessageText->GetText(), message);
            }
        }
        EXPECT_EQ(PanelOf(popup, 0)->panelTitleText->GetText(), "星3報酬");
        EXPECT_EQ(PanelOf(popup, 1)->panelTitleText->GetText(), "宝箱報酬");
        EXPECT_FALSE(PanelOf(popup, 0)->dropItemTipsRoot->ActiveSelf());
        EXPECT_EQ(PanelOf(popup, 1)->dropItemTipsRoot->ActiveSelf(), c.notice);
        // None of the checks above waited for the icons. Releasing them here keeps a pending load
        // from outliving its popup and reaching the next case.
        loads->ReleaseAll();
        engine::SceneObject::Destroy(&popup->Owner());
        h.StepFrames(1);
    }
}

TEST_F(StageRewardListPopupTest, ATapShowsTheItemDialogWithTheDropRateOnlyForADrop) {
    auto* popup = UIStageRewardListPopup::Open(
        PuzzleType::stagemap, SetupData(3, Coin(500), {Drop(125), Drop(2500)}, true));
    // The popup ignores touches until its loads are done, so they are released before the first
    // tap.
    loads->ReleaseAll();
    h.StepFrames(2);
    const auto drops = ItemsOf(PanelOf(popup, 1));
    ASSERT_EQ(drops.size(), 2u);
    // 125 / 100 gives 1.25 and 2500 / 100 gives 25, which shows that decimals appear only where
    // they are needed.
    EXPECT_EQ(drops[0]->ItemDescriptionSubText(), "確率1.25%");
    EXPECT_EQ(drops[1]->ItemDescriptionSubText(), "確率25%");

    Tap(chrome_test::CentreOf(drops[0]->Owner()), chrome_test::kReleaseFrames);
    ItemDialog* dialog = NewestItemDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleText->GetText(), "コイン");
    EXPECT_EQ(dialog->mainText->GetText(), "買い物に使う");
    EXPECT_EQ(dialog->subText->GetText(), "確率1.25%");
    // The first dialog is removed and its loads are released before the next tap, so a dialog
    // found afterwards must come from that second tap.
    engine::SceneObject::Destroy(&dialog->Owner());
    loads->ReleaseAll();
    h.StepFrames(2);

    Tap(chrome_test::CentreOf(ItemsOf(PanelOf(popup, 0))[0]->Owner()), chrome_test::kReleaseFrames);
    dialog = NewestItemDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->subText->Owner().ActiveSelf()) << "the three-star reward has no sub text";
    engine::SceneObject::Destroy(&dialog->Owner());
    loads->ReleaseAll();
    h.StepFrames(2);

    // A Ref turns false once its object is destroyed. The raw pointer could not be tested after
    // the tap, as it would dangle.
    engine::Ref<UIStageRewardListPopup> alive = popup;
    Tap(chrome_test::CentreOf(popup->closeButton->Owner()), chrome_test::kReleaseFrames);
    EXPECT_FALSE(alive) << "the close button destroys the popup";
}

TEST_F(StageRewardListPopupTest, ACharaStageNamesItselfAndAnUnknownPuzzleTypeIsRefused) {
    // The setup data still carries a map and a stage name, so the text below proves that the
    // puzzle type picks the fixed title over them. It is read without stepping a frame, which
    // means Open itself has to set it.
    auto* popup =
        UIStageRewardListPopup::Open(PuzzleType::stagechara, SetupData(0, Coin(1), {}, true));
    EXPECT_EQ(popup->stageNameText->GetText(), "キャラステージ");
    // The cast makes a value that the popup has no case for. Open has to throw on it instead of
    // showing a popup with a wrong name.
    EXPECT_THROW(
        UIStageRewardListPopup::Open(static_cast<PuzzleType>(7), SetupData(0, Coin(1), {}, true)),
        std::invalid_argument);
    loads->ReleaseAll();
}

TEST_F(StageRewardListPopupTest, TheOpenListDrawsBothPanelsAndTheObtainedMark) {
    // The reference is taken before the pointer moves into the render system, which owns the
    // backend from then on. It stays valid for as long as `render` lives, that is to the end of
    // the test.
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    UIStageRewardListPopup::Open(PuzzleType::stagemap, SetupData(3, Coin(500), {Drop(125)}, true));
    loads->ReleaseAll();
    h.StepFrames(2);
    // The image is there for a person to look at. The checks below read the backend, not the file.
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_stage_reward_list.png").string());
    // Colours as the template authors them: frame, panel plates, the obtained mark.
    using Zavel::TestSupport::ExpectPixel;
    ExpectPixel(backend, {30, 568}, {1.0f, 0.98f, 0.92f, 1});
    ExpectPixel(backend, {50, 723}, {0.93f, 0.88f, 0.78f, 1});
    ExpectPixel(backend, {50, 433}, {0.93f, 0.88f, 0.78f, 1});
    // This colour depends on all three challenges being cleared in the data above.
    ExpectPixel(backend, {362, 780}, {0.95f, 0.55f, 0.16f, 1});
    ExpectPixel(backend, {10, 10}, {0, 0, 0, 1});
}
