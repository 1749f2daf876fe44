/*
 * Declares the reward panel, whose Init fills the texts and drop list before
 * PlayOpenTreasureBoxAnimation opens the chests in that list. A skip travels through a flag that
 * the running animation polls.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIDropItemList.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
// A forward declaration is enough here because the texts are held only through Ref; code calling
// into them includes the full header.
class UIText;
}

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// The reward panel of a result: the coins and player experience earned, and the items the
// play's chests dropped.
class UIPlayerReward : public engine::Component {
public:
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    void Init(std::int32_t getCoin, std::int32_t getExp,
              const std::vector<UIDropItemList::ChestItemData>& dropItemDataList,
              Zavel::Common::Utility::LoadChecker* checker);
    engine::Task PlayOpenTreasureBoxAnimation(
        Zavel::Common::Utility::LoadChecker* animationChecker);
    // Takes effect only during PlayOpenTreasureBoxAnimation, which clears the flag when it starts,
    // so a skip requested beforehand is lost.
    void SkipAnimation() { isSkipAnimation = true; }

    // Template.
    engine::Ref<engine::Image> getCoinImage;
    engine::Ref<UIText> getCoinTitleText;
    engine::Ref<UIText> getCoinText;
    engine::Ref<UIText> getPlayerExpTitleText;
    engine::Ref<UIText> getPlayerExpText;
    engine::Ref<UIText> dropItemTitle;
    engine::Ref<UIDropItemList> dropItemList;
    engine::Ref<UIText> dropItemNoMessage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool isSkipAnimation = false;
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
