#pragma once

#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::Animation {
class AnimationPlayer;
}

namespace Zavel::Scenes::StageMap {

// A boss stage's boss, standing beside it: the block picture of the boss of the stage's clear
// challenge. It fades out while the stage is within 250 units of the scroll's origin and in
// beyond, once the stages have come in, and never while the stage is newly opened.
class StageMapBossFigure : public engine::Component {
public:
    using StageData = Zavel::Common::Network::Http::Protocol::Data::StageData;
    static constexpr float kHideDistance = 250;

    // A stage without a boss on a clear challenge shows no figure (reported once); the
    // picture's load counts on `loadChecker` (may be null).
    void Initialize(const StageData& stageData, Zavel::Common::Utility::LoadChecker* loadChecker);
    // `stageY` is the stage's height on the layer, so that `stageY + scrollValue` is its height
    // in the view.
    void OnScroll(float scrollValue, float stageY, bool isNewOpen);
    void NoticeInAnimationFinish(float stageY, bool isNewOpen);
    bool IsBossVisible() const { return isBossVisible; }

    // Template.
    engine::Ref<engine::Image> bossFuboImage;
    engine::Ref<engine::CanvasGroup> bossFuboAlphaGroup;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> bossFuboAnimationPlayer;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void play(const char* clip);

    bool hasBoss = false;
    bool isBossVisible = false;
    bool isInAnimationFinish = false;
    float lastScrollValue = 0;
};

}  // namespace Zavel::Scenes::StageMap
