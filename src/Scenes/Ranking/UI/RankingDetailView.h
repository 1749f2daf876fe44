#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/RankingDetailResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class SceneObject;
class ScrollRect;
}  // namespace engine
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::UI {

class UIRankingDetailList;
class UIRankingDetailListItem;

// The players of one ranking: a tab of the top players and a tab of those around the own
// place, which opens scrolled to the own row, each a recycling list. Another player's row opens
// their profile.
class RankingDetailView : public engine::Component {
public:
    using RankingDetailResponse = Zavel::Common::Network::Http::Protocol::RankingDetailResponse;
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;
    enum class RankArea { TopRank = 0, MyRank = 1 };

    // Asks for the ranking's players and, on the answer, builds the view under `parent` and
    // hands it to `callback` once both lists are ready. `onLost` runs instead when no view
    // comes of it: the player gave up on a failed request, or the template did not load.
    static void Open(std::string titleText, std::string rankingPeriodId,
                     std::string rankingCharaGroupId, engine::SceneObject& parent,
                     std::function<void(RankingDetailView&)> callback,
                     std::function<void()> onLost);

    // Fills both tabs; once both lists have bound their cells, shows the top players' tab and
    // calls `onReady`.
    void Init(const std::string& titleText, const RankingDetailResponse& response,
              std::function<void()> onReady = {});
    RankArea ShownTab() const { return shownTab; }
    // The cells showing a player now, in the list's order.
    std::vector<UIRankingDetailListItem*> Rows(RankArea area) const;

    engine::Ref<UIText> textTitle;
    // Under the lists and in front of the tabs: the shown tab's colour and plate.
    engine::Ref<engine::Image> imageBgUnder;
    engine::Ref<engine::Image> imageTabFrontPanel;
    engine::Ref<UIButton> buttonTabTopRank;
    engine::Ref<UIButton> buttonTabMyRank;
    engine::SpritePtr spriteTabPanelTopRank;
    engine::SpritePtr spriteTabPanelMyRank;
    // Each tab's list and its scroll, in RankArea order.
    std::array<engine::Ref<UIRankingDetailList>, 2> detailLists;
    std::array<engine::Ref<engine::ScrollRect>, 2> lists;
    // The parents of the shown list and of the hidden one.
    engine::Ref<engine::SceneObject> offsetShowPos;
    engine::Ref<engine::SceneObject> offsetHidePos;

private:
    engine::Task showWhenReady(std::function<void()> onReady);
    void changeTab(RankArea target);

    RankArea shownTab = RankArea::TopRank;
};

}  // namespace Zavel::Scenes::Ranking::UI
