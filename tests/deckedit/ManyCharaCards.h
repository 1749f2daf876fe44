/*
 * Builds deck edit data for a player with a large collection, the same on every run because each
 * varying value is computed from the card's index. ManyCharaCardsUserData fills the decks, then
 * calls ManyCharaCard for each index from 0 to count - 1. Decks and cards are joined only by the
 * "chara_card_" ids, so both functions must form them alike.
 */
#pragma once

#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "Common/Network/Http/Protocol/Data/DeckSceneUserData.h"

namespace Zavel::TestSupport {

// Card `index` of a large collection: levels 1 to 60 and ranks 1 to 8 in turn, got at scattered
// times, the first 300 holding a prop in their first slot.
inline Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData ManyCharaCard(int index) {
    namespace Data = Zavel::Common::Network::Http::Protocol::Data;
    Data::CharaCardDetailData card;
    card.charaCardId = "chara_card_" + std::to_string(index);
    card.charaId = "chara_" + std::to_string(index % 40);
    card.charaCardName = Data::CharaCardNameData{"", "", ""};
    card.baseScore = 1000 + index;
    card.orderNum = index % 97;
    auto& info = card.userInfo.emplace();
    info.charaCardId = card.charaCardId;
    // The remainder is taken before the addition, so the times lie within 100 seconds and do not
    // follow the index: card 12 gets 95028 ms, card 13 only 2947.
    info.registered = Zavel::Common::Utility::DateTime::FromUnixMilliseconds(
        1'700'000'000'000 + index * 7919LL % 100'000);
    // Index 59 gives level 60 and index 60 starts again at 1.
    info.cardLevel = Data::LevelData{1 + index % 60, 60, 60};
    info.cardExp = Data::ExpData{index * 100LL, index % 100};
    info.rank = Data::LevelData{1 + index % 8, 8, 8};
    info.rankExp = Data::ExpData{index * 10LL, 0};
    info.usePoint = Data::ExpData{index * 31LL % 5000, 0};
    info.score = 1000 + index * 13 % 7000;
    auto& levels = info.levelInfoCurrentToLimit.emplace();
    for (int level = 1; level <= 60; ++level) {
        levels.push_back(
            {level, Data::GrowthDefineData{"level", level, level * 100LL, 100}, level});
    }
    auto& ranks = info.rankInfoCurrentToMax.emplace();
    for (int rank = 1; rank <= 8; ++rank) {
        Data::CharaCardRankData row;
        row.rank = rank;
        row.growthData = Data::GrowthDefineData{"rank", rank, rank * 1000LL, 1000};
        row.limitCardLevel = 60;
        ranks.push_back(row);
    }
    if (index < 300) {
        Data::PropSlotData slot;
        slot.slotNo = 1;
        slot.slotState = Data::PropSlotUnlockState::unlocked_notified;
        auto& prop = slot.prop.emplace();
        // The index doubles as the prop's number, so no two cards hold the same prop.
        prop.propSeq = index;
        prop.propKind = "ring";
        prop.onlyCharaId = "none";
        info.propSlotSet.emplace().propSlots = std::vector{slot};
    }
    return card;
}

// The deck edit's data of a player owning `count` such cards, decks 1 to 5 holding the first
// five.
inline Zavel::Common::Network::Http::Protocol::Data::DeckSceneUserData ManyCharaCardsUserData(
    int count) {
    Zavel::Common::Network::Http::Protocol::Data::DeckSceneUserData data;
    auto& decks = data.decks.emplace();
    for (int deckNo = 1; deckNo <= 5; ++deckNo) {
        // Deck 1 names chara_card_0 and deck 5 chara_card_4, so a count below five leaves decks
        // naming cards that are not in the collection.
        decks.push_back({deckNo, "デッキ", "chara_card_" + std::to_string(deckNo - 1), "", ""});
    }
    auto& cards = data.charaCards.emplace();
    for (int i = 0; i < count; ++i) {
        cards.Set("chara_card_" + std::to_string(i), ManyCharaCard(i));
    }
    return data;
}

}  // namespace Zavel::TestSupport
