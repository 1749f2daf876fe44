#pragma once

#include <optional>

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/UIComponents/UICellRecycleScrollView/UIRecycleCell.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::PresentBox {

struct PresentItemModel;

// A row of the present box: the header row's message, or an item's icon, name, quantity,
// message and time text. Only present rows react to a tap.
class PresentBoxListItem
    : public Zavel::Common::UIComponents::UICellRecycleScrollView::UIRecycleCell {
public:
    void UpdateContent(
        Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* data) override;
    void UpdateContentOnEmpty() override;
    bool IsEmpty() const { return isEmpty; }
    // The present id of the row shown (0 for the header row).
    std::int64_t ShownPresentId() const { return shownPresentId; }

    // Template.
    engine::Ref<engine::SceneObject> objButton;
    engine::Ref<engine::SceneObject> objItemIconParent;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textTitle;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textDetail;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textPeriod;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textQty;
    engine::Ref<engine::SceneObject> objMessage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textAttention;
    engine::SpritePtr spriteBtnPresentFoundation;
    engine::SpritePtr spriteBtnHistoryFoundation;

protected:
    void initCell() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void requestIcon(const PresentItemModel& row);
    void enableButton();

    bool isEmpty = false;
    bool isPresentRow = false;
    // Which row the cell shows, so that an icon asked for another row is dropped.
    std::int64_t shownPresentId = 0;
    std::uint64_t binding = 0;
    // The item whose icon sits in the icon's place, kept while the cell shows rows of that item.
    std::optional<Zavel::Common::Network::Http::Protocol::Data::ItemData> shownIconItem;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonItem;
};

}  // namespace Zavel::Scenes::PresentBox
