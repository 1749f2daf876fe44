#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {
class ExpGainData;
}

namespace Zavel::Scenes::Common::DeckEdit {

// A gauge that fills from one level's fill to another's, once round per level gained, with a
// looping sound while it runs and a level-up sound per round.
class UIExpGaugeAnimation : public engine::Component {
public:
    void StartGaugeAnimation(const Zavel::Scenes::DeckEdit::ExpGainData& levelUpInfo,
                             std::function<void()> onAnimationFinish);
    // Jumps to the end fill without calling the finish action.
    void SkipAnimation();

    bool IsAnimating() const { return isNeedAnimation; }
    int LevelCounter() const { return levelCounter; }

    // Template.
    engine::Ref<engine::Image> gauge;
    // Seconds for one full gauge.
    float timeToFillUp = 1;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void finish();
    void stopLoopSound();

    bool isNeedAnimation = false;
    int levelCounter = 0;
    int endLevel = 0;
    float endPercentage = 0;
    bool isMaxResult = false;
    std::function<void()> onAnimationFinish;
    int loopSEIndex = -1;
};

}  // namespace Zavel::Scenes::Common::DeckEdit
