#pragma once

#include <functional>
#include <string_view>

#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::Introduction {

// The introduction's backdrop: fades in before the first cut and carries a white veil that
// the tutorial setup lifts.
class IntroductionBackground : public engine::Component {
public:
    static constexpr std::string_view TemplatePath =
        "InBuild/Scenes/Introduction/UITemplates/IntroBackground";

    // Made at once under `parent`; the checker counts it while it is made.
    static void Create(engine::SceneObject& parent, Zavel::Common::Utility::LoadChecker& checker,
                       const std::function<void(IntroductionBackground*)>& onCreate);

    engine::Task PlayFadeIn(std::function<void()> onFinish);
    engine::Task PlayFadeInAreaMap(std::function<void()> onFinish);
    void SetWhitePanelVisible(bool visible);

    // Template: the clips "BackgroundIn" and "BackgroundAreamapIn".
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    engine::Ref<engine::CanvasGroup> whitePanel;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task playClip(const char* clip, std::function<void()> onFinish);
};

}  // namespace Zavel::Scenes::Introduction
