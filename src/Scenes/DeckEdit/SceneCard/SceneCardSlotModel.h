#pragma once

#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/Data/SceneCardSlotData.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardModel.h"

namespace Zavel::Scenes::DeckEdit {

// One of a deck's two scene-card places: locked or not, empty or holding a card.
class SceneCardSlotModel {
public:
    SceneCardSlotModel(
        const Zavel::Common::Network::Http::Protocol::Data::SceneCardSlotData& slotData,
        std::shared_ptr<SceneCardModel> card);
    // The same card object and state; not selected.
    SceneCardSlotModel(const SceneCardSlotModel& slot);
    SceneCardSlotModel& operator=(const SceneCardSlotModel&) = default;

    // A locked slot takes no card: it shows the empty marker and nothing else changes.
    void SetCard(std::shared_ptr<SceneCardModel> card);
    bool isSeted(const SceneCardModel& card) const { return Content->CardId == card.CardId; }
    void TryChangeSelected(bool selected) { IsSelected = IsUnlocked && selected; }
    // The OK dialog telling when the slot opens.
    void OpenUnlockConditionDialog() const;

    std::string UnlockConditionText;
    bool IsSelected = false;
    std::shared_ptr<SceneCardModel> Content;
    bool IsUnlocked = false;
    bool IsEmpty = true;
};

}  // namespace Zavel::Scenes::DeckEdit
