#pragma once

#include "Common/UIComponents/UICellRecycleScrollView/UIRecycleCell.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Setting::GachaHistory {

// A row of the gacha history: the item's icon and name, its quantity, the time of the draw
// and the item it was converted from.
class UIGachaHistoryListItem
    : public Zavel::Common::UIComponents::UICellRecycleScrollView::UIRecycleCell {
public:
    void UpdateContent(
        Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* data) override;
    void UpdateContentOnEmpty() override;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> descriptionText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemQtyText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> registTimeText;
    engine::Ref<engine::SceneObject> itemIconParentObject;
    engine::Ref<engine::SceneObject> conversionSourceItem;
    engine::Ref<engine::Image> conversionSourceItemIconImage;

protected:
    void initCell() override {}
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool isEmpty = false;
};

}  // namespace Zavel::Scenes::Setting::GachaHistory
