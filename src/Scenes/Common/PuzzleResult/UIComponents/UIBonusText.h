#pragma once

#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// A bonus percentage that slides in (the stage-map and challenge bonuses of a result).
class UIBonusText : public engine::Component {
public:
    // `bonusRate` in tenths of a percent: 125 reads 12.5.
    void SetBonusData(int bonusRate);
    // Callers show and play the label only then.
    bool IsPlayAnimation() const { return bonusRate > 0; }
    // Starts the slide-in on the label's own object.
    void PlayAnimation(Zavel::Common::Utility::LoadChecker* animationChecker);
    void SkipAnimation() { isSkipAnimation = true; }

    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> bonusPercentText;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task playAnimation(Zavel::Common::Utility::LoadChecker* animationChecker);

    int bonusRate = 0;
    bool isSkipAnimation = false;
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
