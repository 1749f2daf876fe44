#pragma once

#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardDetailData.h"
#include "Common/UIComponents/UICellRecycleScrollView/IRecycleCellData.h"
#include "Scenes/Common/DeckEdit/CardStagemapBonusModel.h"
#include "Scenes/Common/DeckEdit/CharaCardDisplayNamePattern.h"
#include "Scenes/DeckEdit/DeckEditSortKey.h"
#include "Scenes/DeckEdit/ExpGainData.h"

namespace Zavel::Scenes::DeckEdit {

// The deck edit's snapshot of one owned chara card: its gauges, name and bonus texts, built
// once; the record is shared with the repository, which replaces its user part after a growth.
// The chara-card grid's cells show it.
class CharaCardModel
    : public Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData {
public:
    using CharaCardDetailData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;
    using CharaCardDetailUserData =
        Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailUserData;
    using CharaCarLevelData = Zavel::Common::Network::Http::Protocol::Data::CharaCarLevelData;

    explicit CharaCardModel(std::shared_ptr<const CharaCardDetailData> data);

    // The row of the level limit.
    const CharaCarLevelData& CurrentLimitLevel() const;
    // The card's score at `cardLevel`: the stored score at the current level, else the rank
    // bonus (thousandths) applied to that level's row. Throws std::invalid_argument for a level
    // outside the rows from the current level to the limit.
    int CalcScoreWhen(int cardLevel) const;
    ExpGainData CreateLevelExpGainData(std::int64_t gainExp) const;
    ExpGainData CreateRankExpGainData(std::int64_t gainExp) const;

    void ChangeEquipState(bool equipped) { IsEquipped = equipped; }
    bool IsCurrentSortKey(DeckEditSortKey key) const { return key == currentSortKey; }
    void SetSortKey(DeckEditSortKey key) { currentSortKey = key; }
    // Orders by the comparator's key; `desc` swaps the two, the tie-break with them.
    int CompareTo(const CharaCardModel& other, DeckEditSortKey compareBy, bool desc);

    const CharaCardDetailUserData& UserInfo() const;

    std::string CardId;
    std::string CharaId;
    Scenes::Common::DeckEdit::CharaCardDisplayNamePattern DisplayCardName;
    ExpGaugeData LevelExpGaugeData;
    ExpGaugeData RankExpGaugeData;
    Scenes::Common::DeckEdit::CardStagemapBonusModel StagemapBonus;
    std::shared_ptr<const CharaCardDetailData> Data;
    bool IsEquipped = false;

private:
    DeckEditSortKey currentSortKey = DeckEditSortKey::AcquiredTime;
};

}  // namespace Zavel::Scenes::DeckEdit
