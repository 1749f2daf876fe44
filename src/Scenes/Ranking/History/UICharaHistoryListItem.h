#pragma once

#include "Common/UIComponents/UICellRecycleScrollView/UIRecycleCell.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::History {

// A past period of one character group: the period, the player's class, rank and score, the
// pick-up mark, and the block the score was made with.
class UICharaHistoryListItem
    : public Zavel::Common::UIComponents::UICellRecycleScrollView::UIRecycleCell {
public:
    using IRecycleCellData = Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    void UpdateContent(IRecycleCellData* data) override;
    void UpdateContentOnEmpty() override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::SceneObject> objContents;
    engine::Ref<engine::Image> imageClassIcon;
    engine::Ref<engine::Image> imagePickupIcon;
    engine::Ref<UIText> textRankingName;
    engine::Ref<UIText> textRank;
    engine::Ref<UIText> textScore;
    engine::Ref<UIText> textBlockTitle;
    engine::Ref<UIText> textBlockName;

protected:
    void initCell() override {}

private:
    bool isEmpty = true;
};

}  // namespace Zavel::Scenes::Ranking::History
