#include "Scenes/Ranking/UI/UINormalRankingListItem.h"

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/text/format.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::Ranking::UI {

std::string GroupName(const Zavel::Common::Network::Http::Protocol::Data::RankingGroupData& data) {
    if (data.rankingGroupSubId.empty()) {
        return {};
    }
    const auto& master = Zavel::Common::Master::MasterManager::Instance();
    return engine::Format(master.GetMessageMasterText("G_ranking_main_0005"),
                          master.GetMessageMasterText(data.rankingGroupMsgId),
                          data.rankingGroupSubId);
}

void UINormalRankingListItem::Init(
    const Zavel::Common::Network::Http::Protocol::Data::RankingNormalCharaData& data) {
    textRankingName->SetTextFromMessageMasterId(
        data.rankingCharaGroupData ? data.rankingCharaGroupData->rankingCharaGroupMsgId : "");
    const std::string noValue =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
            "G_ranking_main_0011");
    textGroupName->SetText(data.rankingGroupData ? GroupName(*data.rankingGroupData) : noValue);
    if (data.rankData) {
        textRank->SetTextFromMessageMasterIdFormat("G_ranking_main_0006", data.rankData->rank);
        textScore->SetTextFromMessageMasterIdFormat(
            "G_ranking_main_0007", engine::FormatNumber(data.rankData->score, "0,#"));
    } else {
        textRank->SetTextFromMessageMasterIdFormat("G_ranking_main_0006", noValue);
        textScore->SetTextFromMessageMasterIdFormat("G_ranking_main_0007", noValue);
    }
}

void UINormalRankingListItem::OnCloned(const engine::CloneMap& map) {
    textRankingName = map.Remap(textRankingName);
    textGroupName = map.Remap(textGroupName);
    textRank = map.Remap(textRank);
    textScore = map.Remap(textScore);
}

}  // namespace Zavel::Scenes::Ranking::UI
