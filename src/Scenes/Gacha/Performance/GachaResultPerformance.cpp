/*
 * Carries a performance from template to finish handler, leaving the steps between to the derived
 * kind. Create loads the template and calls Initialize, which stores the answer and mode, starts
 * the loads and arms the skip button. Play then runs one sequence as a task. The sequence's end
 * and the skip button both lead to finish, whose flag lets the handler through once. The remaining
 * methods are building blocks for sequences and tolerate a template without a player or checkers.
 */
#include "Scenes/Gacha/Performance/GachaResultPerformance.h"

#include <memory>
#include <utility>

#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Gacha/Performance/FlickChecker.h"
#include "Scenes/Gacha/Performance/SharedLoadChecker.h"
#include "Scenes/Gacha/Performance/TapChecker.h"
#include "engine/core/scene_object.h"
#include "engine/render/screen.h"

namespace Zavel::Scenes::Gacha::Performance {

namespace {

using Zavel::Common::Sounds::SoundManager;
using Zavel::Common::Utility::LoadChecker;

}  // namespace

void GachaResultPerformance::Create(const std::string& path, engine::SceneObject& parent,
                                    const Response& res, bool isPresentBoxMode,
                                    LoadChecker* loadChecker, std::function<void()> finishHandler,
                                    std::function<void(GachaResultPerformance*)> instanceHandler) {
    // Held as a reference because the parent may be destroyed while the template loads; the
    // callback tests it.
    engine::Ref<engine::SceneObject> target = &parent;
    Scenes::Common::ChromeLoads::Current().Template(
        path, loadChecker,
        [target, res, isPresentBoxMode, loadChecker, finishHandler = std::move(finishHandler),
         instanceHandler = std::move(instanceHandler)](
            std::shared_ptr<engine::ObjectTemplateAsset> asset) mutable {
            engine::SceneObject* made = Scenes::Common::InstantiateTemplate(asset);
            auto* performance = made ? made->GetComponent<GachaResultPerformance>() : nullptr;
            // On failure the made object is destroyed, since it has no parent to belong to, and
            // only the instance handler is told; the finish handler is not called.
            if (!target || !performance) {
                if (made) {
                    engine::SceneObject::Destroy(made);
                }
                instanceHandler(nullptr);
                return;
            }
            made->SetParent(target.Get(), false);
            // The checker is still counting this load, so the kind's loads join it in time.
            performance->Initialize(res, isPresentBoxMode, loadChecker, std::move(finishHandler));
            instanceHandler(performance);
        });
}

void GachaResultPerformance::Initialize(const Response& res, bool presentBoxMode,
                                        LoadChecker* loadChecker, std::function<void()> handler) {
    animationPlayer = Owner().GetComponent<Zavel::Common::Animation::AnimationPlayer>();
    responseData = res;
    isPresentBoxMode = presentBoxMode;
    // The kind's set-up reads the answer, the mode and the animation player, so those are stored
    // first.
    initialize(loadChecker);
    loadCueSheets(loadChecker);
    if (skipButton) {
        engine::Ref<GachaResultPerformance> self(this);
        skipButton->SetOnClickAction([self] {
            if (!self || self->finished || !self->skipButton) {
                return;
            }
            // Inert from the first press: a second one during the change to the result
            // would start that change again.
            self->skipButton->ResetClickAction();
            self->skipButton->SetInteractable(false);
            // Stopped before onSkip, so the sequence cannot start further clips or reach its own
            // finish while the skip is handled.
            self->StopTask(self->mainSequence);
            self->onSkip();
        });
        skipButton->Owner().SetActive(!presentBoxMode);
    }
    if (presentBoxBGImage) {
        presentBoxBGImage->SetActive(presentBoxMode);
    }
    finishHandler = std::move(handler);
}

void GachaResultPerformance::loadCueSheets(LoadChecker* loadChecker) {
    const std::span<const SoundCueName> cues = soundCueNames();
    if (!cues.empty()) {
        CountOnShared(loadChecker, [cues](const SoundManager::LoadCheckerPtr& shared) {
            SoundManager::Instance()->LoadCueSheets({}, cues, shared);
        });
    }
}

// Does nothing while a sequence runs or once the performance has finished, so a repeated call
// cannot start a second one.
void GachaResultPerformance::Play() {
    if (finished || mainSequence.IsRunning()) {
        return;
    }
    mainSequence = StartTask(run(isPresentBoxMode));
}

engine::Task GachaResultPerformance::run(bool presentBox) {
    if (presentBox) {
        co_await playPresentBoxPerformance();
    } else {
        co_await playPerformance();
    }
    finish();
}

// A kind that overrides neither sequence finishes as soon as it is played.
engine::Task GachaResultPerformance::playPerformance() {
    co_return;
}

engine::Task GachaResultPerformance::playPresentBoxPerformance() {
    co_return;
}

void GachaResultPerformance::finish() {
    if (finished) {
        return;
    }
    // Set before the handler runs, so a call to finish from within it returns at once.
    finished = true;
    if (skipButton) {
        skipButton->ResetClickAction();
        skipButton->SetInteractable(false);
    }
    if (finishHandler) {
        // The member is emptied before the call, which also releases whatever the handler had
        // captured.
        std::exchange(finishHandler, nullptr)();
    }
}

void GachaResultPerformance::hideSkipButton() {
    if (skipButton) {
        skipButton->Owner().SetActive(false);
    }
}

void GachaResultPerformance::playAnimation(std::string_view name) {
    if (animationPlayer) {
        animationPlayer->Play(name);
    }
}

void GachaResultPerformance::skipAnimation() {
    if (animationPlayer) {
        animationPlayer->SetTime(animationPlayer->GetTotalTime());
    }
}

// Without a player the length is 0, so waits based on it end without a clip's delay.
float GachaResultPerformance::clipLength() const {
    return animationPlayer ? animationPlayer->GetTotalTime() : 0;
}

engine::TaskHandle GachaResultPerformance::playSe(SoundCueName cue, float delay) {
    return StartTask(playSeWithDelay(cue, delay));
}

engine::Task GachaResultPerformance::playSeWithDelay(SoundCueName cue, float delay) {
    co_await engine::WaitSeconds{delay};
    SoundManager::Instance()->PlaySe(cue);
}

// The limit follows the screen: at a width of 1080 and the default ratio of 10, the flick must be
// longer than 108. Without a checker the sequence goes straight on.
engine::Task GachaResultPerformance::waitFlick() {
    if (flickChecker) {
        co_await flickChecker->WaitToFlick(static_cast<float>(engine::Screen::Width()) /
                                           flickDistRatioScreenWidth);
    }
}

// The length is read at the call, so start the clip first; otherwise the wait lasts as long as the
// previous one.
engine::Task GachaResultPerformance::waitTapOrClip() {
    co_await waitTapOrSeconds(clipLength());
}

engine::Task GachaResultPerformance::waitTapOrSeconds(float seconds) {
    if (tapChecker) {
        co_await tapChecker->WaitToTapWithTimeout(seconds);
    } else {
        co_await engine::WaitSeconds{seconds};
    }
}

// No time limit applies here; only a missing checker lets the sequence pass without a tap.
engine::Task GachaResultPerformance::waitTap() {
    if (tapChecker) {
        co_await tapChecker->WaitToTap();
    }
}

// Without a checker this is false, so sequences take the path of a clip that ran out.
bool GachaResultPerformance::tapped() const {
    return tapChecker && tapChecker->IsTapped;
}

// Overrides must call this one, or the cue sheets stay loaded. Sounds are stopped before the
// sheets they play from are unloaded.
void GachaResultPerformance::OnDestroy() {
    const std::span<const SoundCueName> cues = soundCueNames();
    if (!cues.empty()) {
        SoundManager* sounds = SoundManager::Instance();
        sounds->StopSe();
        sounds->UnloadCueSheets({}, cues);
    }
}

// Only template references are remapped; the answer, handler and flags are set per instance by
// Initialize and the run itself.
void GachaResultPerformance::OnCloned(const engine::CloneMap& map) {
    skipButton = map.Remap(skipButton);
    tapChecker = map.Remap(tapChecker);
    flickChecker = map.Remap(flickChecker);
    presentBoxBGImage = map.Remap(presentBoxBGImage);
    animationPlayer = map.Remap(animationPlayer);
}

}  // namespace Zavel::Scenes::Gacha::Performance
