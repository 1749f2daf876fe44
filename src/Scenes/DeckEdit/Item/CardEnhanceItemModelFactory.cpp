/*
 * Prepares the item choice for three kinds of growth, each from a card's record and the full item
 * map. Each method sets the same three things: how much experience may still be taken, which items
 * are offered and which the auto-select takes first. A card without user data falls back to an
 * empty record instead of failing.
 */
#include "Scenes/DeckEdit/Item/CardEnhanceItemModelFactory.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;

// The start of the last row, less the experience held; 0 for a card without rows, so that it
// takes no item.
template <class Row>
std::int64_t ExpUpToLastRow(const std::optional<std::vector<Row>>& rows,
                            const std::optional<Data::ExpData>& exp) {
    if (!rows || rows->empty() || !rows->back().growthData) {
        return 0;
    }
    // With a last row starting at 1000 and 300 held, 700 may still be taken. A card already past
    // that start gets a negative limit, which refuses items just as 0 does.
    return rows->back().growthData->startExp - (exp ? exp->exp : 0);
}

// The fallback is static because a reference to it is returned and has to stay valid after the
// call.
const Data::CharaCardDetailUserData& UserOf(const Data::CharaCardDetailData& cardData) {
    static const Data::CharaCardDetailUserData none;
    return cardData.userInfo ? *cardData.userInfo : none;
}

// Keyed by the item's own id, whatever key the answer used.
template <class T>
Zavel::Common::Json::OrderedMap<std::string, T> Offered(
    const Zavel::Common::Json::OrderedMap<std::string, T>& allItems,
    const std::function<bool(const T&)>& offer) {
    Zavel::Common::Json::OrderedMap<std::string, T> offered;
    for (const auto& [key, item] : allItems) {
        // Entries without an item record are dropped before the filter runs, so the filters and
        // orders below can read the record unchecked.
        if (item.item && offer(item)) {
            // The model looks up and resets its counts by item id, so a different key from the
            // answer would leave the counts and the items apart.
            offered.Set(item.item->itemId, item);
        }
    }
    return offered;
}

const Data::SceneCardDetailUserData& UserOf(const Data::SceneCardDetailData& cardData) {
    static const Data::SceneCardDetailUserData none;
    return cardData.userData ? *cardData.userData : none;
}

}  // namespace

// The rows used here end at the card's current level limit, not at the highest level there is.
// Items of equal strength keep their offered order, because the model sorts stably.
CardEnhanceItemModel<CardEnhanceItemModelFactory::LevelItem>
CardEnhanceItemModelFactory::CreateCharaCardLevelUpItems(
    const CharaCardDetailData& cardData, const CardEnhanceItemModel<LevelItem>::ItemMap& allItems) {
    const Data::CharaCardDetailUserData& user = UserOf(cardData);
    return CardEnhanceItemModel<LevelItem>(
        ExpUpToLastRow(user.levelInfoCurrentToLimit, user.cardExp),
        Offered<LevelItem>(allItems, [](const LevelItem&) { return true; }),
        [](const LevelItem& a, const LevelItem& b) { return a.gainExp > b.gainExp; });
}

CardEnhanceItemModel<CardEnhanceItemModelFactory::RankItem>
CardEnhanceItemModelFactory::CreateCharaCardRankUpItems(
    const CharaCardDetailData& cardData, const CardEnhanceItemModel<RankItem>::ItemMap& allItems) {
    const Data::CharaCardDetailUserData& user = UserOf(cardData);
    return CardEnhanceItemModel<RankItem>(
        ExpUpToLastRow(user.rankInfoCurrentToMax, user.rankExp),
        Offered<RankItem>(allItems,
                          [&](const RankItem& item) {
                              // Another character's item matches neither test and is left out. The
                              // order below only puts the card's own item ahead of the shared
                              // ones; among the shared ones the offered order stays.
                              return item.isForAllChara ||
                                     item.item->itemId == cardData.rankExpGainItemId;
                          }),
        [](const RankItem& a, const RankItem& b) { return !a.isForAllChara && b.isForAllChara; });
}

// Unlike the character card's ranks, there is no item for a single card: rarity alone decides. An
// item of any other rarity is not offered, even when it is held.
CardEnhanceItemModel<CardEnhanceItemModelFactory::SceneRankItem>
CardEnhanceItemModelFactory::CreateSceneCardRankUpItems(
    const SceneCardDetailData& cardData,
    const CardEnhanceItemModel<SceneRankItem>::ItemMap& allItems) {
    const Data::SceneCardDetailUserData& user = UserOf(cardData);
    return CardEnhanceItemModel<SceneRankItem>(
        ExpUpToLastRow(user.rankInfoCurrentToMax, user.rankExp),
        Offered<SceneRankItem>(
            allItems, [&](const SceneRankItem& item) { return item.rarity == cardData.rarity; }),
        [](const SceneRankItem& a, const SceneRankItem& b) {
            // Both records exist here, since Offered has removed the items without one.
            return a.item->orderNum < b.item->orderNum;
        });
}

}  // namespace Zavel::Scenes::DeckEdit
