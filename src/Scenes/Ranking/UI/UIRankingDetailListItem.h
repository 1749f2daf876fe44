#pragma once

#include <memory>
#include <vector>

#include "Common/UIComponents/UICellRecycleScrollView/UIRecycleCell.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class Sequence;
}  // namespace engine
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::UI {

class DetailListItemModel;

// A cell of a ranking's detail list, rebound to another player as the list scrolls: the rank
// medal (and the rank from 4 on), profile icon, block, title, name and score. The own row has
// its own background and opens no profile; the blank model that ends the list leaves the cell
// empty. A title wider than its mask scrolls to its end and back, again and again.
class UIRankingDetailListItem
    : public Zavel::Common::UIComponents::UICellRecycleScrollView::UIRecycleCell {
public:
    using IRecycleCellData = Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData;
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    void UpdateContent(IRecycleCellData* data) override;
    void UpdateContentOnEmpty() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;
    bool IsEmpty() const { return isEmpty; }
    bool IsOwn() const { return isOwn; }
    bool IsTitleScrolling() const { return titleScrollSequence != nullptr; }
    const DetailListItemModel* ItemModel() const { return itemModel; }

    // Units a scrolling title moves per second, and its rest at either end.
    static constexpr float TitleScrollSpeed = 50;
    static constexpr double TitleRestSeconds = 3;

    // The block of the player's chara card and their profile icon, off until they arrive; the
    // icon's frame tells the own row.
    engine::Ref<engine::Image> imageCharaBlock;
    engine::Ref<engine::Image> imageProfileIcon;
    engine::Ref<engine::Image> imageProfileIconFrame;
    engine::SpritePtr spriteProfileIconFrameMy;
    engine::SpritePtr spriteProfileIconFrameOther;
    // The row's plate; its object holds the row's content.
    engine::Ref<engine::Image> imageItemBase;
    // Index 0 for other players, 1 for the own row.
    std::vector<engine::SpritePtr> spriteItemBase;
    engine::Ref<engine::Image> imageRankBase;
    // By rank: index rank − 1, the last for every rank beyond.
    std::vector<engine::SpritePtr> spriteRankBase;
    engine::Ref<UIText> textRank;
    // Sized to its text, inside a masking parent.
    engine::Ref<UIText> textTitle;
    engine::Ref<UIText> textPlayerName;
    engine::Ref<UIText> textScore;
    engine::Ref<UIButton> buttonProfile;

protected:
    void initCell() override;

private:
    void setRank(std::int32_t rank);
    engine::Task titleScrollAnime();
    void stopTitleScroll();
    void loadPictures();
    void OnGridViewCellTapped();

    bool isEmpty = true;
    bool isOwn = false;
    const DetailListItemModel* itemModel = nullptr;
    float defaultTitleX = 0;
    engine::TaskHandle routineTitleScrollAnime;
    std::shared_ptr<engine::Sequence> titleScrollSequence;
};

}  // namespace Zavel::Scenes::Ranking::UI
