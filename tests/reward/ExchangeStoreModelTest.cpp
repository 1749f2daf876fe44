// The exchange's models as the store screen judges them: a store's window and remaining time,
// a good's counts and discount, the pick-up good, and what the player can pay with.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scenes/Exchange/Store/ExchangeStoreModel.h"
#include "Scenes/Exchange/Store/ExchangeUserCurrencyModel.h"
#include "tests/reward/ExchangeTestItems.h"

namespace Zavel::Scenes::Exchange::Store {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;
using Zavel::Common::Utility::DateTime;

// A fixed present in Unix milliseconds. Every time in these tests is an offset from it, so results
// don't depend on the clock of the machine that runs them.
constexpr std::int64_t kNow = 1'800'000'000'000;
constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

// The offset is in milliseconds and may be negative: At(-1) is one millisecond before now and
// At(0) is now itself.
DateTime At(std::int64_t offset) {
    return DateTime::FromUnixMilliseconds(kNow + offset);
}

// The limitedId is the same one LimitedStore sets, so a good built here counts as belonging to
// that store unless a test changes it. The index is the number that the pick-up and the updates
// are matched by.
Data::ExchangeLimitedGoodsData Limited(int index, int current, int limit) {
    Data::ExchangeLimitedGoodsData goods;
    goods.limitedId = "limited_1";
    goods.goodsDetail.goodsIndex = index;
    goods.exchangeCount.current = current;
    goods.exchangeCount.limit = limit;
    return goods;
}

// Both arguments are offsets from now, not absolute times. LimitedStore(-kDay, 0) opened a day ago
// and closes at this very moment.
Data::ExchangeLimitedStore LimitedStore(std::int64_t open, std::int64_t close) {
    Data::ExchangeLimitedStore store;
    store.storeType = Data::ExchangeStoreType::limited_store;
    store.limitedId = "limited_1";
    store.openTime = At(open);
    store.closeTime = At(close);
    store.goodsList = std::vector{Limited(1, 0, 1), Limited(2, 0, 1)};
    return store;
}

TEST(ExchangeStoreModelTest, AStoreIsOpenBetweenItsTimesBothIncludedAndNeedsAReloadOnceClosed) {
    struct Row {
        const char* name;
        std::optional<Data::ExchangeLimitedStore> store;
        bool open, closed, needsReload;
    };
    // Open and closed are not opposites: before its opening time a store is neither. A missing
    // store counts as closed yet asks for no reload, so only a store that was loaded and has run
    // out triggers one.
    const std::vector<Row> rows = {
        {"open in the future", LimitedStore(kMinute, kDay), false, false, false},
        {"opening now", LimitedStore(0, kDay), true, false, false},
        {"closing now", LimitedStore(-kDay, 0), true, false, false},
        {"closed a millisecond ago", LimitedStore(-kDay, -1), false, true, true},
        {"not running", std::nullopt, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ExchangeStoreModel model(Data::ExchangeStoreType::limited_store, row.store);
        EXPECT_EQ(model.IsOpen(At(0)), row.open);
        EXPECT_EQ(model.IsClosed(At(0)), row.closed);
        EXPECT_EQ(model.NeedsReload(At(0)), row.needsReload);
        EXPECT_EQ(model.IsNotExists(), !row.store);
    }
}

TEST(ExchangeStoreModelTest, RemainingTimesShowHoursMinutesAndDaysPlusOne) {
    struct Row {
        std::int64_t toClose;
        const char* time;
        const char* days;
    };
    // Days are the whole days left plus one, and seconds are dropped from the time. 2 days and 3
    // hours give 2 + 1 = 3 days and 3:00, not 51:00; 59 seconds give 0:00 but still day 1, as does
    // a store closing right now.
    const std::vector<Row> rows = {
        {5 * kHour + 7 * kMinute, "5:07", "1"},
        {2 * kDay + 3 * kHour, "3:00", "3"},  // the time drops whole days
        {59 * 1000, "0:00", "1"},
        {0, "0:00", "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.time);
        const ExchangeStoreModel model(Data::ExchangeStoreType::limited_store,
                                       LimitedStore(-kDay, row.toClose));
        EXPECT_EQ(model.RemainingTimeText(At(0)), row.time);
        EXPECT_EQ(model.RemainingDayText(At(0)), row.days);
    }
}

TEST(ExchangeStoreModelTest, GoodsCountTheirExchangesAndShowTheirDiscountInWholePercents) {
    Data::ExchangeCycleGoodsData cycle;
    // The rate is in tenths of a percent, so 150 is shown as 15.
    cycle.discountRate = 150;
    const ExchangeGoodsModel fresh(cycle);
    EXPECT_TRUE(fresh.IsDiscont);
    EXPECT_EQ(fresh.DisplayDiscountRate, "15");
    EXPECT_TRUE(fresh.IsExchangeable());
    // A cycle good carries only a flag, which the model turns into a count out of 1. The current
    // count is what is left, not what was used: 1 while fresh, 0 once exchanged, with the limit
    // staying at 1.
    EXPECT_EQ(fresh.ExchangeableCountCurrent, 1);
    cycle.isExchanged = true;
    cycle.discountRate = 0;
    const ExchangeGoodsModel exchanged(cycle);
    EXPECT_FALSE(exchanged.IsDiscont);
    EXPECT_FALSE(exchanged.IsExchangeable());
    EXPECT_EQ(exchanged.ExchangeableCountCurrent, 0);
    EXPECT_EQ(exchanged.ExchangeableCountLimit, 1);

    struct Row {
        int current, limit;
        bool exchangeable, unlimited;
    };
    // Here current is the number of exchanges already made. 4 of 5 leaves one and 5 of 5 leaves
    // none. A limit of -1 means unlimited, so 9 exchanges don't block it, while a limit of 0 means
    // none at all.
    for (const Row& row : std::vector<Row>{{4, 5, true, false},
                                           {5, 5, false, false},
                                           {9, -1, true, true},
                                           {0, 0, false, false}}) {
        SCOPED_TRACE(std::to_string(row.current) + " of " + std::to_string(row.limit));
        ExchangeGoodsModel goods(Limited(1, row.current, row.limit));
        EXPECT_EQ(goods.IsExchangeable(), row.exchangeable);
        EXPECT_EQ(goods.IsExchangeableCountUnlimited, row.unlimited);
        // An unsupported price overrides the count, even for the unlimited good.
        goods.SetPriceSupported(false);
        EXPECT_FALSE(goods.IsExchangeable()) << "a price the client cannot check";
    }
}

TEST(ExchangeStoreModelTest, ThePickupIsTheLastGoodOfItsIndexAndUpdatesFollowTheirStore) {
    Data::ExchangeLimitedStore store = LimitedStore(-kDay, kDay);
    // Index 2 appears twice, at positions 0 and 2, with different limits, so the test can tell
    // which of the two becomes the pick-up.
    store.goodsList = std::vector{Limited(2, 0, 1), Limited(1, 0, 3), Limited(2, 0, 7)};
    store.pickUpGoodsSeq = 2;
    ExchangeStoreModel model(Data::ExchangeStoreType::limited_store, store);
    ASSERT_NE(model.PickupGoods(), nullptr);
    // Comparing addresses shows that the pick-up is the list's own element, not a copy. The
    // pointer is therefore good only as long as that element stays in place.
    EXPECT_EQ(model.PickupGoods(), &model.ExchnageGoodsModels[2]);
    EXPECT_EQ(model.ExchnageGoodsModels.size(), 3u) << "the pick-up stays in the list";

    // 3 of 3 uses up the good of index 1, which sits at position 1 of the list.
    EXPECT_TRUE(model.UpdateGoods(Data::ExchangeStoreType::limited_store, Limited(1, 3, 3)));
    EXPECT_FALSE(model.ExchnageGoodsModels[1].IsExchangeable());
    // An update is taken only if store type, limitedId and index all match. Each of the next three
    // calls breaks one of them and must return false.
    Data::ExchangeLimitedGoodsData otherPeriod = Limited(1, 0, 3);
    otherPeriod.limitedId = "limited_2";
    EXPECT_FALSE(model.UpdateGoods(Data::ExchangeStoreType::limited_store, otherPeriod));
    EXPECT_FALSE(model.UpdateGoods(Data::ExchangeStoreType::event_store, Limited(1, 0, 3)));
    EXPECT_FALSE(model.UpdateGoods(Data::ExchangeStoreType::limited_store, Limited(9, 0, 3)));

    // No good has index 5, so there is no pick-up and callers must be ready for null.
    store.pickUpGoodsSeq = 5;
    EXPECT_EQ(ExchangeStoreModel(Data::ExchangeStoreType::limited_store, store).PickupGoods(),
              nullptr);
}

TEST(ExchangeStoreModelTest, ThePlayerPaysInTheCurrenciesOfTheMapAndNeverInMultiMedals) {
    Data::ExchangeCurerncyData data;
    // The medals are optional and have to be created before their fields can be written.
    data.medals.emplace();
    data.medals->friend_ = Item(Data::ItemType::exchange_currency_regular, "medal_friend", 30);
    // The player holds 99 of these, so the zeros and the refusal below come from the currency
    // being left out, not from an empty balance.
    data.medals->multi = Item(Data::ItemType::exchange_currency_regular, "medal_multi", 99);
    const ExchangeUserCurrencyModel currency(data);
    const auto price = [](const char* itemId, Data::ItemType type, int qty) {
        return Data::ExchangeGoodsPrice{itemId, type, qty};
    };
    EXPECT_EQ(currency.CalcQtyAfterPaid(
                  price("medal_friend", Data::ItemType::exchange_currency_regular, 30)),
              0)
        << "exactly enough";
    // The result is not clamped at zero: 30 - 31 gives -1, and a negative value tells that the
    // player can't afford the price.
    EXPECT_EQ(currency.CalcQtyAfterPaid(
                  price("medal_friend", Data::ItemType::exchange_currency_regular, 31)),
              -1);
    const auto multi = price("medal_multi", Data::ItemType::exchange_currency_regular, 1);
    EXPECT_FALSE(currency.IsSupportedPrice(multi));
    // Zero is also the answer for exactly enough, so this result alone doesn't show that a price
    // can be paid; IsSupportedPrice has to be asked as well.
    EXPECT_EQ(currency.CalcQtyAfterPaid(multi), 0);
    // Asking for the balance behind an unsupported price throws, whereas the lookup by item id at
    // the end of this test answers 0 for the same medal.
    EXPECT_THROW(currency.GetCurrentCurrencyQty(multi), std::invalid_argument);
    const auto event = price("event_point_001", Data::ItemType::exchange_currency_event, 1);
    EXPECT_FALSE(currency.IsSupportedPrice(event)) << "no event runs";
    // The data sets no gem balance, yet a gem price is supported: support says that the client can
    // check the price, not that the player can pay it.
    EXPECT_TRUE(currency.IsSupportedPrice(price("gem", Data::ItemType::gem, 1)));
    EXPECT_EQ(currency.GetExchnageCurrencyQty("medal_friend"), 30);
    EXPECT_EQ(currency.GetExchnageCurrencyQty("medal_multi"), 0);
}

}  // namespace
}  // namespace Zavel::Scenes::Exchange::Store
