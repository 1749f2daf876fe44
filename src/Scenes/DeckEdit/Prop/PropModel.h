#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/PropDetailData.h"
#include "Common/UIComponents/UICellRecycleScrollView/IRecycleCellData.h"
#include "Scenes/DeckEdit/DeckEditSortKey.h"
#include "Scenes/DeckEdit/ExpGaugeData.h"

namespace Zavel::Scenes::DeckEdit::Prop {

// One owned prop as the deck edit handles it: the server's record and the list's flags.
class PropModel : public Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData {
public:
    using PropDetailData = Zavel::Common::Network::Http::Protocol::Data::PropDetailData;

    PropModel(std::shared_ptr<PropDetailData> data, bool isEquippedOnCard)
        : Data(std::move(data)), IsEquippedOnCard(isEquippedOnCard) {}

    // A special material is only ever consumed.
    bool IsEnhancable() const;
    bool IsOnlySpecifiedChara() const { return Data->onlyCharaId != "none"; }
    // `charaId` is the edited card's character, what a designated prop names.
    bool IsEquippableTo(const std::string& charaId) const;
    bool IsMaxRank() const;
    // Neither favourite, equipped on a card nor set in an edited slot: may be sold or used.
    bool IsConsumable() const { return !Data->isFavorite && !IsEquippedOnCard && !IsSetInSlot; }
    // What this prop gives when consumed to enhance `baseProp`.
    int GetGainExpBy(const PropModel& baseProp) const;
    ExpGaugeData GetCurrentRankExpGaugeData() const;
    // Looked up once: the list's cells show it on every bind.
    const std::string& DisplayName() const;
    static int CalcDisplayLevel(int level) { return level >= 2 ? level - 1 : 0; }
    int CompareTo(const PropModel& other, DeckEditSortKey compareBy, bool desc) const;
    void ChangeSelected(bool isSelected) { IsSelected = isSelected; }
    void ChangeSetStateInSlot(bool isSet) { IsSetInSlot = isSet; }

    std::shared_ptr<PropDetailData> Data;
    bool IsEquippedOnCard;
    bool IsSelected = false;
    bool IsSetInSlot = false;

private:
    mutable std::optional<std::string> displayName;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
