/*
 * Turns a scene card's server record into the model the deck edit works with, and supplies the
 * shared marker for no card. Create derives the gauge and the stage bonus once and keeps the
 * record, from which UserData and the rank forecast read later. Optional parts of the record fall
 * back to default values, so a card without user data still gives a complete model.
 */
#include "Scenes/DeckEdit/SceneCard/SceneCardModel.h"

#include <stdexcept>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Scenes/DeckEdit/ExpGainDataFactory.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardComparator.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;

// The result refers into `data` or to a lasting default, so it must not be kept longer than the
// record.
const Data::SceneCardDetailUserData& UserDataOf(const Data::SceneCardDetailData& data) {
    static const Data::SceneCardDetailUserData none;
    return data.userData ? *data.userData : none;
}

}  // namespace

std::shared_ptr<SceneCardModel> SceneCardModel::Create(
    std::shared_ptr<const SceneCardDetailData> data) {
    if (!data) {
        throw std::invalid_argument("SceneCardDetailData is null.");
    }
    // The constructor is private, which std::make_shared could not call.
    std::shared_ptr<SceneCardModel> model(new SceneCardModel());
    const Data::SceneCardDetailUserData& user = UserDataOf(*data);
    model->CardId = data->sceneCardId;
    model->RankExpGaugeData.emplace(user.rankExp.value_or(Data::ExpData{}),
                                    user.rank.value_or(Data::LevelData{}));
    model->StagemapBonus.emplace(
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
            data->sceneCardNameMsgId),
        user.stagemapBonuses.value_or(std::vector<Data::CardStagemapBonusData>{}),
        Scenes::Common::DeckEdit::CardType::scene);
    // Moved last: `data` is null after this, while the lines above still read through it.
    model->Data = std::move(data);
    return model;
}

// Every caller shares this one object, so selecting or equipping it shows everywhere. It has no
// record, so UserData and CreateRankExpGainData must not be called on it.
const std::shared_ptr<SceneCardModel>& SceneCardModel::EmptyCard() {
    static const std::shared_ptr<SceneCardModel> empty = [] {
        std::shared_ptr<SceneCardModel> marker(new SceneCardModel());
        marker->CardId = emptyCardId;
        marker->IsEmptyContent = true;
        return marker;
    }();
    return empty;
}

const SceneCardModel::SceneCardDetailUserData& SceneCardModel::UserData() const {
    return UserDataOf(*Data);
}

ExpGainData SceneCardModel::CreateRankExpGainData(std::int64_t gainExp) const {
    std::vector<Data::GrowthDefineData> rows;
    for (const auto& rank :
         UserData().rankInfoCurrentToMax.value_or(std::vector<Data::SceneCardRankData>{})) {
        // A rank without growth data still adds a default row, which keeps each row at its rank's
        // position.
        rows.push_back(rank.growthData.value_or(Data::GrowthDefineData{}));
    }
    // Without any rank info the factory still gets one default row instead of an empty list.
    if (rows.empty()) {
        rows.emplace_back();
    }
    return ExpGainDataFactory::CreateExpGainData(RankExpGaugeData->GetLevelDataState(),
                                                 RankExpGaugeData->Exp, gainExp, rows);
}

int SceneCardModel::CompareTo(const SceneCardModel& other, bool desc) const {
    // The other card's key is not looked at, so all cards of a list need the same key before
    // sorting; otherwise a against b and b against a could follow different keys.
    const auto& comparator = SceneCardComparator::Instance();
    return desc ? comparator.Compare(other, *this, currentSortKey)
                : comparator.Compare(*this, other, currentSortKey);
}

}  // namespace Zavel::Scenes::DeckEdit
