#pragma once

#include <functional>

#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::PuzzleResult::UIComponents {

// One challenge star of the result: dark or lit, tappable once the stage was cleared, and
// lighting up with an effect and its own sound when this play cleared it.
class UIChallengeStar : public engine::Component {
public:
    void Init(int index, bool isStageClear, bool isCleard, std::function<void(int)> clickCallback);
    void SetStarImage(bool isClear);
    // Holds one load on the checker until the effect has run (or was skipped to its end).
    virtual engine::Task PlayClearAnimation(Zavel::Common::Utility::LoadChecker* animationChecker);
    bool IsPlaying() const;
    void SkipAnimation() { isSkipAnimation = true; }
    int Index() const { return index; }

    // Template.
    engine::Ref<engine::Image> starImage;
    engine::SpritePtr clearedStar;
    engine::SpritePtr notClearedStar;
    // On an object of its own, hidden while idle.
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void playClearSound() const;

    bool isSkipAnimation = false;

private:
    void onClickStar() const;

    int index = 0;
    std::function<void(int)> clickCallback;
};

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
