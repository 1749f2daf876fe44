/*
 * Applies card changes across a deck's slots, leaving the lock rule to each slot's SetCard. Cards
 * are matched by id, so a newer model of the same card still finds its slot. Clones share their
 * card objects: a change of slot stays in one set, but an equipped flag reaches all of them.
 */
#include "Scenes/DeckEdit/SceneCard/SceneCardSlotSet.h"

#include <stdexcept>

#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"

namespace Zavel::Scenes::DeckEdit {

void SceneCardSlotSet::ChangeSelected(int index) {
    for (int i = 0; i < SlotCount(); ++i) {
        GetSlotAt(i).IsSelected = i == index && GetSlotAt(i).IsUnlocked;
    }
}

bool SceneCardSlotSet::HasContent(const SceneCardModel& card) const {
    for (const SceneCardSlotModel& slot : slots) {
        if (slot.isSeted(card)) {
            return true;
        }
    }
    return false;
}

bool SceneCardSlotSet::IsSameContents(const SceneCardSlotSet& other) const {
    for (int i = 0; i < SlotCount(); ++i) {
        // The other set needs at least as many slots as this one, as GetContentAt throws past the
        // end.
        if (!GetContentAt(i)->IsSame(*other.GetContentAt(i))) {
            return false;
        }
    }
    return true;
}

bool SceneCardSlotSet::IsLockedAll() const {
    for (const SceneCardSlotModel& slot : slots) {
        if (slot.IsUnlocked) {
            return false;
        }
    }
    return true;
}

void SceneCardSlotSet::ChangeEquipState(bool equip) {
    for (SceneCardSlotModel& slot : slots) {
        if (!slot.Content->IsEmptyContent) {
            slot.Content->IsEquipped = equip && slot.IsUnlocked && !slot.IsEmpty;
        }
    }
}

bool SceneCardSlotSet::RemoveCardAt(int index) {
    // The removed card keeps its equipped flag, unlike in RemoveContent, so the caller has to
    // update it.
    GetSlotAt(index).SetCard(SceneCardModel::EmptyCard());
    return true;
}

void SceneCardSlotSet::UpdateContent(std::shared_ptr<SceneCardModel> card) {
    for (SceneCardSlotModel& slot : slots) {
        if (slot.Content->CardId == card->CardId) {
            slot.SetCard(std::move(card));
            // The card has been moved from, so the loop must not go on to compare its id.
            return;
        }
    }
    throw std::invalid_argument("No Update SceneCard.");
}

int SceneCardSlotSet::SetContent(std::shared_ptr<SceneCardModel> card) {
    for (int i = 0; i < SlotCount(); ++i) {
        SceneCardSlotModel& slot = GetSlotAt(i);
        // With slot 1 filled and slot 2 empty, the result is 1 if slot 2 is unlocked and -1 if it
        // is locked.
        if (slot.IsEmpty && slot.IsUnlocked) {
            slot.SetCard(std::move(card));
            return i;
        }
    }
    return -1;
}

bool SceneCardSlotSet::RemoveContent(const SceneCardModel& card) {
    for (SceneCardSlotModel& slot : slots) {
        if (slot.isSeted(card)) {
            // Cleared first, because SetCard swaps Content for the marker.
            slot.Content->IsEquipped = false;
            slot.SetCard(SceneCardModel::EmptyCard());
            return true;
        }
    }
    return false;
}

SceneCardSlotSet CreateSceneCardSlotSet(const std::string& cardId1, const std::string& cardId2) {
    const auto& repository = DeckEditSceneUserDataRepository::Instance();
    const auto model = [&](const std::string& id) {
        const auto& cards = repository.GetAllSceneCardDetailData();
        const auto found = id.empty() ? cards.end() : cards.find(id);
        return found != cards.end() ? SceneCardModel::Create(found->second)
                                    : SceneCardModel::EmptyCard();
    };
    const std::shared_ptr<SceneCardModel> cards[] = {model(cardId1), model(cardId2)};
    std::vector<SceneCardSlotModel> slots;
    // Slot records set the count, up to the two cards given: one record makes a one-slot set, and
    // the second card is then left out.
    for (std::size_t i = 0; i < repository.SceneCardSlotDatas.size() && i < 2; ++i) {
        slots.emplace_back(repository.SceneCardSlotDatas[i], cards[i]);
    }
    return SceneCardSlotSet(std::move(slots));
}

}  // namespace Zavel::Scenes::DeckEdit
