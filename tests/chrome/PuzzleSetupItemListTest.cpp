/*
 * Builds the item list on a test screen, taps its rows and checks the switches, stock or price
 * texts, descriptions and committed coins that follow. Small builder functions make the row data,
 * Make turns it into a live list, and index helpers then tap or read one row. The cost checker,
 * the balance and the record of header redraws belong to the fixture, not to the list, so a price
 * committed before Make still counts afterwards. No row can be reached until Make has run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Error/ServerLog.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/PuzzleSetup/PuzzleCostMoneyChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSetupItemListTemplate.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItem.h"
#include "Scenes/Common/PuzzleSetup/UIPuzzleSetupItemList.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/common/ServerLogCapture.h"

using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Scenes::Common::PuzzleSetup::BuildPuzzleSetupItemList;
using Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker;
using Zavel::Scenes::Common::PuzzleSetup::UIPuzzleSetupItem;
using Zavel::Scenes::Common::PuzzleSetup::UIPuzzleSetupItemList;
using Item = UIPuzzleSetupItemList::StageInfoPuzzleItem;
using ItemId = UIPuzzleSetupItemList::PuzzleItem;

namespace {

// Base for the other builders, which change one or two fields of it. The description key comes
// from the enum's number, so the item numbered 2 reads "desc_2"; the keys merged in the fixture
// must follow the enum's order.
Item Owned(ItemId id, std::int32_t qty) {
    Item item;
    item.itemId = id;
    item.itemQty = qty;
    item.isUnlocked = true;
    item.moneyItemType = ItemType::coin;
    item.moneyItemId = "coin";
    // The price is set even when there is stock, so a row that charged for an owned item would
    // show up as 200 needed coins.
    item.moneyQty = 200;
    item.descriptionMsgId = "desc_" + std::to_string(static_cast<int>(id));
    item.itemEffect = 100;
    return item;
}
// Zero stock is what sends the row to its price and the cost check.
Item Bought(ItemId id, std::int32_t coins) {
    Item item = Owned(id, 0);
    item.moneyQty = coins;
    return item;
}
// Differs from a bought item in the icon id alone: stock is zero and the price is still 200, so
// the helper's icon is what makes the row free.
Item Help(ItemId id) {
    Item item = Owned(id, 0);
    item.profileIconId = "p_icon_friend_0001";
    return item;
}
// Stock is 1, so a disabled row is due to the lock and not to having nothing left.
Item Locked(ItemId id) {
    Item item = Owned(id, 1);
    item.isUnlocked = false;
    return item;
}

struct PuzzleSetupItemListTest : chrome_test::ChromeFixture {
    // Installed as a member, so it is in place before a test body builds a list; the destructor
    // uninstalls it before this pointer is released.
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    // The list works on this very object: taps on rows change the total that the tests read here.
    PuzzleCostMoneyChecker cost;
    // One entry for each redraw the list asks of the header, holding the animate flag it passed.
    // Empty means no redraw was asked for.
    std::vector<bool> headerRedraws;
    UIPuzzleSetupItemList* list = nullptr;

    // {0} marks where an item's effect goes. "desc_4" has no such mark, so its effect never
    // appears in the text.
    PuzzleSetupItemListTest() {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_puzzleSetup_main_002", "アイテムを選んでください"},
            {"G_puzzleSetup_itemDisableMsg", "使えるアイテムはありません"},
            {"G_puzzleSetup_assistFreeMsg", "無料"},
            {"G_puzzleSetup_check_005", "コインが足りません"},
            {"desc_0", "スコア{0}倍"},
            {"desc_1", "コンボ{0}秒"},
            {"desc_2", "時間+{0}秒"},
            {"desc_3", "宝箱{0}個"},
            {"desc_4", "仲良し"},
        });
        // The refusal test depends on these 1000 coins: 200 fits, 200 + 900 = 1100 does not.
        SetBalance(1000, 0);
    }
    ~PuzzleSetupItemListTest() override { chrome_test::RecordingLoads::Uninstall(); }

    // Leaving out carried means nothing was brought along, which differs from passing a vector. A
    // second call builds another list and points the helpers at it, while committed costs and
    // recorded redraws stay as they were. The callback captures the fixture, so it must not run
    // after the fixture is gone.
    void Make(const std::vector<Item>& items,
              const std::optional<std::vector<ItemId>>& carried = std::nullopt) {
        list = BuildPuzzleSetupItemList(Screen(), {0, 0});
        list->Init(
            items, carried, cost, [this](bool animate) { headerRedraws.push_back(animate); },
            nullptr);
        h.StepFrames(1);
    }
    UIPuzzleSetupItem* Row(std::size_t index) { return list->ItemList().at(index).Get(); }
    // The row's centre in screen points: the screen canvas lays out in world units.
    void TapRow(std::size_t index) {
        engine::SceneObject& row = Row(index)->Owner();
        // Corners 0 and 2 are diagonally opposite, so half their sum is the centre: (0, 0) and (4,
        // 2) would give (2, 1).
        const auto corners = engine::RectTransform::Of(row).WorldCorners();
        const engine::Vec2 screen = row.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
        Tap(screen, chrome_test::kReleaseFrames);
    }
    // Asks for both the data flag and a slider at its far end. False means at least one of them is
    // missing, so a slider still on its way reads as not on.
    bool IsOn(std::size_t index) {
        return Row(index)->ItemData().IsUse &&
               Row(index)->itemSlider->Value() == Row(index)->itemSlider->MaxValue();
    }
};

}  // namespace

// Stock 3 shows as 2 while one is in use and returns to 3 when switched off. The effect of 100
// reads as 0.1 because the time item divides by 1000.
TEST_F(PuzzleSetupItemListTest, AnOwnedItemCountsItsStockDownWithoutTouchingTheHeader) {
    Make({Owned(ItemId::puzzle_item_time, 3)});
    EXPECT_EQ(Row(0)->qtyText->GetText(), "3");
    EXPECT_EQ(list->itemDescriptionText->GetText(), "アイテムを選んでください");

    TapRow(0);
    EXPECT_TRUE(IsOn(0));
    EXPECT_EQ(Row(0)->qtyText->GetText(), "2");
    EXPECT_EQ(Row(0)->qtyText->GetColor(), Zavel::Scenes::Common::ColorConstants::ConsumeItemColor);
    EXPECT_EQ(list->itemDescriptionText->GetText(), "時間+0.1秒");
    EXPECT_TRUE(headerRedraws.empty());
    EXPECT_EQ(cost.TotalNeedCoin(), 0) << "an owned item costs nothing";

    TapRow(0);
    EXPECT_FALSE(IsOn(0));
    EXPECT_EQ(Row(0)->qtyText->GetText(), "3");
    EXPECT_EQ(Row(0)->qtyText->GetColor(), engine::Color::White());
}

// The two prices fit the balance one at a time but not together, so the second tap must be judged
// against what the first has already committed.
TEST_F(PuzzleSetupItemListTest, ABoughtItemGoesThroughTheCostCheckBothWays) {
    Make({Bought(ItemId::puzzle_item_score, 200), Bought(ItemId::puzzle_item_combo, 900)});
    EXPECT_EQ(Row(0)->qtyText->GetText(), "200");
    TapRow(0);
    EXPECT_TRUE(IsOn(0));
    EXPECT_EQ(cost.TotalNeedCoin(), 200);
    EXPECT_EQ(headerRedraws, (std::vector<bool>{true}));

    // 200 committed of 1000: 900 more is refused and the row stays off.
    TapRow(1);
    EXPECT_FALSE(IsOn(1));
    EXPECT_EQ(cost.TotalNeedCoin(), 200);
    EXPECT_EQ(framework_test::NewestDialogBody(), "コインが足りません");
    // Fixed screen position of the dialog's button; it has to follow any change of the dialog's
    // layout. The dialog is answered before the next tap on a row.
    Tap({190, 408}, chrome_test::kReleaseFrames);  // No

    TapRow(0);
    EXPECT_FALSE(IsOn(0));
    EXPECT_EQ(cost.TotalNeedCoin(), 0) << "switched off, the price comes back";
    // Also shows that the refused row left nothing behind in the list of items to use.
    EXPECT_EQ(list->GetUsePuzzleItemIdList(), std::vector<ItemId>{});
}

// A negative stock (bad server data) is no stock: the item is bought, never switched on for free.
TEST_F(PuzzleSetupItemListTest, ANegativeStockIsBoughtLikeNoStock) {
    // Minus two is not zero, so a check for zero alone would take it for stock. The price of 300
    // differs from the default 200, which ties the text and the total to this row's own price.
    Item item = Owned(ItemId::puzzle_item_score, -2);
    item.moneyQty = 300;
    Make({item});
    EXPECT_EQ(Row(0)->qtyText->GetText(), "300");
    TapRow(0);
    EXPECT_TRUE(IsOn(0));
    EXPECT_EQ(cost.TotalNeedCoin(), 300);
    EXPECT_EQ(headerRedraws, (std::vector<bool>{true}));
    TapRow(0);
    EXPECT_FALSE(IsOn(0));
    EXPECT_EQ(cost.TotalNeedCoin(), 0);
}

// The caller commits a carried item's price before the list exists, and the list must not add it
// again.
TEST_F(PuzzleSetupItemListTest, ACarriedItemStartsOnWithItsPriceAlreadyCommitted) {
    cost.AddBuyItem(ItemType::coin, 200, nullptr);
    // Rows run chest, score, time while the carried list runs time, score, so the two orders can
    // be told apart below.
    Make({Owned(ItemId::puzzle_item_chest, 1), Bought(ItemId::puzzle_item_score, 200),
          Owned(ItemId::puzzle_item_time, 2)},
         std::vector<ItemId>{ItemId::puzzle_item_time, ItemId::puzzle_item_score});
    EXPECT_FALSE(IsOn(0));
    EXPECT_TRUE(IsOn(1));
    EXPECT_TRUE(IsOn(2));
    // A carried owned item already counts as used: stock 2 shows as 1.
    EXPECT_EQ(Row(2)->qtyText->GetText(), "1");
    EXPECT_EQ(list->GetUsePuzzleItemIdListToString(),
              (std::vector<std::string>{"puzzle_item_score", "puzzle_item_time"}))
        << "row order, not the carried order";
    // Had the list charged once more on start, 200 + 200 - 200 would leave 200 here instead of 0.
    TapRow(1);
    EXPECT_EQ(cost.TotalNeedCoin(), 0);
}

TEST_F(PuzzleSetupItemListTest, AHelpItemShowsItsHelperAndTogglesForFree) {
    // With no coins at all, a help item sent through the cost check would be refused for its price
    // of 200.
    SetBalance(0, 0);
    Make({Help(ItemId::puzzle_item_kind)});
    UIPuzzleSetupItem* row = Row(0);
    EXPECT_TRUE(row->friendRootObj->ActiveSelf());
    EXPECT_FALSE(row->priceIconImage->Owner().ActiveSelf());
    EXPECT_EQ(row->qtyText->GetText(), "無料");
    EXPECT_FALSE(row->friendProfileIconImage->Enabled()) << "until the icon arrives";
    // Lets the held icon load finish. The end of the path is the item's profile icon id, so the
    // two strings must match.
    ASSERT_TRUE(loads->Release("Ids/ProfileIcon/p_icon_friend_0001"));
    EXPECT_TRUE(row->friendProfileIconImage->Enabled());
    TapRow(0);
    EXPECT_TRUE(IsOn(0));
    TapRow(0);
    EXPECT_FALSE(IsOn(0));
    EXPECT_EQ(cost.TotalNeedCoin(), 0);
    EXPECT_TRUE(headerRedraws.empty());
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty());
}

TEST_F(PuzzleSetupItemListTest, AllLockedFadesTheDescriptionAndDisablesEveryRow) {
    Make({Locked(ItemId::puzzle_item_score), Locked(ItemId::puzzle_item_time)});
    EXPECT_EQ(list->itemDescriptionText->GetText(), "使えるアイテムはありません");
    EXPECT_EQ(list->itemDescriptionText->GetColor(), UIPuzzleSetupItemList::DisableColor);
    EXPECT_EQ(list->dotLine->GetColor(), UIPuzzleSetupItemList::DisableColor);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(Row(i)->selectButton->IsInteractable());
        EXPECT_FALSE(Row(i)->qtyText->Owner().ActiveSelf());
        EXPECT_FALSE(Row(i)->priceIconImage->Owner().ActiveSelf());
        EXPECT_EQ(Row(i)->itemNameImage->GetColor(), UIPuzzleSetupItemList::DisableColor);
    }
    TapRow(0);
    // Reads the flag itself, since IsOn would also be false for a row whose flag was set but whose
    // slider had not arrived.
    EXPECT_FALSE(Row(0)->ItemData().IsUse);

    // No items at all reads the same.
    Make({});
    EXPECT_EQ(list->itemDescriptionText->GetText(), "使えるアイテムはありません");
}

// Score divides by 10 (15 gives 1.5), combo and time by 1000 (1500 gives 1.5), chest uses the
// number as it is, and intimacy drops it. Whole results show no decimals: 100 gives 10, not 10.0.
TEST_F(PuzzleSetupItemListTest, EachItemPutsItsEffectIntoItsDescriptionItsOwnWay) {
    struct Case {
        ItemId id;
        std::int32_t effect;
        const char* expected;
    };
    for (const Case c : {Case{ItemId::puzzle_item_score, 100, "スコア10倍"},
                         Case{ItemId::puzzle_item_score, 15, "スコア1.5倍"},
                         Case{ItemId::puzzle_item_combo, 1500, "コンボ1.5秒"},
                         Case{ItemId::puzzle_item_time, 5000, "時間+5秒"},
                         Case{ItemId::puzzle_item_chest, 3, "宝箱3個"},
                         Case{ItemId::puzzle_item_intimacy, 7, "仲良し"}}) {
        EXPECT_EQ(UIPuzzleSetupItemList::GetItemDescription(
                      c.id, "desc_" + std::to_string(static_cast<int>(c.id)), c.effect),
                  c.expected);
    }
    // An unknown item is reported and keeps its text.
    Zavel::Common::Error::ServerLog::Reset();
    Zavel::TestSupport::ServerLogCapture log;
    // "desc_0" contains {0}, and the result must equal the master text, so the effect of 1 is not
    // filled in.
    EXPECT_EQ(UIPuzzleSetupItemList::GetItemDescription(static_cast<ItemId>(9), "desc_0", 1),
              Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText("desc_0"));
    ASSERT_EQ(log.reports.size(), 1u);
    EXPECT_EQ(log.reports[0].message, "不明な持ち込みアイテム:9");
}
