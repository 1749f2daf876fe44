#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/RankingDetailResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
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

class UIRankingDetailListItem;

// The players of one ranking: a tab of the top players and a tab of those around the own
// place, which opens scrolled to the own row. Another player's row opens their profile.
class RankingDetailView : public engine::Component {
public:
    using RankingDetailResponse = Zavel::Common::Network::Http::Protocol::RankingDetailResponse;
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;
    enum class RankArea { TopRank = 0, MyRank = 1 };

    // Asks for the ranking's players and, on the answer, builds the view under `parent` and
    // hands it to `callback`.
    static void Open(std::string titleText, std::string rankingPeriodId,
                     std::string rankingCharaGroupId, engine::SceneObject& parent,
                     std::function<void(RankingDetailView&)> callback);

    void Init(const std::string& titleText, const RankingDetailResponse& response);
    RankArea ShownTab() const { return shownTab; }
    const std::vector<engine::Ref<UIRankingDetailListItem>>& Rows(RankArea area) const {
        return rows[static_cast<std::size_t>(area)];
    }

    engine::Ref<UIText> textTitle;
    engine::Ref<UIButton> buttonTabTopRank;
    engine::Ref<UIButton> buttonTabMyRank;
    // The list of each tab, in RankArea order, and the row they copy.
    std::array<engine::Ref<engine::ScrollRect>, 2> lists;
    engine::Ref<UIRankingDetailListItem> originalListItem;
    engine::Ref<engine::SceneObject> originalBlankItem;
    // The parents of the shown list and of the hidden one.
    engine::Ref<engine::SceneObject> offsetShowPos;
    engine::Ref<engine::SceneObject> offsetHidePos;

private:
    void changeTab(RankArea target);

    RankArea shownTab = RankArea::TopRank;
    std::array<std::vector<engine::Ref<UIRankingDetailListItem>>, 2> rows;
};

}  // namespace Zavel::Scenes::Ranking::UI
