#pragma once

#include <cstdint>
#include <optional>

#include "Common/UIComponents/UICellRecycleScrollView/UIRecycleCell.h"
#include "Scenes/Mission/MissionItemModel.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace engine {
class Image;
}

namespace Zavel::Scenes::Mission {

// A mission row: its text, a gauge with the progress or, once complete, the get button, and the
// reward's icon with its quantity.
class MissionListItem : public Zavel::Common::UIComponents::UICellRecycleScrollView::UIRecycleCell {
public:
    void UpdateContent(
        Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* data) override;
    void UpdateContentOnEmpty() override;
    bool IsEmpty() const { return isEmpty; }
    // The mission shown, while the row shows one.
    std::int64_t ShownMissionId() const { return itemModel ? itemModel->Data.missionId : 0; }
    void OnGridViewCellTapped();

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textDetail;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textProgress;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textItemCount;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonGet;
    engine::Ref<engine::Image> imageGauge;
    engine::Ref<engine::Image> imageItem;

protected:
    void initCell() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void requestIcon();

    bool isEmpty = false;
    std::optional<MissionItemModel> itemModel;
    // Counts the rows bound, so that an icon asked for an earlier row is dropped.
    std::uint64_t binding = 0;
    engine::Ref<engine::SceneObject> itemIconObj;
    // The reward whose icon `itemIconObj` shows, kept while the cell shows rows of that reward.
    std::optional<Zavel::Common::Network::Http::Protocol::Data::ItemData> shownIconItem;
};

}  // namespace Zavel::Scenes::Mission
