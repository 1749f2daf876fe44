// The growth item choice: what may be added or taken away, the total and its limit, and which
// items each growth kind offers in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Scenes/DeckEdit/Item/CardEnhanceItemModelFactory.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;
using LevelItem = CardEnhanceItemModelFactory::LevelItem;
using RankItem = CardEnhanceItemModelFactory::RankItem;

// The inner item is optional and has to be emplaced before its fields are written. The gain
// belongs to the outer LevelItem, while id, held count and order number belong to the inner item.
LevelItem Item(const std::string& id, std::int32_t gainExp, std::int32_t held, int order = 1) {
    LevelItem item;
    item.item.emplace();
    item.item->itemId = id;
    item.item->qty = held;
    item.item->orderNum = order;
    item.gainExp = gainExp;
    return item;
}

// Keys the map by item id and sorts by falling gain, so SortedExpGainItems starts with the
// strongest item.
CardEnhanceItemModel<LevelItem> Model(std::int64_t limit, const std::vector<LevelItem>& items) {
    CardEnhanceItemModel<LevelItem>::ItemMap map;
    for (const LevelItem& item : items) {
        map.Set(item.item->itemId, item);
    }
    return CardEnhanceItemModel<LevelItem>(
        limit, map, [](const LevelItem& a, const LevelItem& b) { return a.gainExp > b.gainExp; });
}

// An increase is judged on the total before it, not after, so the last piece may overshoot. With
// limit 100 and gain 70, the totals 0 and 70 are below the limit and let a piece in, while 140
// stops the third. With limit 140 the second piece lands exactly on the limit and the third is
// refused. A limit of 0 or less is already reached at a total of 0.
TEST(CardEnhanceItemModelTest, IncreasesStopAtTheHeldCountAndOnceTheLimitIsReached) {
    const struct {
        const char* name;
        std::int64_t limit;
        std::int32_t gainExp;
        std::int32_t held;
        std::vector<bool> increases;  // the answers of successive increases
        std::int64_t total;
    } cases[] = {
        {"the piece that passes the limit is the last", 100, 70, 5, {true, true, false}, 140},
        {"exactly at the limit", 140, 70, 5, {true, true, false}, 140},
        {"an item held 0 times", 100, 70, 0, {false}, 0},
        {"no more than held", 1000, 70, 2, {true, true, false}, 140},
        {"a limit of 0", 0, 70, 5, {false}, 0},
        {"a limit below 0", -50, 70, 5, {false}, 0},
        // In 32 bits the second piece wraps the total negative and the limit never holds.
        {"totals past 2^31",
         5'000'000'000,
         2'000'000'000,
         100,
         {true, true, true, false},
         6'000'000'000},
    };
    // In the large row, pieces of 2,000,000,000 are let in at totals 0, 2 and 4 thousand million.
    // The fourth is refused at 6, past the limit of 5.
    for (const auto& c : cases) {
        auto model = Model(c.limit, {Item("a", c.gainExp, c.held)});
        for (std::size_t i = 0; i < c.increases.size(); ++i) {
            EXPECT_EQ(model.IncreaseSelectedQty("a"), c.increases[i]) << c.name << " #" << i + 1;
        }
        EXPECT_EQ(model.TotalGainExp(), c.total) << c.name;
        EXPECT_EQ(model.ItemDatas().size(), 1u) << c.name << ": listed whatever is held";
    }
}

TEST(CardEnhanceItemModelTest, CountsSelectedAndRemainingAndResets) {
    // Item b is given first but has the higher order number and the smaller gain, so both the
    // display list and the gain list must put a in front.
    auto model = Model(1000, {Item("b", 10, 3, 2), Item("a", 50, 2, 1)});
    EXPECT_FALSE(model.DecreaseSelectedQty("a")) << "never below 0";
    // An unknown id is answered with false, not with an exception.
    EXPECT_FALSE(model.IncreaseSelectedQty("unknown"));
    // One a and two b less one b leave 50 + 10 = 60. The remaining count is held less selected: 2
    // - 1 for a and 3 - 1 for b.
    EXPECT_TRUE(model.IncreaseSelectedQty("a"));
    EXPECT_TRUE(model.IncreaseSelectedQty("b"));
    EXPECT_TRUE(model.IncreaseSelectedQty("b"));
    EXPECT_TRUE(model.DecreaseSelectedQty("b"));
    EXPECT_EQ(model.GetQtyData("a").selected, 1);
    EXPECT_EQ(model.GetQtyData("a").remaining, 1);
    EXPECT_EQ(model.GetQtyData("b").remaining, 2);
    EXPECT_EQ(model.TotalGainExp(), 60);
    EXPECT_EQ(*model.SelectedItemQtys().Find("b"), 1);
    EXPECT_EQ(model.ItemDatas()[0].itemId, "a") << "listed by order number";
    EXPECT_EQ(model.SortedExpGainItems()[0].item->itemId, "a") << "strongest first";

    // The reset sets counts to 0 but keeps both keys, so a lookup by id still finds its entry
    // afterwards.
    model.ResetSelectedQty();
    EXPECT_EQ(model.TotalGainExp(), 0);
    EXPECT_EQ(model.SelectedItemQtys().size(), 2u) << "the unchosen are sent with 0";
    EXPECT_EQ(*model.SelectedItemQtys().Find("a"), 0);
}

// A card at experience 150 on levels from 0, 100 and 300 (its cap), ranks from 0, 400 and 900
// at rank experience 100; its own rank item is "own_a".
constexpr const char* kCard =
    R"({"charaId":"a","charaCardId":"card_a","rankExpGainItemId":"own_a","userInfo":{)"
    R"("charaCardId":"card_a","cardExp":{"exp":150},"rankExp":{"exp":100},)"
    R"("levelInfoCurrentToLimit":[{"level":2,"growthData":{"level":2,"startExp":100}},)"
    R"({"level":3,"growthData":{"level":3,"startExp":300}}],)"
    R"("rankInfoCurrentToMax":[{"rank":1,"growthData":{"level":1,"startExp":0}},)"
    R"({"rank":2,"growthData":{"level":2,"startExp":400}},)"
    R"({"rank":3,"growthData":{"level":3,"startExp":900}}]}})";

TEST(CardEnhanceItemModelTest, EachGrowthKindOffersItsItemsInItsOrder) {
    const auto card =
        Zavel::Common::Json::JsonConverter::FromJson<Data::CharaCardDetailData>(kCard);
    // The card is dereferenced from here on, so a failed parse has to end the test.
    ASSERT_TRUE(card.has_value());

    CardEnhanceItemModel<LevelItem>::ItemMap levelItems;
    levelItems.Set("small", Item("small", 10, 5, 1));
    levelItems.Set("large", Item("large", 100, 5, 2));
    const auto level = CardEnhanceItemModelFactory::CreateCharaCardLevelUpItems(*card, levelItems);
    // The cap's level starts at 300 and the card has 150, which leaves 150 to gain.
    EXPECT_EQ(level.LimitGainExp(), 150) << "up to the cap's start";
    // The larger gain comes first here, although its order number is the higher one.
    EXPECT_EQ(level.SortedExpGainItems()[0].item->itemId, "large");

    const auto rankItem = [](const std::string& id, bool forAll, int order) {
        RankItem item;
        item.item.emplace();
        item.item->itemId = id;
        item.item->orderNum = order;
        item.isForAllChara = forAll;
        return item;
    };
    // One item for all characters, one that is another card's own, and this card's own, filed
    // under a key that differs from its id. The choice must go by the itemId inside the item,
    // matched with the card's rankExpGainItemId, and not by the map key.
    CardEnhanceItemModel<RankItem>::ItemMap rankItems;
    rankItems.Set("all", rankItem("all", true, 1));
    rankItems.Set("own_b", rankItem("own_b", false, 2));
    rankItems.Set("key_of_own_a", rankItem("own_a", false, 3));
    const auto rank = CardEnhanceItemModelFactory::CreateCharaCardRankUpItems(*card, rankItems);
    // The highest rank starts at 900 and the card has 100, which leaves 800.
    EXPECT_EQ(rank.LimitGainExp(), 800) << "up to the highest rank";
    ASSERT_EQ(rank.ItemDatas().size(), 2u) << "another character's own item is not offered";
    // The two orders disagree on purpose: order numbers 1 and 3 put the item for all first in the
    // display list, while the gain list starts with the card's own item.
    EXPECT_EQ(rank.ItemDatas()[0].itemId, "all");
    EXPECT_EQ(rank.SortedExpGainItems()[0].item->itemId, "own_a") << "the card's own first";
    EXPECT_TRUE(rank.SelectedItemQtys().Contains("own_a")) << "keyed by the item's own id";
}

}  // namespace
}  // namespace Zavel::Scenes::DeckEdit
