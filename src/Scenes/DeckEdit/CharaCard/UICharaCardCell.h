#pragma once

#include "Common/UIComponents/UICellRecycleScrollView/UIRecycleCell.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;
class UICharaCardThumbnail;

// One reusable card of the chara-card grid: its thumbnail, made once and redrawn for each card
// it takes, framed and marked when it is the card chosen, with a mark when it was got after the
// view's last visit. When the scene allows one card only (a character stage's deck), the others
// are dimmed, yet still taken. A click reports its index to the grid's delegate; a hold opens
// its detail.
class UICharaCardCell : public Zavel::Common::UIComponents::UICellRecycleScrollView::UIRecycleCell {
public:
    void UpdateContent(
        Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* data) override;
    void UpdateContentOnEmpty() override;
    // The card shown; none while the cell is empty.
    const CharaCardModel* Card() const { return card; }
    // None until its template has loaded.
    UICharaCardThumbnail* Thumbnail() const;
    // The pictures of the cell's next draw count in `loads`, and so does the cell until that
    // draw, which waits for its thumbnail; a cell left empty, or whose thumbnail failed, stops
    // counting at once.
    void CountNextDrawIn(Zavel::Common::Utility::LoadChecker& loads);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<engine::Image> chosenFrame;
    engine::Ref<engine::SceneObject> cardArea;
    engine::Ref<engine::SceneObject> equippedMark;
    engine::Ref<engine::SceneObject> newMark;
    engine::Ref<engine::SceneObject> disableCharaStageImage;
    engine::Ref<engine::SceneObject> disableCharaStageImageEquipped;

protected:
    void initCell() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void redraw();
    void endNextDrawCount();

    const CharaCardModel* card = nullptr;
    engine::Ref<UICharaCardThumbnail> charaCardThumbnail;
    Zavel::Common::Utility::LoadChecker thumbnailLoad;
    Zavel::Common::Utility::LoadChecker::Watch nextDrawLoads;
};

}  // namespace Zavel::Scenes::DeckEdit
