#pragma once

#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "Common/Network/Http/Protocol/Data/CharaCardExpGainItemLevel.h"
#include "Common/Network/Http/Protocol/Data/CharaCardExpGainItemRank.h"
#include "Common/Network/Http/Protocol/Data/SceneCardDetailData.h"
#include "Common/Network/Http/Protocol/Data/SceneCardExpGainItemRank.h"
#include "Scenes/DeckEdit/Item/CardEnhanceItemModel.h"

namespace Zavel::Scenes::DeckEdit {

// The item choice of each growth kind, from the repository's items and the card's record.
class CardEnhanceItemModelFactory {
public:
    using CharaCardDetailData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;
    using LevelItem = Zavel::Common::Network::Http::Protocol::Data::CharaCardExpGainItemLevel;
    using RankItem = Zavel::Common::Network::Http::Protocol::Data::CharaCardExpGainItemRank;
    using SceneCardDetailData = Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData;
    using SceneRankItem = Zavel::Common::Network::Http::Protocol::Data::SceneCardExpGainItemRank;

    // Every level item, strongest first; the limit is the experience up to the level cap.
    static CardEnhanceItemModel<LevelItem> CreateCharaCardLevelUpItems(
        const CharaCardDetailData& cardData,
        const CardEnhanceItemModel<LevelItem>::ItemMap& allItems);
    // The items for every character and the card's own, its own first; the limit is the
    // experience up to the highest rank.
    static CardEnhanceItemModel<RankItem> CreateCharaCardRankUpItems(
        const CharaCardDetailData& cardData,
        const CardEnhanceItemModel<RankItem>::ItemMap& allItems);
    // The items of the card's rarity, in their order; the limit is the experience up to the
    // highest rank.
    static CardEnhanceItemModel<SceneRankItem> CreateSceneCardRankUpItems(
        const SceneCardDetailData& cardData,
        const CardEnhanceItemModel<SceneRankItem>::ItemMap& allItems);
};

}  // namespace Zavel::Scenes::DeckEdit
