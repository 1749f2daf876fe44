/*
 * Fades a text in and out on a random timer and shifts it with the scroll. StartAnimation takes it
 * from wait to hide; from then on OnUpdate counts waitTime down and flips between hide and show,
 * playing a clip at each flip.
 */
#include "Scenes/StageMap/StageMapStageText.h"

#include <string>

#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "engine/core/clone_map.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"

namespace Zavel::Scenes::StageMap {

void StageMapStageText::Initialize(float y) {
    stageY = y;
    waitTime = engine::Random::Shared().Range(5.0f, 7.0f);
    for (engine::Graphic* graphic : Owner().GetComponentsInChildren<engine::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
    }
}

void StageMapStageText::StartAnimation() {
    // A second call changes nothing, so a running fade cycle is not set back.
    if (state != State::wait) {
        return;
    }
    waitTime = engine::Random::Shared().Range(3.0f, 6.0f);
    state = State::hide;
}

void StageMapStageText::OnScroll(float scrollValue) {
    engine::Transform& transform = Owner().GetTransform();
    engine::Vec3 at = transform.LocalPosition();
    // A tenth of the distance, reversed: stageY 300 with a scroll of -100 gives -20.
    at.y = (stageY + scrollValue) * -0.1f;
    transform.SetLocalPosition(at);
}

void StageMapStageText::OnUpdate() {
    // A waiting text draws nothing from the shared random numbers, which the arrival's other
    // users take in their order.
    if (state == State::wait || (animationPlayer && animationPlayer->IsPlay())) {
        return;
    }
    // Not reached while a clip plays, so the 2 to 5 s run from the end of a fade.
    waitTime -= static_cast<float>(engine::Time::DeltaTime());
    if (waitTime > 0) {
        return;
    }
    waitTime = engine::Random::Shared().Range(2.0f, 5.0f);
    if (state == State::show) {
        play("FadeOut");
        state = State::hide;
    } else if (state == State::hide) {
        play("FadeIn");
        state = State::show;
    }
}

void StageMapStageText::play(const char* clip) {
    if (animationPlayer && animationPlayer->HasClip(clip)) {
        animationPlayer->Play(clip);
    } else {
        // OnUpdate flips the state all the same, so a missing clip costs its fade and not the
        // rhythm.
        ReportOnce(std::string("a stage map text has no clip ") + clip);
    }
}

void StageMapStageText::OnCloned(const engine::CloneMap& map) {
    animationPlayer = map.Remap(animationPlayer);
}

}  // namespace Zavel::Scenes::StageMap
