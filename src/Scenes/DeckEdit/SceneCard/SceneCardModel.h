#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/SceneCardDetailData.h"
#include "Scenes/Common/DeckEdit/CardStagemapBonusModel.h"
#include "Scenes/DeckEdit/DeckEditSortKey.h"
#include "Scenes/DeckEdit/ExpGainData.h"

namespace Zavel::Scenes::DeckEdit {

// The deck edit's snapshot of one owned scene card, or the one empty marker for no card.
class SceneCardModel {
public:
    using SceneCardDetailData = Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData;
    using SceneCardDetailUserData =
        Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailUserData;

    static inline const std::string emptyCardId;

    // Throws std::invalid_argument without a record.
    static std::shared_ptr<SceneCardModel> Create(std::shared_ptr<const SceneCardDetailData> data);
    static const std::shared_ptr<SceneCardModel>& EmptyCard();

    ExpGainData CreateRankExpGainData(std::int64_t gainExp) const;
    // By this card's current sort key; `desc` swaps the two, the tie-break with them.
    int CompareTo(const SceneCardModel& other, bool desc) const;
    bool IsSame(const SceneCardModel& other) const { return CardId == other.CardId; }
    void SetSortKey(DeckEditSortKey key) { currentSortKey = key; }
    bool IsCurrentSortKey(DeckEditSortKey key) const { return key == currentSortKey; }
    void ChangeSelected(bool selected) { IsSelected = selected; }
    void ChangeEquipState(bool equipped) { IsEquipped = equipped; }
    const SceneCardDetailUserData& UserData() const;

    std::string CardId;
    // None for the empty marker: nothing reads them from it.
    std::optional<ExpGaugeData> RankExpGaugeData;
    std::shared_ptr<const SceneCardDetailData> Data;
    bool IsSelected = false;
    bool IsEquipped = false;
    bool IsEmptyContent = false;
    std::optional<Scenes::Common::DeckEdit::CardStagemapBonusModel> StagemapBonus;

private:
    SceneCardModel() = default;

    DeckEditSortKey currentSortKey = DeckEditSortKey::AcquiredTime;
};

}  // namespace Zavel::Scenes::DeckEdit
