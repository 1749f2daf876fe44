/*
 * Holds which prop sits in which slot of a card and keeps each prop's in-slot flag in step with
 * that. Props built from the server's record are new models over a copy of its data, while SetProp
 * shares the caller's model, so a flag change shows wherever that model is used.
 */
#include "Scenes/DeckEdit/Prop/PropSlotSetModel.h"

namespace Zavel::Scenes::DeckEdit::Prop {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;

PropSlotModel::PropSlotModel(const Data::PropSlotData& data, bool asEmpty)
    : SlotNo(data.slotNo),
      IsLocked(data.slotState == Data::PropSlotUnlockState::locked),
      UnlockConditionText(data.unlockConditionText) {
    if (!asEmpty && data.prop) {
        SetProp(
            std::make_shared<PropModel>(std::make_shared<Data::PropDetailData>(*data.prop), true));
    }
}

void PropSlotModel::SetProp(std::shared_ptr<PropModel> prop) {
    // The old prop's flag is cleared before the new one's is set, so putting the same prop in
    // again still leaves it marked. The new prop must not be null; RemoveProp is the way to empty
    // a slot.
    if (Prop) {
        Prop->ChangeSetStateInSlot(false);
    }
    Prop = std::move(prop);
    Prop->ChangeSetStateInSlot(true);
    IsEmpty = false;
}

void PropSlotModel::RemoveProp() {
    if (Prop) {
        Prop->ChangeSetStateInSlot(false);
    }
    Prop.reset();
    IsEmpty = true;
}

PropSlotSetModel::PropSlotSetModel(const Data::PropSlotSetData& data, bool asEmpty)
    : CharaCardId(data.charaCardId) {
    for (const Data::PropSlotData& slot :
         data.propSlots.value_or(std::vector<Data::PropSlotData>{})) {
        PropSlots.emplace_back(slot, asEmpty);
    }
}

void PropSlotSetModel::ChangeSelected(int selectedSlotIndex, bool isSelected) {
    for (std::size_t i = 0; i < PropSlots.size(); ++i) {
        // Each slot is rewritten, so an index that matches none, such as -1, clears the whole
        // selection.
        PropSlots[i].ChangeSelected(static_cast<int>(i) == selectedSlotIndex && isSelected);
    }
}

bool PropSlotSetModel::IsContainProp(std::int64_t propSeq) const {
    for (const PropSlotModel& slot : PropSlots) {
        // An empty slot has a null Prop, so IsEmpty must be tested first.
        if (!slot.IsEmpty && slot.Prop->Data->propSeq == propSeq) {
            return true;
        }
    }
    return false;
}

// A set without slots counts as locked too.
bool PropSlotSetModel::IsLockedAll() const {
    for (const PropSlotModel& slot : PropSlots) {
        if (!slot.IsLocked) {
            return false;
        }
    }
    return true;
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
