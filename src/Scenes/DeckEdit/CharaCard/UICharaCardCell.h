#pragma once

#include "Common/UIComponents/UICellRecycleScrollView/UIRecycleCell.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;

// One reusable card of the chara-card grid: its name and level on its colour, framed and marked
// when it is the card chosen, with a mark when it was got after the view's last visit. When the
// scene allows one card only (a character stage's deck), the others are dimmed, yet still taken.
// A click reports its index to the grid's delegate; a hold opens its detail.
class UICharaCardCell : public Zavel::Common::UIComponents::UICellRecycleScrollView::UIRecycleCell {
public:
    void UpdateContent(
        Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* data) override;
    void UpdateContentOnEmpty() override;
    // The card shown; none while the cell is empty.
    const CharaCardModel* Card() const { return card; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<engine::Image> plate;
    engine::Ref<engine::Image> chosenFrame;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> nameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> levelText;
    engine::Ref<engine::SceneObject> equippedMark;
    engine::Ref<engine::SceneObject> newMark;
    engine::Ref<engine::SceneObject> disableCharaStageImage;
    engine::Ref<engine::SceneObject> disableCharaStageImageEquipped;

protected:
    void initCell() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    const CharaCardModel* card = nullptr;
};

}  // namespace Zavel::Scenes::DeckEdit
