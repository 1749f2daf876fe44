#pragma once

#include <functional>
#include <vector>

#include "Common/Popup/PopupBase.h"
#include "Scenes/StageMap/StageMapInfoPopupRows.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UITouchArea;
}

namespace Zavel::Scenes::StageMap {

// One stage map's information: its title, the rewards of its clear and the scene cards that
// raise its score (the map tab), the stars held and the rewards of star counts (the star
// tab), and on a map with a hard mode the two conditions that open it (the hard tab). All of
// it comes from the server's record; the popup sorts the scene cards and marks what is
// reached.
class StageMapInfoPopup : public Zavel::Common::Popup::PopupBase {
public:
    enum class Tab { map, star, hard };

    // Null when the popup's template is missing; `onClose` (may be empty) runs after it closes.
    static StageMapInfoPopup* Open(const StageMapInfoData& response, std::function<void()> onClose);

    // The bonus scene cards in their shown order: rarity, then bonus, high first, then id.
    static std::vector<StageMapInfoData::BonusSceneCardData> SortedBonusSceneCards(
        std::vector<StageMapInfoData::BonusSceneCardData> list);

    bool IsTabShown(Tab tab) const;

    // Template.
    engine::Ref<engine::SceneObject> twoTabBar;
    engine::Ref<engine::SceneObject> threeTabBar;
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> twoTabStageMapInfoTabTouchArea;
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> twoTabStarRewardTabTouchArea;
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> threeTabStageMapInfoTabTouchArea;
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> threeTabStarRewardTabTouchArea;
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> threeTabHardTabTouchArea;
    engine::Ref<engine::SceneObject> mapContent;
    engine::Ref<engine::SceneObject> starContent;
    engine::Ref<engine::SceneObject> hardContent;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;
    engine::Ref<StageMapInfoPopupAreaReward> areaRewardBase;
    engine::Ref<StageMapInfoPopupChallengeBonusLine> challengeBonusLineBase;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> starCountText;
    engine::Ref<StageMapInfoPopupStarRewardLine> starRewardLineBase;
    engine::Ref<engine::SceneObject> hardOpenCondition1ClearIconImage;
    engine::Ref<engine::SceneObject> hardOpenCondition2ClearIconImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> hardOpenConditionStageMapNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> hardOpenCondition2ValueText;

    // Read-outs of what was made.
    const std::vector<engine::Ref<StageMapInfoPopupStarRewardLine>>& StarRewardLines() const {
        return starRewardLines;
    }
    const std::vector<engine::Ref<StageMapInfoPopupChallengeBonusLine>>& ChallengeBonusLines()
        const {
        return challengeBonusLines;
    }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initialize(const StageMapInfoData& response, std::function<void()> onClose);
    void setTabs(bool isShowHardTab);
    void showTab(Tab tab, const engine::Ref<Zavel::Common::UIComponents::UITouchArea>& area);

    std::function<void()> onCloseCallback;
    std::vector<engine::Ref<StageMapInfoPopupStarRewardLine>> starRewardLines;
    std::vector<engine::Ref<StageMapInfoPopupChallengeBonusLine>> challengeBonusLines;
};

}  // namespace Zavel::Scenes::StageMap
