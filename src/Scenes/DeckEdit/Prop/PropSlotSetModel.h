#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/PropSlotSetData.h"
#include "Scenes/DeckEdit/Prop/PropModel.h"

namespace Zavel::Scenes::DeckEdit::Prop {

// One prop slot of a chara card. A prop's IsSetInSlot holds exactly while a slot holds it.
class PropSlotModel {
public:
    // `asEmpty`: empty whatever the record holds, keeping its lock and text.
    PropSlotModel(const Zavel::Common::Network::Http::Protocol::Data::PropSlotData& data,
                  bool asEmpty);

    void SetProp(std::shared_ptr<PropModel> prop);
    void RemoveProp();
    void ChangeSelected(bool isSelected) { IsSelected = isSelected; }

    int SlotNo;
    bool IsEmpty = true;
    bool IsLocked;
    std::shared_ptr<PropModel> Prop;
    bool IsSelected = false;
    std::string UnlockConditionText;
};

// A chara card's prop slots in the server's order; indexes are positions, not slot numbers.
class PropSlotSetModel {
public:
    // A record without slots gives a set without slots.
    PropSlotSetModel(const Zavel::Common::Network::Http::Protocol::Data::PropSlotSetData& data,
                     bool asEmpty);

    // At most one slot selected.
    void ChangeSelected(int selectedSlotIndex, bool isSelected);
    bool IsContainProp(std::int64_t propSeq) const;
    bool IsLockedAll() const;

    std::string CharaCardId;
    std::vector<PropSlotModel> PropSlots;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
