#pragma once

#include "Scenes/DeckEdit/SettingViewType.h"

namespace Zavel::Scenes::DeckEdit {

class DeckModel;

// What the deck view asks of the scene's controller.
class IDeckSettingViewControllerDelegate {
public:
    virtual ~IDeckSettingViewControllerDelegate() = default;
    virtual void OnDisplayDeckChanged(const DeckModel& displayDeck) = 0;
    virtual void ChangeSettingView(SettingViewType viewType, int selectedSlotIndex) = 0;
};

}  // namespace Zavel::Scenes::DeckEdit
