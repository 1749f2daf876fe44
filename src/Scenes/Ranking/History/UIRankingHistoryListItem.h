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

namespace Zavel::Scenes::Ranking::History {

// A row of a History view: the character's panel and the ranking's name, with, in the normal
// history, the player's class, rank and score (or that there was no result) and a tap to the
// character group's own history; in the event history the rank, score and period.
class UIRankingHistoryListItem
    : public Zavel::Common::UIComponents::UICellRecycleScrollView::UIRecycleCell {
public:
    using IRecycleCellData = Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData;
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    void UpdateContent(IRecycleCellData* data) override;
    void UpdateContentOnEmpty() override;
    void OnCloned(const engine::CloneMap& map) override;
    bool IsEmpty() const { return isEmpty; }

    // The event history's rows show the period and open nothing.
    bool isEventRow = false;
    engine::Ref<engine::SceneObject> objContents;
    engine::Ref<engine::Image> imageChara;
    engine::Ref<engine::Image> imageClassIcon;
    engine::Ref<UIText> textRankingName;
    engine::Ref<UIText> textRankTile;
    engine::Ref<UIText> textRank;
    engine::Ref<UIText> textScore;
    engine::Ref<UIText> textPeriod;
    engine::Ref<UIButton> buttonHistory;
    engine::Ref<engine::SceneObject> objNoRecord;
    engine::Ref<UIText> textNoRecord;

protected:
    void initCell() override;

private:
    bool isEmpty = true;
};

}  // namespace Zavel::Scenes::Ranking::History
