#pragma once

#include <map>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/CardStagemapBonusData.h"

namespace Zavel::Scenes::Common::DeckEdit {

enum class CardType { chara = 0, scene = 1 };

// The texts of a card's bonuses on stage maps: the bonus dialog's whole text and each map's
// shown value.
class CardStagemapBonusModel {
public:
    struct DisplayTextData {
        std::string DisplayStagemapName;
        std::string DisplayValue;  // the bonus in tenths, truncated
    };
    static inline const std::string NoBonus;

    CardStagemapBonusModel(
        const std::string& cardName,
        const std::vector<Zavel::Common::Network::Http::Protocol::Data::CardStagemapBonusData>&
            stagemapBonuses,
        CardType cardType);

    const std::string& DialogContentText() const { return dialogContentText; }
    // The map's shown value, or NoBonus.
    const std::string& TryGetDisplayValueText(const std::string& stagemapId) const;

private:
    std::string dialogContentText;
    std::map<std::string, DisplayTextData> byStagemap;
};

}  // namespace Zavel::Scenes::Common::DeckEdit
