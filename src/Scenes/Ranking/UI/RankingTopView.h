#pragma once

#include <memory>
#include <vector>

#include "Common/Network/Http/Protocol/Data/RankingType.h"
#include "Common/Network/Http/Protocol/RankingListAllResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::UI {

class UIEventRankingListItem;
class UINormalRankingListItem;
class UIRankingBestScoreItem;

// The Ranking scene's first screen, in two tabs: the normal rankings (the best-score row above
// one row per normal ranking the player stands in) and the running event's rankings under the
// event's name; each tab with its period, the refresh and the option buttons. Redrawn whole on
// each Init, which ends on the normal tab once the rows' pictures have loaded, the loading
// overlay covering the screen meanwhile. Each list ends with a blank row.
class RankingTopView : public engine::Component {
public:
    using RankingListAllResponse = Zavel::Common::Network::Http::Protocol::RankingListAllResponse;
    using RankingType = Zavel::Common::Network::Http::Protocol::Data::RankingType;
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    // `isJoinRanking` is the controller's join state: rows show only while the player takes part.
    void Init(const RankingListAllResponse& response, bool isJoinRanking);
    void OnDestroy() override;
    const std::vector<engine::Ref<UINormalRankingListItem>>& ListItems() const { return listItems; }
    const std::vector<engine::Ref<UIEventRankingListItem>>& EventListItems() const {
        return eventListItems;
    }

    // The event's name, in a title area shown on the event tab only.
    engine::Ref<UIText> textTitle;
    engine::Ref<UIText> textLimitTime;
    engine::Ref<UIText> textInfo;
    engine::Ref<UIButton> buttonUpdate;
    engine::Ref<UIButton> buttonOption;
    engine::Ref<UIButton> buttonTabNormal;
    engine::Ref<UIButton> buttonTabEvent;
    // Coloured per tab, and the tab plate's sprite per tab.
    engine::Ref<engine::Image> imageBgUnder;
    engine::Ref<engine::Image> imageTabFrontPanel;
    engine::SpritePtr spriteNormalTab;
    engine::SpritePtr spriteEventTab;
    // The shown tab's list stands under the first, the other under the second.
    engine::Ref<engine::SceneObject> offsetShowPos;
    engine::Ref<engine::SceneObject> offsetHidePos;
    engine::Ref<engine::SceneObject> normalRankingList;
    engine::Ref<engine::SceneObject> eventRankingList;
    engine::Ref<UIRankingBestScoreItem> bestScoreItem;
    engine::Ref<engine::SceneObject> listContent;
    engine::Ref<UINormalRankingListItem> originalListItem;
    engine::Ref<engine::SceneObject> eventListContent;
    engine::Ref<UIEventRankingListItem> originalEventListItem;
    // The blank row both lists end with, copied like the rows.
    engine::Ref<engine::SceneObject> originalBlankItem;

private:
    void changeTab(RankingType key);
    void onRowsLoaded();

    RankingListAllResponse responseListAllData;
    bool isJoinRanking = false;
    std::vector<engine::Ref<UINormalRankingListItem>> listItems;
    std::vector<engine::Ref<UIEventRankingListItem>> eventListItems;
    std::vector<engine::Ref<engine::SceneObject>> blankItems;
    // Counts the rows' picture loads of every Init; the overlay stays while any is out.
    std::unique_ptr<Zavel::Common::Utility::LoadChecker> rowLoads;
    bool isLoadingShown = false;
};

}  // namespace Zavel::Scenes::Ranking::UI
