/*
 * Holds the deck edit's working copy of the player's decks, cards, card slots and growth items, in
 * one instance shared across the scene. InitWith has to come first: it takes in the loaded data,
 * and the update methods then change single records without another load. Deck, card and slot
 * updates look their record up by number or id; an unknown one is reported to the server log and
 * the scene goes on with the data it had.
 */
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Common/Error/ServerLog.h"
#include "Scenes/DeckEdit/SceneWideInstance.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

void Report(const std::string& message) {
    namespace Error = Zavel::Common::Error;
    Error::ServerLog::SendError(Error::ServerLog::Request::Tag::NotHandleException,
                                "deck edit data: " + message,
                                Error::ServerLog::ExcludeType::TagAndMessageEqual);
}

}  // namespace

DeckEditSceneUserDataRepository& DeckEditSceneUserDataRepository::Instance() {
    return SceneWideInstance<DeckEditSceneUserDataRepository>::Get();
}

void DeckEditSceneUserDataRepository::Destroy() {
    SceneWideInstance<DeckEditSceneUserDataRepository>::Drop();
}

// Expects a fresh instance: cards are added to the maps and slots appended to the list without
// clearing, so a second run would leave old entries in.
void DeckEditSceneUserDataRepository::InitWith(const Data& data) {
    DeckUser = data.user.value_or(DeckUserData{});
    Decks = data.decks.value_or(std::vector<UserDeckData>{});
    if (Decks.size() != kDeckCount) {
        Report("an answer with " + std::to_string(Decks.size()) + " decks");
    }
    // Brings the list to kDeckCount whatever came, cutting extra decks or adding empty ones, then
    // numbers them by position. Deck n thus stands at index n - 1, which ReplaceUserDeckData
    // relies on.
    Decks.resize(kDeckCount);
    for (std::size_t i = 0; i < kDeckCount; ++i) {
        Decks[i].deckNo = static_cast<std::int32_t>(i) + 1;
    }
    for (const auto& [id, card] :
         data.charaCards.value_or(decltype(data.charaCards)::value_type{})) {
        CharaCards[id] = std::make_shared<CharaCardDetailData>(card);
    }
    for (const auto& [id, card] :
         data.sceneCards.value_or(decltype(data.sceneCards)::value_type{})) {
        sceneCards[id] = std::make_shared<SceneCardDetailData>(card);
    }
    // A slot the answer lacks stands locked.
    for (const auto& [slot, slotNo] :
         {std::pair{&DeckUser.sceneCardSlotData1, 1}, std::pair{&DeckUser.sceneCardSlotData2, 2}}) {
        SceneCardSlotData data;
        data.slotNo = slotNo;
        SceneCardSlotDatas.push_back(slot->value_or(data));
    }
    CharaCardLevelExpItems =
        data.charaCardLevelExpItems.value_or(decltype(CharaCardLevelExpItems){});
    CharaCardRankExpItems = data.charaCardRankExpItems.value_or(decltype(CharaCardRankExpItems){});
    SceneCardRankExpItems = data.sceneCardRankExpItems.value_or(decltype(SceneCardRankExpItems){});
}

const DeckEditSceneUserDataRepository::UserDeckData&
DeckEditSceneUserDataRepository::FindUserDeckByIndex(std::size_t deckIndex) const {
    // Static, so that the reference returned for an index out of range outlives the call.
    static const UserDeckData none;
    return deckIndex < Decks.size() ? Decks[deckIndex] : none;
}

void DeckEditSceneUserDataRepository::ReplaceUserDeckData(const UserDeckData& updated) {
    // Valid numbers run from 1 to the deck count. Zero must be caught by the first test: it would
    // pass the second, and 0 - 1 below would wrap to a huge index.
    if (updated.deckNo < 1 || static_cast<std::size_t>(updated.deckNo) > Decks.size()) {
        Report("a deck numbered " + std::to_string(updated.deckNo));
        return;
    }
    Decks[static_cast<std::size_t>(updated.deckNo) - 1] = updated;
}

void DeckEditSceneUserDataRepository::UpdateUserCharaCardData(
    const CharaCardDetailUserData& updated) {
    const auto card = CharaCards.find(updated.charaCardId);
    if (card == CharaCards.end()) {
        Report("no chara card " + updated.charaCardId);
        return;
    }
    // A growth's answer leaves out when the card was got; the NEW mark still needs it.
    const auto got = card->second->userInfo ? card->second->userInfo->registered : std::nullopt;
    // Writes into the shared record, so other holders of the same pointer see the new user part,
    // whereas the scene card update swaps the record. The old date is copied out beforehand
    // because this assignment discards it.
    card->second->userInfo = updated;
    if (!card->second->userInfo->registered) {
        card->second->userInfo->registered = got;
    }
}

void DeckEditSceneUserDataRepository::UpdateUserCharaCardProps(
    const CharaCardDetailUserData& updated) {
    UpdateUserCharaCardData(updated);
    // Seqs of the props now on the updated card. If seq 7 moved here from another card, the loop
    // below skips this card and empties the other's slot holding 7; the slot itself stays, so that
    // card keeps its slot count.
    std::vector<std::int64_t> taken;
    if (updated.propSlotSet && updated.propSlotSet->propSlots) {
        for (const auto& slot : *updated.propSlotSet->propSlots) {
            if (slot.prop) {
                taken.push_back(slot.prop->propSeq);
            }
        }
    }
    for (auto& [id, card] : CharaCards) {
        if (id == updated.charaCardId || !card->userInfo || !card->userInfo->propSlotSet ||
            !card->userInfo->propSlotSet->propSlots) {
            continue;
        }
        for (auto& slot : *card->userInfo->propSlotSet->propSlots) {
            if (slot.prop &&
                std::find(taken.begin(), taken.end(), slot.prop->propSeq) != taken.end()) {
                slot.prop.reset();
            }
        }
    }
}

void DeckEditSceneUserDataRepository::UpdateUserSceneCardData(
    const SceneCardDetailUserData& updated) {
    const auto card = sceneCards.find(updated.sceneCardId);
    if (card == sceneCards.end()) {
        Report("no scene card " + updated.sceneCardId);
        return;
    }
    // A new record: the models made of the old one stay the snapshots they were. The growth
    // and favourite answers leave out when the card was got; it stays the card's.
    auto record = std::make_shared<SceneCardDetailData>(*card->second);
    const auto got = record->userData ? record->userData->registdt : std::nullopt;
    record->userData = updated;
    if (!record->userData->registdt) {
        record->userData->registdt = got;
    }
    card->second = std::move(record);
}

const DeckEditSceneUserDataRepository::SceneCardDetailData*
DeckEditSceneUserDataRepository::FindSceneCardDetailData(const std::string& sceneCardId) const {
    // The pointer is borrowed: an update of the same card puts another record in its place and may
    // free this one, so look it up again afterwards. An unknown id gives null.
    const auto card = sceneCards.find(sceneCardId);
    return card != sceneCards.end() ? card->second.get() : nullptr;
}

void DeckEditSceneUserDataRepository::UpdateSceneCardSlotState(int slotNo,
                                                               SceneCardSlotUnlockState state) {
    for (SceneCardSlotData& slot : SceneCardSlotDatas) {
        if (slot.slotNo == slotNo) {
            slot.state = state;
            return;
        }
    }
    Report("Scene card slot not found for number " + std::to_string(slotNo));
}

template <class V>
bool DeckEditSceneUserDataRepository::updateUserItemQty(ItemMap<V>& items,
                                                        const std::string& itemId,
                                                        std::int32_t useQty) {
    // An item missing from this table counts as success, since UpdateUserItemQty offers the id to
    // three tables and it need not be in each.
    const V* found = items.Find(itemId);
    if (found == nullptr) {
        return true;
    }
    // Widened to 64 bits so that the subtraction cannot overflow. With 5 held, using 3 leaves 2,
    // while using 8 gives -3 and returns false with the table untouched.
    const std::int64_t have = found->item ? found->item->qty : 0;
    if (have - useQty < 0) {
        return false;
    }
    // Find gives a const pointer, so the change is made on a copy and written back with Set.
    V updated = *found;
    if (!updated.item) {
        updated.item.emplace();
    }
    updated.item->qty = static_cast<std::int32_t>(have - useQty);
    items.Set(itemId, std::move(updated));
    return true;
}

void DeckEditSceneUserDataRepository::UpdateUserItemQty(const std::string& itemId,
                                                        std::int32_t useQty) {
    const auto take = [&](auto& items) {
        if (updateUserItemQty(items, itemId, useQty)) {
            return;
        }
        // False means the table has the item but too few of it, so found is not null here. With 5
        // held and 8 used, the shortage is reported and the second call takes the 5, leaving 0
        // instead of a negative count.
        const auto* found = items.Find(itemId);
        Report("not enough item " + itemId + " use " + std::to_string(useQty) + " but have " +
               std::to_string(found->item ? found->item->qty : 0));
        updateUserItemQty(items, itemId, found->item ? found->item->qty : 0);
    };
    take(CharaCardLevelExpItems);
    take(CharaCardRankExpItems);
    take(SceneCardRankExpItems);
}

void DeckEditSceneUserDataRepository::UpdateUserCharaCardPropsData(
    const std::map<std::int64_t, PropDetailData>& allProps) {
    // Refreshes the records of props already in slots; which prop sits where does not change, as
    // the list is searched by the seq found in the slot.
    for (auto& [id, card] : CharaCards) {
        if (!card->userInfo || !card->userInfo->propSlotSet ||
            !card->userInfo->propSlotSet->propSlots) {
            continue;
        }
        for (auto& slot : *card->userInfo->propSlotSet->propSlots) {
            if (!slot.prop) {
                continue;
            }
            // A prop the list lacks keeps what the card showed.
            const auto latest = allProps.find(slot.prop->propSeq);
            if (latest != allProps.end()) {
                slot.prop = latest->second;
            }
        }
    }
}

namespace Protocol = Zavel::Common::Network::Http::Protocol;
// The template's body is in this .cpp, so a use from another translation unit links only for the
// types instantiated here.
template bool DeckEditSceneUserDataRepository::updateUserItemQty(
    ItemMap<Protocol::Data::CharaCardExpGainItemLevel>&, const std::string&, std::int32_t);
template bool DeckEditSceneUserDataRepository::updateUserItemQty(
    ItemMap<Protocol::Data::CharaCardExpGainItemRank>&, const std::string&, std::int32_t);
template bool DeckEditSceneUserDataRepository::updateUserItemQty(
    ItemMap<Protocol::Data::SceneCardExpGainItemRank>&, const std::string&, std::int32_t);

}  // namespace Zavel::Scenes::DeckEdit
