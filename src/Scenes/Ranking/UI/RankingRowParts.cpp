/*
 * Shared pieces of a ranking row: its rank and score texts, the cover for a character without a
 * card, and the request that opens the play behind a score. The first two only write to the
 * widgets they are given and keep no state, so a caller can run them again when its data changes.
 */
#include "Scenes/Ranking/UI/RankingRowParts.h"

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/ProfileHighScoreInfoResponse.h"
#include "Common/Network/Http/Protocol/RankingPlayResultRequest.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/PlayResultDetails/UIPlayResultDetailsPopup.h"
#include "engine/core/scene_object.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::Ranking::UI {

void ShowRowRank(
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::RankingRankData>& rankData,
    Zavel::Common::UIComponents::UIText::UIText& textRank,
    Zavel::Common::UIComponents::UIText::UIText& textScore,
    Zavel::Common::UIComponents::UIButton& buttonPlayDetail) {
    // Set ahead of the early return, so that both outcomes update the button.
    buttonPlayDetail.SetInteractable(rankData.has_value());
    if (rankData) {
        textRank.SetTextFromMessageMasterIdFormat("G_ranking_main_0006", rankData->rank);
        textScore.SetTextFromMessageMasterIdFormat("G_ranking_main_0007",
                                                   engine::FormatNumber(rankData->score, "0,#"));
        return;
    }
    // The no-value text is passed through the same two messages as a real rank and score, so the
    // wording around the value stays the same.
    const std::string noValue =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
            "G_ranking_main_0011");
    textRank.SetTextFromMessageMasterIdFormat("G_ranking_main_0006", noValue);
    textScore.SetTextFromMessageMasterIdFormat("G_ranking_main_0007", noValue);
}

void ShowNotPossessCover(bool isPossess, const std::string& charaNameMsgId,
                         engine::SceneObject& cover,
                         Zavel::Common::UIComponents::UIText::UIText& textNoCard) {
    cover.SetActive(!isPossess);
    // Cleared first, so that an owned character or an empty name id leaves no name from an earlier
    // call.
    textNoCard.SetText("");
    if (!isPossess && !charaNameMsgId.empty()) {
        // The name id is resolved to its text before it is put into the message as the argument.
        textNoCard.SetTextFromMessageMasterIdFormat(
            "G_ranking_main_0016",
            Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(charaNameMsgId));
    }
}

void OpenRowPlayResult(const std::string& rankingPeriodId, const std::string& rankingCharaGroupId) {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    // Only a success handler is passed; this call adds no error callback of its own.
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::RankingPlayResultRequest,
                                                           Protocol::ProfileHighScoreInfoResponse>(
        Protocol::RankingPlayResultRequest(rankingPeriodId, rankingCharaGroupId),
        [](const Protocol::ProfileHighScoreInfoResponse& response) {
            // The response arrives as const, so Open is given a modifiable local copy.
            auto answer = response;
            PlayResultDetails::UIPlayResultDetailsPopup::Open(
                answer, PlayResultDetails::OpenType::HighScoreResult);
        });
}

}  // namespace Zavel::Scenes::Ranking::UI
