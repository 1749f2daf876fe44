#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Scenes/DeckEdit/SettingViewType.h"

namespace Zavel::Scenes::DeckEdit {

struct DeckEditFinishData;

// How the deck edit scene opens, and whom it returns to.
struct DeckEditDisplayOption {
    // The DisplayDeckNo that stands for the player's default deck.
    static constexpr int DisplayDefault = 0;

    static DeckEditDisplayOption Create() { return {}; }
    static DeckEditDisplayOption CreateForFromStagemap(const std::string& stagemapId);
    static DeckEditDisplayOption CreateForCharaCardStage(const std::string& selectableCharaCardId);
    static DeckEditDisplayOption CreateForSupportSelect(
        const std::string& currentSupportCharaCardId);

    // 0 for slot numbers below 2, else the number − 1.
    int GetSelectedSlotIndex() const { return SelectedSlotNo < 2 ? 0 : SelectedSlotNo - 1; }

    std::string StagemapId;
    int DisplayDeckNo = DisplayDefault;
    SettingViewType DefaultView = SettingViewType::Deck;
    bool IsSupportSelectView = false;
    std::optional<std::string> CurrentSupportCharaCardId;
    bool IsForceSelectSpecifiedCharaCard = false;
    std::optional<std::string> SelectableCharaCardId;
    int SelectedSlotNo = 1;
    std::function<void(const DeckEditFinishData&)> LoadPreviousScene;
    std::function<void()> OnBackButtonTapped;
};

}  // namespace Zavel::Scenes::DeckEdit
