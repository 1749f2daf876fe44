/*
 * Turns a chara card's record into the gauges, name and bonus texts that the deck edit shows, and
 * computes score and exp previews from the record's level and rank rows. Missing parts are
 * replaced by defaults throughout, so a partial record still gives a usable model. The previews
 * pass the gauge's state, the gained exp and the growth rows to ExpGainDataFactory, while sorting
 * goes through the shared CharaCardComparator.
 */
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "Scenes/DeckEdit/CharaCard/CharaCardComparator.h"
#include "Scenes/DeckEdit/ExpGainDataFactory.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;

// A record without its user part reads as a card at its defaults, so a bad answer draws
// rather than ends the app.
const Data::CharaCardDetailUserData& UserInfoOf(const Data::CharaCardDetailData& data) {
    // Static because a reference to it is returned and has to outlive the call.
    static const Data::CharaCardDetailUserData none;
    return data.userInfo ? *data.userInfo : none;
}

ExpGaugeData Gauge(const std::optional<Data::ExpData>& exp,
                   const std::optional<Data::LevelData>& level) {
    return ExpGaugeData(exp.value_or(Data::ExpData{}), level.value_or(Data::LevelData{}));
}

// Level and rank rows differ in type but both carry growthData. A row without it still yields a
// default entry, which keeps positions aligned with the levels, and an empty list yields one
// default entry so the factory gets at least one row.
template <class Row>
std::vector<Data::GrowthDefineData> GrowthRows(const std::optional<std::vector<Row>>& rows) {
    std::vector<Data::GrowthDefineData> growth;
    for (const Row& row : rows.value_or(std::vector<Row>{})) {
        growth.push_back(row.growthData.value_or(Data::GrowthDefineData{}));
    }
    if (growth.empty()) {
        growth.emplace_back();
    }
    return growth;
}

}  // namespace

// Members are initialized in the order the class declares them. Data comes after those that read
// the parameter, so the move happens last, and DisplayCardName comes before StagemapBonus, which
// uses it.
CharaCardModel::CharaCardModel(std::shared_ptr<const CharaCardDetailData> data)
    : CardId(data->charaCardId),
      CharaId(data->charaId),
      DisplayCardName(Scenes::Common::DeckEdit::CharaCardDisplayNamePattern::From(
          data->charaCardName.value_or(Data::CharaCardNameData{}))),
      LevelExpGaugeData(Gauge(UserInfoOf(*data).cardExp, UserInfoOf(*data).cardLevel)),
      RankExpGaugeData(Gauge(UserInfoOf(*data).rankExp, UserInfoOf(*data).rank)),
      StagemapBonus(
          DisplayCardName.CharaCardFull,
          UserInfoOf(*data).stagemapBonuses.value_or(std::vector<Data::CardStagemapBonusData>{}),
          Scenes::Common::DeckEdit::CardType::chara),
      Data(std::move(data)) {}

const CharaCardModel::CharaCardDetailUserData& CharaCardModel::UserInfo() const {
    return UserInfoOf(*Data);
}

const CharaCardModel::CharaCarLevelData& CharaCardModel::CurrentLimitLevel() const {
    static const CharaCarLevelData none;
    const auto& rows = UserInfo().levelInfoCurrentToLimit;
    // The rows run from the current level up to the limit, so the last one is the limit's.
    return rows && !rows->empty() ? rows->back() : none;
}

int CharaCardModel::CalcScoreWhen(int cardLevel) const {
    const CharaCardDetailUserData& info = UserInfo();
    // Tested before the rows, so the current level has a score even when the record has no rows.
    if (info.cardLevel && cardLevel == info.cardLevel->current) {
        return info.score;
    }
    const auto& ranks = info.rankInfoCurrentToMax;
    // The first rank row is the current rank. A bonus of 50 with a gain of 200 and a base score of
    // 1800 gives 1050 * 2000 / 1000 = 2100; the division drops any fraction.
    const std::int64_t bonus = ranks && !ranks->empty() ? ranks->front().baseScoreBonusValue : 0;
    // A named empty list lets the loop run over a reference, not a copy, so row still points at a
    // live element after the loop.
    static const std::vector<CharaCarLevelData> noRows;
    const CharaCarLevelData* row = nullptr;
    for (const CharaCarLevelData& level :
         info.levelInfoCurrentToLimit ? *info.levelInfoCurrentToLimit : noRows) {
        if (level.level == cardLevel) {
            row = &level;
            break;
        }
    }
    if (row == nullptr) {
        throw std::invalid_argument("invalid range param level = " + std::to_string(cardLevel));
    }
    // In 64 bits: a large score times the bonus passes 2^31.
    const std::int64_t score =
        (bonus + 1000) * (static_cast<std::int64_t>(row->gainScore) + Data->baseScore) / 1000;
    return static_cast<int>(std::clamp<std::int64_t>(score, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

ExpGainData CharaCardModel::CreateLevelExpGainData(std::int64_t gainExp) const {
    return ExpGainDataFactory::CreateExpGainData(LevelExpGaugeData.GetLevelDataState(),
                                                 LevelExpGaugeData.Exp, gainExp,
                                                 GrowthRows(UserInfo().levelInfoCurrentToLimit));
}

ExpGainData CharaCardModel::CreateRankExpGainData(std::int64_t gainExp) const {
    return ExpGainDataFactory::CreateExpGainData(RankExpGaugeData.GetLevelDataState(),
                                                 RankExpGaugeData.Exp, gainExp,
                                                 GrowthRows(UserInfo().rankInfoCurrentToMax));
}

int CharaCardModel::CompareTo(const CharaCardModel& other, DeckEditSortKey compareBy, bool desc) {
    // Only this model remembers the key; other keeps its own, which is why the method is not
    // const.
    currentSortKey = compareBy;
    return desc ? CharaCardComparator::Instance().Compare(other, *this, compareBy)
                : CharaCardComparator::Instance().Compare(*this, other, compareBy);
}

}  // namespace Zavel::Scenes::DeckEdit
