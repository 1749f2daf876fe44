/*
 * Decides from the finish answer's optional records whether a reward step has anything to show;
 * the tests read the data and change nothing.
 */
#include "Scenes/Common/PuzzleResult/ResultRewardRules.h"

namespace Zavel::Scenes::Common::PuzzleResult {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;

// One gain is enough: an empty item list with a friendNumMax of 5 counts as a reward, while an
// empty list with all three numbers at 0 does not.
bool IsGetPlayerLvUpReward(const std::optional<Data::PlayerLevelupRewardData>& reward) {
    return reward &&
           ((reward->itemList && !reward->itemList->empty()) || reward->scorePercent > 0 ||
            reward->coinLimit > 0 || reward->friendNumMax > 0);
}

bool IsGetCharaCardUsePointLvUpReward(const std::optional<Data::CharaCardUsePointUpData>& data) {
    return data && data->rewardDatas && !data->rewardDatas->empty();
}

bool IsGetSceneCardUsePointLvUpReward(
    const std::optional<std::vector<Data::SceneCardUsePointUpData>>& list) {
    if (!list) {
        return false;
    }
    for (const auto& entry : *list) {
        // An entry may be present without rewards, so a list that is not empty proves nothing by
        // itself.
        if (entry.rewardDatas && !entry.rewardDatas->empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace Zavel::Scenes::Common::PuzzleResult
