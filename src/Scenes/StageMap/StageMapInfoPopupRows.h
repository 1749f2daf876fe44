#pragma once

#include <cstddef>
#include <vector>

#include "Common/Network/Http/Protocol/Data/StageMapInfoData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::StageMap {

// The rows and slots of the stage map's info popup. A line fills its slots from a start in a
// list and tells how many it filled; slots left over keep the template's look.
using StageMapInfoData = Zavel::Common::Network::Http::Protocol::Data::StageMapInfoData;
using StageMapStarRewardData = Zavel::Common::Network::Http::Protocol::Data::StageMapStarRewardData;

// One reward of the map's clear: its icon, name and count, and whether it was got.
class StageMapInfoPopupAreaReward : public engine::Component {
public:
    void Initialize(const StageMapInfoData::StageMapClearRewardData& data);

    engine::Ref<engine::SceneObject> itemIconHolder;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemNameText;
    engine::Ref<engine::SceneObject> receivedMark;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// One star-count reward: its icon and count, the stars it needs, got once the map holds them.
class StageMapInfoPopupStarReward : public engine::Component {
public:
    void Initialize(const StageMapStarRewardData& data, std::int32_t haveStarCount);

    engine::Ref<engine::SceneObject> itemIconHolder;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemCountText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> starNeedCountText;
    engine::Ref<engine::SceneObject> receivedMark;
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

class StageMapInfoPopupStarRewardLine : public engine::Component {
public:
    std::size_t Initialize(const std::vector<StageMapStarRewardData>& list,
                           std::size_t dataStartIndex, std::int32_t totalStarCount);

    std::vector<engine::Ref<StageMapInfoPopupStarReward>> rewardList;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// One scene card that raises the map's score: owned or not, and its bonus in percent.
class StageMapInfoPopupChallengeBonus : public engine::Component {
public:
    void Initialize(const StageMapInfoData::BonusSceneCardData& data);

    engine::Ref<engine::SceneObject> emptyObject;
    engine::Ref<engine::SceneObject> possessionObject;
    engine::Ref<engine::SceneObject> disableObject;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> possessionBonusPercentText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> disableBonusPercentText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

class StageMapInfoPopupChallengeBonusLine : public engine::Component {
public:
    std::size_t Initialize(const std::vector<StageMapInfoData::BonusSceneCardData>& list,
                           std::size_t dataStartIndex);

    std::vector<engine::Ref<StageMapInfoPopupChallengeBonus>> bonusSceneCardList;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::StageMap
