#pragma once

#include <cstdint>
#include <memory>

#include "Common/UIComponents/UINumberTexture/UINumberTexture.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// A result screen's final score, counted up from a start value under a looping count sound;
// a skip ends the count at once.
class UIScore : public engine::Component {
public:
    static constexpr float TotalAnimationTime = 1.2f;

    // Shows `fromScore` and hides the digits until the count starts.
    void Init(std::int64_t fromScore, std::int64_t toScore);
    // Counts one pending load in `animationChecker` (when given) while it really counts.
    engine::Task PlayCountUpAnimation(Zavel::Common::Utility::LoadChecker* animationChecker);
    void SkipAnimation() { isSkipAnimation = true; }

    std::int64_t DispScore() const { return dispScore; }

    engine::Ref<Zavel::Common::UIComponents::UINumberTexture> scoreTexture;

protected:
    void OnCloned(const engine::CloneMap& map) override { scoreTexture = map.Remap(scoreTexture); }
    // A screen left mid-count takes its count sound with it.
    void OnDestroy() override { stopLoopSound(); }

private:
    void show();
    void stopLoopSound();

    std::int64_t toScore = 0;
    std::int64_t dispScore = 0;
    bool isSkipAnimation = false;
    int loopSound = -1;
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
