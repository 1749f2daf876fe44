#pragma once

#include <memory>
#include <vector>

#include "Scenes/DeckEdit/SceneCard/SceneCardSlotModel.h"

namespace Zavel::Scenes::DeckEdit {

// A deck's two scene-card slots, slot 1 first, with the rules of putting cards in them.
class SceneCardSlotSet {
public:
    explicit SceneCardSlotSet(std::vector<SceneCardSlotModel> slots) : slots(std::move(slots)) {}

    int SlotCount() const { return static_cast<int>(slots.size()); }
    SceneCardSlotModel& GetSlotAt(int index) { return slots.at(static_cast<std::size_t>(index)); }
    const SceneCardSlotModel& GetSlotAt(int index) const {
        return slots.at(static_cast<std::size_t>(index));
    }
    const std::shared_ptr<SceneCardModel>& GetContentAt(int index) const {
        return GetSlotAt(index).Content;
    }
    // Copies of the slots sharing the same cards.
    SceneCardSlotSet Clone() const { return SceneCardSlotSet(slots); }
    // -1 selects none; a locked slot is never selected.
    void ChangeSelected(int index);
    bool HasContent(const SceneCardModel& card) const;
    // Slot by slot: the same cards in swapped slots are not the same.
    bool IsSameContents(const SceneCardSlotSet& other) const;
    bool IsLockedAll() const;
    void ChangeEquipState(bool equip);
    bool RemoveCardAt(int index);
    // Puts a newer model of a card the set holds in its place; throws std::invalid_argument
    // when no slot holds it.
    void UpdateContent(std::shared_ptr<SceneCardModel> card);
    // The index of the first empty unlocked slot the card went into, or -1.
    int SetContent(std::shared_ptr<SceneCardModel> card);
    bool RemoveContent(const SceneCardModel& card);

private:
    std::vector<SceneCardSlotModel> slots;
};

// The slot set of a deck's two scene-card ids, from the repository's cards and slot records;
// a card the repository lacks shows as an empty slot.
SceneCardSlotSet CreateSceneCardSlotSet(const std::string& cardId1, const std::string& cardId2);

}  // namespace Zavel::Scenes::DeckEdit
