// The result's reward panel: coins and experience, and the dropped items' boxes opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/ItemDialog.h"
#include "Scenes/Common/PuzzleResult/PlayerRewardTemplate.h"
#include "tests/chrome/ResultFixture.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {
namespace {

using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;
using Zavel::Common::Network::Http::Protocol::Data::ChestItemData;
using Zavel::Common::Network::Http::Protocol::Data::ItemData;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Utility::LoadChecker;

// Builds a dropped chest holding coins. The name and description are message ids made from `id`;
// the fixture merges texts for "a" alone, so a test that reads them has to drop "a".
ChestItemData Drop(const std::string& id, int qty, bool isNew) {
    ChestItemData chest;
    chest.chestId = "chest_" + id;
    // The item is optional and must be created before its fields are set.
    chest.itemData.emplace();
    chest.itemData->itemType = ItemType::coin;
    chest.itemData->itemId = id;
    chest.itemData->qty = qty;
    chest.itemData->name = "item_name_" + id;
    chest.itemData->description = "item_desc_" + id;
    chest.isNew = isNew;
    return chest;
}

struct ResultRewardTest : chrome_test::ResultFixture {
    ResultRewardTest() {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_puzzleResult_main_001", "獲得コイン"},
            {"G_puzzleResult_main_002", "獲得経験値"},
            {"G_puzzleResult_main_003", "ドロップアイテム"},
            {"G_puzzleResult_dropItem_no", "ドロップアイテムはありません"},
            {"G_puzzleResult_dropItem_num", "×{0}"},
            {"item_name_a", "星のかけら"},
            {"item_desc_a", "きらきら光る"},
        });
        // Tapping a box opens the item dialog, whose template has to be on the shelf by then.
        ShelveTemplate(shelf, Dialog::AssetPath(
                                  Dialog::AssetBundleItem::
                                      Scenes__Common__Dialog__ItemDialog__UITemplates__ItemDialog));
    }

    // Builds a panel and brings it to rest: Init requests the icons, the release answers them, and
    // one frame lets the panel take them in. Each call adds another panel to the same canvas.
    UIPlayerReward* Make(int coin, int exp, const std::vector<ChestItemData>& drops) {
        UIPlayerReward* reward = BuildPlayerReward(*canvas);
        // The fixture's checker is passed here, apart from the one given to Open, so the icon
        // loads and the opening are waited for separately.
        reward->Init(coin, exp, drops, &checker);
        loads->ReleaseAll();
        h.StepFrames(1);
        return reward;
    }
    static std::vector<UIDropItem*> Boxes(UIPlayerReward* reward) {
        std::vector<UIDropItem*> boxes;
        for (const auto& item : reward->dropItemList->Items()) {
            boxes.push_back(item.Get());
        }
        return boxes;
    }
    // Runs the opening and counts the frames until its checker lets go.
    int Open(UIPlayerReward* reward, LoadChecker& opening, int skipAtFrame = -1) {
        // The task advances only as frames are stepped, so the number returned is the length of
        // the opening in frames.
        reward->StartTask(reward->PlayOpenTreasureBoxAnimation(&opening));
        for (int frame = 1; frame < 600; ++frame) {
            // The skip is requested before the frame is stepped, so with 3 the third frame is the
            // first that can react to it. The default of -1 matches no frame.
            if (frame == skipAtFrame) {
                reward->SkipAnimation();
            }
            h.StepFrames(1);
            if (opening.IsFinish()) {
                return frame;
            }
        }
        // The opening did not end within 599 frames. The -1 fails the callers' lower bounds, so a
        // hang shows up as a failed check and not as an endless test.
        return -1;
    }

    Zavel::TestSupport::BundleShelf shelf;
    LoadChecker checker;
};

TEST_F(ResultRewardTest, AmountsReadWithThousandsSeparators) {
    struct Case {
        int coin;
        int exp;
        const char* coinText;
        const char* expText;
    };
    // The cases sit on both sides of the first separator: 999 stays bare and 1000 becomes "1,000".
    // Zero still shows a digit.
    for (const Case& c : {Case{0, 0, "0", "0"}, Case{999, 1000, "999", "1,000"},
                          Case{1234567, 25, "1,234,567", "25"}}) {
        SCOPED_TRACE(c.coin);
        UIPlayerReward* reward = Make(c.coin, c.exp, {Drop("a", 1, false)});
        EXPECT_EQ(reward->getCoinText->GetText(), c.coinText);
        EXPECT_EQ(reward->getPlayerExpText->GetText(), c.expText);
        EXPECT_EQ(reward->getCoinTitleText->GetText(), "獲得コイン");
        EXPECT_EQ(reward->getPlayerExpTitleText->GetText(), "獲得経験値");
        EXPECT_EQ(reward->dropItemTitle->GetText(), "ドロップアイテム");
        EXPECT_FALSE(reward->dropItemNoMessage->Owner().ActiveSelf());
    }
    // All three panels shared this checker, so a single icon load that failed to report would keep
    // it unfinished.
    EXPECT_TRUE(checker.IsFinish()) << "every icon load reported";
}

TEST_F(ResultRewardTest, WithoutDropsTheMessageShowsAndTheOpeningEndsSilentAtOnce) {
    UIPlayerReward* reward = Make(10, 10, {});
    EXPECT_TRUE(reward->dropItemNoMessage->Owner().ActiveSelf());
    EXPECT_EQ(reward->dropItemNoMessage->GetText(), "ドロップアイテムはありません");
    EXPECT_TRUE(Boxes(reward).empty());
    // The list's template element must stay hidden, or an empty list would show one blank box.
    EXPECT_FALSE(reward->dropItemList->listElement->Owner().ActiveSelf());
    // Drops the sounds recorded so far, so the count below covers the opening alone.
    Backend().ClearEvents();
    LoadChecker opening;
    // With no boxes to wait for, the checker lets go after the first frame.
    EXPECT_EQ(Open(reward, opening), 1);
    EXPECT_EQ(StartsOf("zvl_se_menu_gameresult_chestopen"), 0);
}

TEST_F(ResultRewardTest, BoxesOpenTogetherUnderOneChestSoundAndShowTheirItems) {
    UIPlayerReward* reward =
        Make(10, 10, {Drop("a", 3, true), Drop("b", 1, false), Drop("c", 12, false)});
    const auto boxes = Boxes(reward);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]->GetItemData().itemId, "a") << "the answer's order";
    EXPECT_EQ(boxes[2]->GetItemData().itemId, "c");
    EXPECT_EQ(boxes[0]->qtyText->GetText(), "×3");
    EXPECT_EQ(boxes[2]->qtyText->GetText(), "×12");
    EXPECT_TRUE(boxes[0]->newIconImage->Owner().ActiveSelf());
    EXPECT_FALSE(boxes[1]->newIconImage->Owner().ActiveSelf());
    EXPECT_GT(boxes[0]->itemImage->Owner().ChildCount(), 0u) << "the icon sits in the box";
    // The slot's own image is off while the icon, a child object, sits on it; the child does not
    // depend on the parent's image being enabled.
    EXPECT_FALSE(boxes[0]->itemImage->Enabled());

    Backend().ClearEvents();
    LoadChecker opening;
    const int frames = Open(reward, opening);
    // Half a second is about 30 frames at 60 a second, and the bounds leave some slack. Boxes
    // opening one after another would take about 90 and break the upper one.
    EXPECT_GE(frames, 25) << "the Open clip runs its half second";
    EXPECT_LE(frames, 40);
    // Three boxes but one start: the sound belongs to the opening as a whole, not to each box.
    EXPECT_EQ(StartsOf("zvl_se_menu_gameresult_chestopen"), 1);
    for (UIDropItem* box : boxes) {
        EXPECT_FALSE(box->Owner().Find("Box/Lid")->ActiveSelf()) << "every lid is off";
    }
}

TEST_F(ResultRewardTest, ASkipOpensEveryBoxAtItsNextCheck) {
    std::vector<ChestItemData> drops;
    for (const char* id : {"a", "b", "c", "d", "e"}) {
        drops.push_back(Drop(id, 1, false));
    }
    UIPlayerReward* reward = Make(10, 10, drops);
    LoadChecker opening;
    // Skips at frame 3, long before the clip could end by itself, so finishing by frame 6 can only
    // come from the skip.
    const int frames = Open(reward, opening, 3);
    EXPECT_GE(frames, 3);
    EXPECT_LE(frames, 6) << "all five report within a frame or two of the skip";
    for (UIDropItem* box : Boxes(reward)) {
        // The skip must leave the same end state as a full run, with the lids gone and not merely
        // the waiting cut short.
        EXPECT_FALSE(box->Owner().Find("Box/Lid")->ActiveSelf());
    }
}

TEST_F(ResultRewardTest, TappingADroppedItemOpensItsDescription) {
    UIPlayerReward* reward = Make(10, 10, {Drop("a", 2, true)});
    Tap(chrome_test::CentreOf(Boxes(reward)[0]->Owner()), chrome_test::kReleaseFrames);
    // The dialog's own loads are requested by the tap, after Make released the earlier ones, so
    // they need a second release.
    loads->ReleaseAll();
    h.StepFrames(2);
    const auto& dialogs = DialogManager::Instance().Dialogs();
    ASSERT_FALSE(dialogs.empty());
    // The newest dialog is at the back of the list. The cast gives null if the tap opened some
    // other kind, which the next check catches.
    auto* dialog = dynamic_cast<Dialog::ItemDialog*>(dialogs.back().Dialog.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleText->GetText(), "星のかけら");
    EXPECT_EQ(dialog->mainText->GetText(), "きらきら光る");
}

}  // namespace
}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
