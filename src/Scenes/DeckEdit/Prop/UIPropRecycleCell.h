#pragma once

#include "Common/UIComponents/UICellRecycleScrollView/UIRecycleCell.h"
#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::DeckEdit::Prop {

class PropModel;
class PropRecycleCellDelegateImpl;
class UIPropInfoDetail;

// One reusable cell of the prop list, redrawn for each prop it takes in the look of the mode:
// its picture, rank and designated mark, its name and sale price, whether a slot or a card holds
// it, whether it is chosen, a mask over a prop the mode does not take, and its favourite switch. A
// click reports its index to the grid's delegate; a hold and the switch go to the list.
class UIPropRecycleCell
    : public Zavel::Common::UIComponents::UICellRecycleScrollView::UIRecycleCell {
public:
    static constexpr engine::Color FavoriteOn{0.95f, 0.4f, 0.55f, 1};
    static constexpr engine::Color FavoriteOff{0.7f, 0.7f, 0.7f, 1};

    void UpdateContent(
        Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* data) override;
    void UpdateContentOnEmpty() override;
    // The prop shown; none while the cell is empty.
    const PropModel* Prop() const { return prop; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<engine::Image> chosenFrame;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> nameText;
    engine::Ref<UIPropInfoDetail> propInfo;
    engine::Ref<engine::SceneObject> equippedMark;
    engine::Ref<engine::SceneObject> disableMask;
    engine::Ref<Zavel::Common::UIComponents::UIButton> favoriteButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> sellPriceText;
    // Takes a coin icon beside the price.
    engine::Ref<engine::SceneObject> coinIconArea;
    engine::Ref<PropRecycleCellDelegateImpl> propRecycleCellDelegate;

protected:
    void initCell() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    const PropModel* prop = nullptr;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
