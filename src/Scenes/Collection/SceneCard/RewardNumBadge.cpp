/*
 * The count becomes the badge's text, cut off above rewardMaxCount, and decides whether the
 * badge's whole object is active.
 */
#include "Scenes/Collection/SceneCard/RewardNumBadge.h"

#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Collection::SceneCard {

void RewardNumBadge::SetRewardCount(int rewardCount) {
    if (rewardCountText) {
        // With a maximum of 99, a count of 99 reads "99" and 100 reads "99+".
        rewardCountText->SetText(rewardCount > rewardMaxCount ? std::to_string(rewardMaxCount) + "+"
                                                              : std::to_string(rewardCount));
    }
    Owner().SetActive(rewardCount > 0);
}

void RewardNumBadge::OnCloned(const engine::CloneMap& map) {
    rewardCountText = map.Remap(rewardCountText);
}

}  // namespace Zavel::Scenes::Collection::SceneCard
