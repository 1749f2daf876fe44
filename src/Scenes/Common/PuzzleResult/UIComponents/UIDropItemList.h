#pragma once

#include <vector>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIDropItem.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// The row of dropped items, one box per chest item in the order the answer lists them; all
// boxes open together under one chest sound.
class UIDropItemList : public engine::Component {
public:
    using ChestItemData = UIDropItem::ChestItemData;

    void Init(const std::vector<ChestItemData>& dropItemDataList,
              Zavel::Common::Utility::LoadChecker* checker);
    // Counts one pending load on `animationChecker` while the boxes open; without a box it ends
    // at once, silent, the checker untouched.
    engine::Task PlayOpenTreasureBoxAnimation(
        Zavel::Common::Utility::LoadChecker* animationChecker);
    void SkipAnimation() { isSkipAnimation = true; }

    const std::vector<engine::Ref<UIDropItem>>& Items() const { return dropItemList; }

    // Template: the item kept inactive, copied under its parent.
    engine::Ref<UIDropItem> listElement;

protected:
    void OnCloned(const engine::CloneMap& map) override { listElement = map.Remap(listElement); }

private:
    std::vector<engine::Ref<UIDropItem>> dropItemList;
    bool isSkipAnimation = false;
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
