#pragma once

#include <cstdint>

#include "Common/Utility/AnimationPlayer.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::PuzzleResult::UIComponents {

// The stage's high score on the result, with its new-record mark.
class UIStageHighScore : public engine::Component {
public:
    // Hides both record images.
    void Init(std::int64_t highScore, bool isNewRecord);
    // Shows the record images and starts "StageHighScore" only for a new record; returns at once.
    void PlayNewRecordAnimation();

    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> highScoreText;
    engine::Ref<engine::Image> updateHighScoreImage;
    engine::Ref<engine::Image> newRecordImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    bool isNewRecord = false;
};

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
