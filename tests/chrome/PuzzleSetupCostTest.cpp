/*
 * Checks how a remembered puzzle setup, meaning the chosen items and the support, is priced
 * against the player's coins and gems. TakeOverChecker reads the choice back from two process-wide
 * holders, so a test sets the balance, stores a choice, then calls Check and reads the totals and
 * what was kept. PuzzleCostMoneyChecker keeps a running need per currency and runs a callback when
 * it accepts a change. A refused rise brings up a dialog, and a recording subclass of HeaderShops
 * shows which shop the answer opens.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/PuzzleSetup/PuzzleCostMoneyChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleItemSelectStatusHolder.h"
#include "Scenes/Common/PuzzleSetup/PuzzleSupportSettingsHolder.h"
#include "Scenes/Common/PuzzleSetup/TakeOverChecker.h"
#include "tests/chrome/ChromeFixture.h"

using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Network::Http::Protocol::Data::PuzzleType;
using Zavel::Scenes::Common::Header::HeaderShops;
using Zavel::Scenes::Common::PuzzleSetup::PuzzleCostMoneyChecker;
using Zavel::Scenes::Common::PuzzleSetup::PuzzleItemSelectStatusHolder;
using Zavel::Scenes::Common::PuzzleSetup::PuzzleSupportSettingsHolder;
using Zavel::Scenes::Common::PuzzleSetup::TakeOverChecker;
using Item = TakeOverChecker::StageInfoPuzzleItem;
using ItemId = TakeOverChecker::PuzzleItem;

namespace {

constexpr engine::Vec2 kYes{450, 408};
constexpr engine::Vec2 kNo{190, 408};

// The defaults describe an unlocked item that the player owns none of and gets no help with, so it
// costs its full price. Owning some or passing a helper icon is what makes an item free in these
// tests.
Item MakeItem(ItemId id, ItemType money, std::int32_t price, std::int32_t owned = 0,
              bool unlocked = true, std::string helperIcon = {}) {
    Item item;
    item.itemId = id;
    item.moneyItemType = money;
    item.moneyQty = price;
    item.itemQty = owned;
    item.isUnlocked = unlocked;
    item.profileIconId = std::move(helperIcon);
    return item;
}

TakeOverChecker::SupportData Support(std::int32_t coin) {
    TakeOverChecker::SupportData support;
    support.userNo = 7;
    support.charaCardId = "c_support";
    support.coin = coin;
    return support;
}

// Notes the calls in order instead of opening anything, so a test can tell both which shop was
// asked for and that none was.
struct RecordingShops : HeaderShops {
    std::vector<std::string> opened;
    void OpenCoinTradeShopDialog() override { opened.push_back("coin"); }
    void OpenFuboGemShop() override { opened.push_back("gem"); }
};

struct PuzzleSetupCostTest : chrome_test::ChromeFixture {
    std::shared_ptr<RecordingShops> shops = std::make_shared<RecordingShops>();

    PuzzleSetupCostTest() {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
            {{"G_puzzleSetup_check_005", "コインが足りません"},
             {"G_puzzleSetup_check_006", "ジェムが足りません"}});
        HeaderShops::Set(shops);
        // The memories are process-wide: every test starts from another stage's.
        PuzzleItemSelectStatusHolder::SetSelectPuzzleItemIdList(PuzzleType::stagechara, "other",
                                                                {});
        PuzzleSupportSettingsHolder::Reset();
    }
    // Takes the recorder out again so that the process-wide shop slot does not carry it into the
    // next test.
    ~PuzzleSetupCostTest() override { HeaderShops::Set(nullptr); }
};

}  // namespace

// The stored item costs 300 and the stored support 200, so 500 coins are needed. With 500
// everything is carried; with 499 Check returns false and neither part survives, although 499
// would pay for either one alone.
TEST_F(PuzzleSetupCostTest, TheCarriedChoiceIsKeptWhileTheCoinsCoverItAndDroppedWholeBelow) {
    const std::vector<Item> items = {MakeItem(ItemId::puzzle_item_score, ItemType::coin, 300)};
    struct Case {
        std::int64_t coins;
        bool carried;
    };
    for (const Case c : {Case{500, true}, Case{499, false}}) {
        SetBalance(c.coins, 0);
        PuzzleItemSelectStatusHolder::SetSelectPuzzleItemIdList(PuzzleType::stagemap, "map1",
                                                                {ItemId::puzzle_item_score});
        PuzzleSupportSettingsHolder::SetSupportData(PuzzleType::stagemap, "map1", "deckChara",
                                                    Support(200));
        TakeOverChecker checker;
        EXPECT_EQ(checker.Check(PuzzleType::stagemap, "map1", items, "deckChara", 0), c.carried)
            << c.coins;
        EXPECT_EQ(checker.TotalNeedCoin, c.carried ? 500 : 0) << c.coins;
        EXPECT_EQ(checker.SelectPuzzleItemList.has_value(), c.carried) << c.coins;
        EXPECT_EQ(checker.SupportSettingsData.has_value(), c.carried) << c.coins;

        // What the setup does with a good result is always accepted.
        if (c.carried) {
            PuzzleCostMoneyChecker cost;
            int accepted = 0;
            cost.AddBuyItem(ItemType::coin, checker.TotalNeedCoin, [&] { ++accepted; });
            // This adds zero gems against a balance of zero, and the callback must run for it as
            // well, hence two accepted changes.
            cost.AddBuyItem(ItemType::gem, checker.TotalNeedGem, [&] { ++accepted; });
            EXPECT_EQ(accepted, 2);
            EXPECT_EQ(cost.TotalNeedCoin(), 500);
        }
    }
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty()) << "a dropped choice says nothing";
}

// Five ids are stored and four items offered. Score is locked and kind is not offered, so both
// fall away; combo is owned twice and time comes with a helper icon, so both stay without adding
// their 50 and 40. Only chest is paid for, which leaves 30 gems.
TEST_F(PuzzleSetupCostTest, OnlyUnlockedItemsCarryAndOwnedOrHelpItemsCostNothing) {
    SetBalance(1000, 1000);
    const std::vector<Item> items = {
        MakeItem(ItemId::puzzle_item_score, ItemType::coin, 300, 0, /*unlocked*/ false),
        MakeItem(ItemId::puzzle_item_combo, ItemType::gem, 50, /*owned*/ 2),
        MakeItem(ItemId::puzzle_item_time, ItemType::gem, 40, 0, true, "icon_friend"),
        MakeItem(ItemId::puzzle_item_chest, ItemType::gem, 30),
    };
    // The ids are stored in another order than the stage offers them, so the result shows which of
    // the two orders Check follows.
    PuzzleItemSelectStatusHolder::SetSelectPuzzleItemIdList(
        PuzzleType::stagemap, "map1",
        {ItemId::puzzle_item_chest, ItemId::puzzle_item_score, ItemId::puzzle_item_combo,
         ItemId::puzzle_item_time, ItemId::puzzle_item_kind});
    TakeOverChecker checker;
    ASSERT_TRUE(checker.Check(PuzzleType::stagemap, "map1", items, "deckChara", 0));
    EXPECT_EQ(*checker.SelectPuzzleItemList,
              (std::vector<ItemId>{ItemId::puzzle_item_chest, ItemId::puzzle_item_combo,
                                   ItemId::puzzle_item_time}))
        << "stored order, without the locked item or one the stage does not offer";
    EXPECT_EQ(checker.TotalNeedGem, 30);
    EXPECT_EQ(checker.TotalNeedCoin, 0);
    EXPECT_FALSE(checker.SupportSettingsData.has_value());
}

// The last argument of Check is the number of free supports. With 1 the support handed out has its
// price set to 0; with 0 the same stored support costs 200 again. Writing the 0 back into the
// holder would make the second check fail.
TEST_F(PuzzleSetupCostTest, AFreeSupportCostsNothingAndItsPriceComesBackWithoutAFreeUse) {
    SetBalance(200, 0);
    PuzzleSupportSettingsHolder::SetSupportData(PuzzleType::stagemap, "map1", "deckChara",
                                                Support(200));
    TakeOverChecker first;
    ASSERT_TRUE(first.Check(PuzzleType::stagemap, "map1", {}, "deckChara", 1));
    EXPECT_EQ(first.SupportSettingsData->coin, 0);
    EXPECT_EQ(first.TotalNeedCoin, 0);
    TakeOverChecker again;
    ASSERT_TRUE(again.Check(PuzzleType::stagemap, "map1", {}, "deckChara", 0));
    EXPECT_EQ(again.SupportSettingsData->coin, 200) << "the stored support kept its price";
    EXPECT_EQ(again.TotalNeedCoin, 200);
}

// Items are remembered by puzzle type and stage, the support by these and the deck key as well.
// Each checker differs from the stored keys in one of them. A mismatch is no failure: Check still
// returns true and leaves the value empty.
TEST_F(PuzzleSetupCostTest, TheMemoriesAnswerOnlyTheirOwnKeys) {
    SetBalance(1000, 0);
    const std::vector<Item> items = {MakeItem(ItemId::puzzle_item_score, ItemType::coin, 10)};
    PuzzleItemSelectStatusHolder::SetSelectPuzzleItemIdList(PuzzleType::stagemap, "map1",
                                                            {ItemId::puzzle_item_score});
    PuzzleSupportSettingsHolder::SetSupportData(PuzzleType::stagemap, "map1", "deck2Chara",
                                                Support(20));

    TakeOverChecker otherDeck;
    ASSERT_TRUE(otherDeck.Check(PuzzleType::stagemap, "map1", items, "deck1Chara", 0));
    EXPECT_TRUE(otherDeck.SelectPuzzleItemList.has_value()) << "items do not depend on the deck";
    EXPECT_FALSE(otherDeck.SupportSettingsData.has_value());
    EXPECT_EQ(otherDeck.TotalNeedCoin, 10);

    TakeOverChecker otherMap;
    ASSERT_TRUE(otherMap.Check(PuzzleType::stagemap, "map2", items, "deck2Chara", 0));
    EXPECT_FALSE(otherMap.SelectPuzzleItemList.has_value());
    EXPECT_FALSE(otherMap.SupportSettingsData.has_value());

    TakeOverChecker otherType;
    ASSERT_TRUE(otherType.Check(PuzzleType::stagechara, "map1", items, "deck2Chara", 0));
    EXPECT_FALSE(otherType.SelectPuzzleItemList.has_value());

    PuzzleSupportSettingsHolder::Reset();
    // After Reset the very key that was stored yields null, so callers have to test the pointer.
    EXPECT_EQ(
        PuzzleSupportSettingsHolder::GetSupportData(PuzzleType::stagemap, "map1", "deck2Chara"),
        nullptr);
}

TEST_F(PuzzleSetupCostTest, AMoneyKindOtherThanCoinOrGemIsAProgrammingError) {
    SetBalance(1000, 1000);
    PuzzleItemSelectStatusHolder::SetSelectPuzzleItemIdList(PuzzleType::stagemap, "map1",
                                                            {ItemId::puzzle_item_score});
    TakeOverChecker checker;
    const std::vector<Item> items = {MakeItem(ItemId::puzzle_item_score, ItemType::heart, 5)};
    const std::string suffix = "heart";
    try {
        checker.Check(PuzzleType::stagemap, "map1", items, "", 0);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        const std::string text = e.what();
        // rfind with start 0 can match at the start alone, so this is a prefix test; the end of
        // the text must then name the offending kind.
        EXPECT_EQ(text.rfind("実装されていない消費アイテムタイプ:", 0), 0u) << text;
        EXPECT_EQ(text.substr(text.size() - suffix.size()), suffix) << text;
    }
    PuzzleCostMoneyChecker cost;
    // The callback is null here, so the throw has to come before it would be called.
    EXPECT_THROW(cost.AddBuyItem(ItemType::heart, 1, nullptr), std::logic_error);
}

// A rise is tested as the new total against the current balance: 70 + 1 exceeds 60 gems, 101
// exceeds 100 coins, while 100 of 100 passes. A refusal leaves the total as it was and does not
// run the callback.
TEST_F(PuzzleSetupCostTest, AShortageRefusesTheChangeAndOffersTheMatchingShop) {
    SetBalance(100, 100);
    PuzzleCostMoneyChecker cost;
    int accepted = 0;
    cost.AddBuyItem(ItemType::gem, 100, [&] { ++accepted; });
    ASSERT_EQ(accepted, 1);

    // Gems spent elsewhere: giving back 30 still passes, although 70 stay committed against
    // 60, so the item can be switched off; a rise is refused and offers the gem shop.
    SetBalance(100, 60);
    cost.AddBuyItem(ItemType::gem, -30, [&] { ++accepted; });
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(cost.TotalNeedGem(), 70);
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty());
    cost.AddBuyItem(ItemType::gem, 1, [&] { ++accepted; });
    h.StepFrames(1);
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(cost.TotalNeedGem(), 70) << "the rise is refused";
    EXPECT_EQ(framework_test::NewestDialogBody(), "ジェムが足りません");
    Tap(kYes, chrome_test::kReleaseFrames);
    EXPECT_EQ(shops->opened, (std::vector<std::string>{"gem"}));

    cost.AddBuyItem(ItemType::coin, 101, [&] { ++accepted; });
    h.StepFrames(1);
    // Coins and gems are counted apart, so the 70 gems committed above play no part in this
    // refusal.
    EXPECT_EQ(cost.TotalNeedCoin(), 0);
    EXPECT_EQ(framework_test::NewestDialogBody(), "コインが足りません");
    Tap(kNo, chrome_test::kReleaseFrames);
    EXPECT_EQ(shops->opened, (std::vector<std::string>{"gem"})) << "No opens nothing";
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty());

    cost.AddBuyItem(ItemType::coin, 100, [&] { ++accepted; });
    EXPECT_EQ(accepted, 3) << "exactly the balance is accepted";
    cost.Reset();
    EXPECT_EQ(cost.TotalNeedCoin() + cost.TotalNeedGem(), 0);
}
