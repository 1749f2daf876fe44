/*
 * Turns the players of one detail tab into cell models and hands them to the recycling base list,
 * with a tap handler that leads back from a cell index to a player's number. The opening position
 * is worked out from the same player data before the list is started.
 */
#include "Scenes/Ranking/UI/UIRankingDetailList.h"

#include <memory>
#include <utility>

#include "Common/User/UserManager.h"
#include "Scenes/Ranking/UI/DetailListItemModel.h"
#include "Scenes/Ranking/UI/RankingDetailPlace.h"

namespace Zavel::Scenes::Ranking::UI {

void UIRankingDetailList::Init(const std::optional<std::vector<RankingPlayerData>>& playerData,
                               std::function<void(std::int32_t userNo)> callbackProfile,
                               bool isScrollMyPosition) {
    Models models;
    // Stays 1 unless the own row is to be sought; a missing or empty list keeps it too.
    float scrollPos = 1;
    if (playerData && !playerData->empty()) {
        for (const RankingPlayerData& player : *playerData) {
            models.push_back(std::make_shared<DetailListItemModel>(player));
        }
        // A model without player data makes the blank row: two players give three models, at
        // indexes 0 to 2.
        models.push_back(std::make_shared<DetailListItemModel>());
        if (isScrollMyPosition) {
            scrollPos = DetailOpeningPosition(
                *playerData, Zavel::Common::User::UserManager::Instance().UserData()->UserNo());
        }
    }
    engine::Ref<UIRankingDetailList> self(this);
    UIRankingRecycleList::Init(
        std::move(models),
        [self, callbackProfile = std::move(callbackProfile)](std::int32_t index) {
            if (!self || !callbackProfile) {
                return;
            }
            // The cast holds because this Init puts only DetailListItemModel objects into the
            // list.
            const auto* model =
                static_cast<const DetailListItemModel*>(self->FindCellDataAt(index));
            // The blank row has no player, so an index that leads to it calls nothing.
            if (model->PlayerData) {
                callbackProfile(model->PlayerData->userNo);
            }
        },
        scrollPos);
}

}  // namespace Zavel::Scenes::Ranking::UI
