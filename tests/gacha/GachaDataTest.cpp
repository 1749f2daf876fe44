/*
 * Checks how gacha data turns into held quantities, price texts and groups by type. The fixture
 * fills process-wide managers with currency ids, short message templates and a user's holdings,
 * and GachaInfo and GachaPaymentData then read from them, so the setup has to run before any
 * quantity or text is asked for. Whether a currency is paid or free is decided by comparing the
 * item id with the configured ids, not by the item type alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "Common/Data/GlobalDataManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/User/UserManager.h"
#include "Scenes/Gacha/Data/GachaInfo.h"
#include "Scenes/Gacha/Data/GachaPaymentData.h"

namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;
using Data::GachaPaymentType;
using Data::ItemType;
using Zavel::Scenes::Gacha::Data::GachaInfo;
using Zavel::Scenes::Gacha::Data::GachaPaymentData;

// Builds an enabled payment method. The number of draws follows from the payment type, 10 for
// multi and 1 otherwise, so a caller cannot give a pair that disagrees.
Data::GachaPaymentMethodData Method(ItemType itemType, std::string itemId, std::int32_t itemQty,
                                    GachaPaymentType paymentType = GachaPaymentType::single) {
    Data::GachaPaymentMethodData method;
    method.paymentType = paymentType;
    method.itemType = itemType;
    method.itemId = std::move(itemId);
    method.itemQty = itemQty;
    method.lotteryCnt = paymentType == GachaPaymentType::multi ? 10 : 1;
    method.isEnable = true;
    return method;
}

Data::GachaData Gacha(std::string id, Data::GachaType type) {
    Data::GachaData gacha;
    gacha.gachaId = std::move(id);
    gacha.type = type;
    return gacha;
}

// Sets the four currency counts of the current user. The introduction progress is read from the
// user and handed back, so changing the holdings does not move it.
void SetHoldings(std::int64_t freeCoin, std::int64_t paidCoin, std::int64_t freeGem,
                 std::int64_t paidGem) {
    auto& user = *Zavel::Common::User::UserManager::Instance().UserData();
    user.Update(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                std::nullopt, freeCoin, paidCoin, freeGem, paidGem, std::nullopt, std::nullopt,
                std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                user.CurrentIntroductionProgress());
}

class GachaDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Data::DisplayItemDatas items;
        items.fuboCurrency.coin.free.itemId = "coin_free";
        items.fuboCurrency.coin.paid.itemId = "coin_paid";
        items.fuboCurrency.gem.free.itemId = "gem_free";
        items.fuboCurrency.gem.paid.itemId = "gem_paid";
        Zavel::Common::Data::GlobalDataManager::Instance().SetGetDisplayItemDatas(items);
        // Each template starts with its own letters, so an expected text shows which message was
        // chosen. The button formats group thousands and the dialog formats do not: 1500 paid
        // coins read PC1,500 on the button and c1500 in the dialog.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_gacha_common_button_gacha_ticket_fmt", "T{0}"},
            {"G_gacha_common_button_paid_coin_count_fmt", "PC{0:#,0}"},
            {"G_gacha_common_button_coin_count_fmt", "C{0:#,0}"},
            {"G_gacha_common_button_gem_count_fmt", "G{0:#,0}"},
            {"G_gacha_common_button_free", "FREE"},
            {"G_gacha_main_dlg_ticket_unit", "t{0}"},
            {"G_gacha_main_dlg_coin_unit", "c{0}"},
            {"G_gacha_main_dlg_gem_unit", "g{0}"},
        });
        // The four amounts differ, so a wrong choice or sum shows: the free coin id must give 100
        // + 20 = 120 and the free gem id 3000 + 250 = 3250.
        SetHoldings(100, 20, 3000, 250);
    }
    // The user is shared by the process; resetting it keeps one test's holdings out of the next.
    void TearDown() override { Zavel::Common::User::UserManager::Reset(); }
};

struct HeldCase {
    const char* name;
    ItemType itemType;
    const char* itemId;
    std::int32_t held;
};

TEST_F(GachaDataTest, HoldingsFollowTheItemTypeAndId) {
    GachaInfo info;
    info.Setup({}, GachaInfo::ItemMap{{"ticket_a", {1, "ticket_a", 7}}});
    const HeldCase cases[] = {
        {"paid coin id counts paid coins only", ItemType::coin, "coin_paid", 20},
        {"free coin id counts free and paid", ItemType::coin, "coin_free", 120},
        {"paid gem id counts paid gems only", ItemType::gem, "gem_paid", 250},
        {"free gem id counts free and paid", ItemType::gem, "gem_free", 3250},
        {"a ticket from the item map", ItemType::gacha_ticket, "ticket_a", 7},
        {"a ticket not held", ItemType::gacha_ticket, "ticket_b", 0},
    };
    for (const HeldCase& c : cases) {
        EXPECT_EQ(info.GetOwnItemQuantity(Method(c.itemType, c.itemId, 1)), c.held) << c.name;
    }
    // Without an item map a ticket counts as not held, giving 0 rather than an error.
    GachaInfo noMap;
    noMap.Setup({}, std::nullopt);
    EXPECT_EQ(noMap.GetOwnItemQuantity(Method(ItemType::gacha_ticket, "ticket_a", 1)), 0);
}

TEST_F(GachaDataTest, HoldingsBeyond32BitsSaturateRatherThanWrap) {
    constexpr std::int64_t big = std::int64_t{1} << 32;  // wraps to 0 as a 32-bit count
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // Free coins are 2^32 and paid coins 1, so their sum cut to 32 bits would read 1. The free id
    // must give the 32-bit maximum instead, while the paid id still gives its plain 1, since a
    // count that fits is left alone.
    SetHoldings(big, 1, max, max);
    GachaInfo info;
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(info.GetOwnItemQuantity(Method(ItemType::coin, "coin_free", 1)), top);
    EXPECT_EQ(info.GetOwnItemQuantity(Method(ItemType::coin, "coin_paid", 1)), 1);
    EXPECT_EQ(info.GetOwnItemQuantity(Method(ItemType::gem, "gem_free", 1)), top)
        << "the sum of two huge counts overflows 64 bits too";
    EXPECT_EQ(info.GetOwnItemQuantity(Method(ItemType::gem, "gem_paid", 1)), top);
}

// An empty optional stands for no text at all, which is a different result from an empty string.
struct PriceCase {
    const char* name;
    ItemType itemType;
    const char* itemId;
    std::int32_t itemQty;
    std::optional<std::string> button;
    std::optional<std::string> dialog;
};

TEST_F(GachaDataTest, PriceTextsByItemType) {
    // A quantity of zero is treated differently by the two texts: the dialog says FREE, while the
    // button keeps its usual format and shows G0.
    const PriceCase cases[] = {
        {"ticket", ItemType::gacha_ticket, "ticket_a", 1, "T1", "t1"},
        {"paid coin", ItemType::coin, "coin_paid", 1500, "PC1,500", "c1500"},
        {"free coin", ItemType::coin, "coin_free", 1500, "C1,500", "c1500"},
        {"paid gem has no text of its own", ItemType::gem, "gem_paid", 3000, "G3,000", "g3000"},
        {"a free draw", ItemType::gem, "gem_free", 0, "G0", "FREE"},
        {"an item no draw is paid with", ItemType::heart, "heart", 5, std::nullopt, std::nullopt},
    };
    for (const PriceCase& c : cases) {
        const GachaPaymentData payment(Gacha("g", Data::GachaType::character),
                                       Method(c.itemType, c.itemId, c.itemQty), 10000);
        EXPECT_EQ(payment.GetPriceText(), c.button) << c.name;
        EXPECT_EQ(payment.GetPaymentItemQtyString(), c.dialog) << c.name;
    }
    const GachaPaymentData paidCoin(Gacha("g", Data::GachaType::scene),
                                    Method(ItemType::coin, "coin_paid", 1), 0);
    EXPECT_TRUE(paidCoin.IsPaidCoin());
    EXPECT_FALSE(paidCoin.IsPaidGem());
    const GachaPaymentData freeGem(Gacha("g", Data::GachaType::scene),
                                   Method(ItemType::gem, "gem_free", 1), 0);
    EXPECT_FALSE(freeGem.IsPaidGem());
}

TEST_F(GachaDataTest, GroupsByTypeInListOrderAndMergesById) {
    GachaInfo info;
    info.Setup({Gacha("s1", Data::GachaType::scene), Gacha("c1", Data::GachaType::character),
                Gacha("s2", Data::GachaType::scene), Gacha("c2", Data::GachaType::character)},
               GachaInfo::ItemMap{{"old", {1, "old", 1}}});
    ASSERT_EQ(info.GachaMap().at(Data::GachaType::scene).size(), 2u);
    EXPECT_EQ(info.GachaMap().at(Data::GachaType::scene)[1].gachaId, "s2");
    // A type without gachas gets no entry, not an empty list, so code that reads the map has to
    // check before using at().
    EXPECT_FALSE(info.GachaMap().contains(Data::GachaType::beginner));

    for (const char* id : {"s1", "c2"}) {  // the first and the last place
        // The replacement for s1 also changes its type from scene to character. The map must be
        // regrouped for that, so the character group grows from c1 and c2 to three, while the list
        // keeps its order and its length of 4.
        Data::GachaData changed = Gacha(id, Data::GachaType::character);
        changed.countToGetTicket = 9;
        info.MergeGachaData(changed, GachaInfo::ItemMap{{"new", {1, "new", 2}}});
        const auto& list = info.GachaList();
        ASSERT_EQ(list.size(), 4u) << id;
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const auto& g) { return g.gachaId == id; });
        EXPECT_EQ(found->countToGetTicket, 9) << id;
    }
    EXPECT_EQ(info.GachaList()[0].gachaId, "s1") << "replaced in place";
    EXPECT_EQ(info.GachaMap().at(Data::GachaType::character).size(), 3u) << "the map follows";

    // The two arguments act separately: the unknown gacha is dropped, but the item map is still
    // replaced, here by nothing, so the earlier map is gone.
    info.MergeGachaData(Gacha("unknown", Data::GachaType::scene), std::nullopt);
    EXPECT_EQ(info.GachaList().size(), 4u) << "a gacha not listed is not added";
    EXPECT_FALSE(info.GetItemMap());

    // The other way round, no gacha is given and the new item map is taken over, so its 3 tickets
    // count as held.
    info.MergeGachaData(std::nullopt, GachaInfo::ItemMap{{"kept", {1, "kept", 3}}});
    ASSERT_TRUE(info.GetItemMap());
    EXPECT_EQ(info.GetOwnItemQuantity(Method(ItemType::gacha_ticket, "kept", 1)), 3);
}

}  // namespace
