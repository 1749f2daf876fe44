#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct GrowthData;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace engine {
class SceneObject;
class Image;
}  // namespace engine

namespace Zavel::Scenes::Gacha::Performance {

// The experience gauge of a drawn copy: the fill's width between its least and its most.
class ExpGauge : public engine::Component {
public:
    void SetGauge(float percentage);

    engine::Ref<engine::SceneObject> gaugeImage;
    float gaugeMinWidth = 0;
    float gaugeMaxWidth = 376;

protected:
    void OnCloned(const engine::CloneMap& map) override { gaugeImage = map.Remap(gaugeImage); }
};

// The rank star of a rank-up; at the highest rank the star changes and the number goes.
class SceneCardRankBadge : public engine::Component {
public:
    void SetupRank(int rank, bool isMax);

    engine::Ref<engine::Image> startImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankText;
    engine::SpritePtr normalStarSprite;
    engine::SpritePtr maxRankStarSprite;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// A drawn copy's growth: per step the gauge runs, then the experience-up sign or, at a full
// gauge, the rank-up with the badge and the use-point limits before and after.
class SceneCardGrowthPerformance : public engine::Component {
public:
    using GrowthData = Zavel::Common::Network::Http::Protocol::Data::GrowthData;

    void Play(const std::vector<GrowthData>& growthList);
    void HideAllItems();
    // Moves the growth to its end at once.
    void StopAnimation();
    float TotalAnimationTime() const { return totalAnimationTime; }

    // Template.
    float gaugeMoveTime = 1;
    float rankUpWaitTime = 2;
    engine::Ref<engine::SceneObject> expUp;
    engine::Ref<engine::SceneObject> rankUp;
    engine::Ref<engine::SceneObject> maxUsePointChangeBlock;
    engine::Ref<ExpGauge> expGauge;
    engine::Ref<SceneCardRankBadge> rankBadge;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> beforeUsePointMax;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> afterUsePointMax;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> description;

protected:
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void completeStep(const GrowthData& growth);

    float totalAnimationTime = 0;
    engine::TweenPtr sequence;
    bool isPlayingGaugeUpSE = false;
};

}  // namespace Zavel::Scenes::Gacha::Performance
