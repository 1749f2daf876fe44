/*
 * Runs a draw from the server's answer to the result screen. It loads the performance, the result
 * and the result's footer under one checker while touches are stopped, fades the machine out, and
 * plays the performance. When that ends, its callback swaps in the result behind a closed screen.
 * The two stored screens belong to the current draw and are replaced only once the next draw's
 * have loaded. If a load fails, the new objects are destroyed and the back handler is called.
 */
#include "Scenes/Gacha/Machine/GachaMachine.h"

#include <memory>
#include <utility>
#include <vector>

#include "Common/Network/Http/Protocol/GachaLotteryResponse.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Gacha/Performance/GachaResultPerformance.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::Gacha::Machine {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Performance::GachaResultPerformance;
using Zavel::Common::Touch::TouchStopper;
using Zavel::Common::Transition::TransitionAnimator;

// The loads of one draw; shared with their callbacks, which may outlive the machine.
struct DrawLoads {
    Zavel::Common::Utility::LoadChecker checker;
    engine::Ref<engine::SceneObject> performance;
    engine::Ref<engine::SceneObject> result;
    // Set by whichever callback fails and read once after the wait, so a single failure ends the
    // draw.
    bool failed = false;
};

}  // namespace

engine::Task GachaMachine::PlayGachaResultPerformance(const Response& res,
                                                      const Data::GachaInfo& gachaInfo,
                                                      PlayHandler pressPlayButtonHandler,
                                                      BackHandler backToGachaMainHandler) {
    engine::Ref<GachaMachine> self(this);
    TouchStopper::Instance()->TouchStop();
    const auto loads = std::make_shared<DrawLoads>();
    // Copied because it is needed after the wait and in callbacks, when the referenced answer may
    // be gone.
    const std::string gachaId = res.gachaId;
    GachaResultPerformance::Create(
        performanceTemplate(), *performanceParent, res, false, &loads->checker,
        [self] {
            if (self) {
                self->StartTask(self->changeScreenFromPerformanceToResult());
            }
        },
        [loads](GachaResultPerformance* performance) {
            if (performance) {
                loads->performance = &performance->Owner();
            } else {
                loads->failed = true;
            }
        });
    // The result is left once: a second tap while the list comes back finds nothing to run.
    const auto left = std::make_shared<bool>(false);
    // Copies of this lambda go to the result and to its footer. They share the flag through the
    // pointer; a bool captured by value would let each copy leave once.
    auto leaveFor = [self, left, backToGachaMainHandler](const std::string& showGachaId) {
        if (self && !*left) {
            *left = true;
            backToGachaMainHandler(*self, showGachaId);
        }
    };
    // Only the address is kept, so the caller's gachaInfo must live until the result has been
    // initialized.
    const Data::GachaInfo* info = &gachaInfo;
    Scenes::Common::ChromeLoads::Current().Template(
        resultTemplate(), &loads->checker,
        [loads, self, res, info, leaveFor, gachaId, play = std::move(pressPlayButtonHandler)](
            std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* made = Scenes::Common::InstantiateTemplate(asset);
            if (!self || !made) {
                // If the machine was destroyed during the load, nobody else would own the new
                // object, so it is destroyed here.
                if (made) {
                    engine::SceneObject::Destroy(made);
                }
                loads->failed = true;
                return;
            }
            made->SetParent(self->resultParent.Get(), false);
            // Stays hidden during setup and the whole performance;
            // changeScreenFromPerformanceToResult shows it.
            made->SetActive(false);
            if (!self->initializeResult(*made, res, *info, &loads->checker, play, leaveFor)) {
                engine::SceneObject::Destroy(made);
                loads->failed = true;
                return;
            }
            loads->result = made;
            // Without its footer the result could not be left.
            engine::Ref<engine::SceneObject> result = made;
            Scenes::Common::Footer::Footer::Create(
                &loads->checker,
                [loads, result](Scenes::Common::Footer::Footer* footer) {
                    if (!footer || !result) {
                        if (footer) {
                            engine::SceneObject::Destroy(&footer->Owner());
                        }
                        loads->failed = true;
                        return;
                    }
                    footer->Owner().SetParent(result.Get(), false);
                    footer->SetCenterButtonInteractable(false);
                },
                [leaveFor, gachaId] { leaveFor(gachaId); }, {});
        });
    co_await loads->checker.AllLoadWait();
    // The references are checked too, since an object can be destroyed between its load and the
    // end of the wait.
    if (loads->failed || !loads->performance || !loads->result) {
        // The old draw's screen, if any, stays until the way back cleans it.
        for (auto* made : {loads->performance.Get(), loads->result.Get()}) {
            if (made) {
                engine::SceneObject::Destroy(made);
            }
        }
        // This path returns early, so it has to release the touch stop itself, or input would stay
        // blocked in the main view.
        TouchStopper::Instance()->TouchStopCancel();
        engine::Log::Error("GachaMachine: a template of the draw of " + gachaId +
                           " could not be loaded");
        backToGachaMainHandler(*this, gachaId);
        co_return;
    }
    co_await changeScreenFromMachineToPerformance(loads->performance.Get(), loads->result.Get());
    TouchStopper::Instance()->TouchStopCancel();
    // Read from the field that the screen change has just filled. The performance starts only
    // after touches are allowed again, so its tap and flick areas can work.
    if (auto* performance = gachaResultPerformanceGO
                                ? gachaResultPerformanceGO->GetComponent<GachaResultPerformance>()
                                : nullptr) {
        performance->Play();
    }
}

engine::Task GachaMachine::changeScreenFromMachineToPerformance(engine::SceneObject* performanceGO,
                                                                engine::SceneObject* resultGO) {
    // The wait below spans frames, so the raw pointers are held as references that become null if
    // the objects are destroyed.
    engine::Ref<engine::SceneObject> performance = performanceGO;
    engine::Ref<engine::SceneObject> result = resultGO;
    auto* group = machineParent ? machineParent->GetComponent<engine::CanvasGroup>() : nullptr;
    engine::TweenPtr fade;
    if (group) {
        engine::Ref<engine::CanvasGroup> fading = group;
        fade = engine::Tweens::Value<float>([fading] { return fading ? fading->Alpha() : 0.0f; },
                                            [fading](float alpha) {
                                                if (fading) {
                                                    fading->SetAlpha(alpha);
                                                }
                                            },
                                            0.0f, fadeOutTime, group);
    }
    // The fade lasts exactly this long, whether or not the tween has ended.
    co_await engine::WaitSeconds{fadeOutTime};
    if (fade) {
        // A tween still running could write its alpha again after the reset to 1 below.
        fade->Kill();
    }
    if (machineParent) {
        machineParent->SetActive(false);
        // Reset while hidden, so the machine is opaque when changeScreenFromPerformanceToResult
        // switches it on again.
        if (auto* fadedGroup = machineParent->GetComponent<engine::CanvasGroup>()) {
            fadedGroup->SetAlpha(1);
        }
    }
    if (mainParent) {
        mainParent->SetActive(false);
    }
    // Has to come before the two assignments, or it would destroy the new draw's screens instead
    // of the old ones.
    CleanResultObject();
    gachaResultPerformanceGO = performance;
    gachaResultGO = result;
}

engine::Task GachaMachine::changeScreenFromPerformanceToResult() {
    auto* transitions = TransitionAnimator::Instance();
    // The swap below waits until the screen is closed, so the player does not see the performance
    // vanish before the result is on.
    co_await transitions->PlayScreenClose(TransitionAnimator::Pattern::Fade, 0);
    if (gachaResultPerformanceGO) {
        engine::SceneObject::Destroy(gachaResultPerformanceGO.Get());
        gachaResultPerformanceGO = nullptr;
    }
    if (machineParent) {
        machineParent->SetActive(true);
    }
    if (gachaResultGO) {
        gachaResultGO->SetActive(true);
    }
    co_await transitions->PlayScreenOpen();
}

void GachaMachine::CleanResultObject() {
    // Loops over pointers to the fields, so that setting null changes the fields and not copies.
    // Empty fields are skipped, as on the first draw.
    for (auto* stored : {&gachaResultPerformanceGO, &gachaResultGO}) {
        if (*stored) {
            engine::SceneObject::Destroy(stored->Get());
            *stored = nullptr;
        }
    }
}

// Passes each reference through the map, so that a cloned machine works on the objects cloned with
// it and not on those of its source. A new reference field needs a line here.
void GachaMachine::OnCloned(const engine::CloneMap& map) {
    machineParent = map.Remap(machineParent);
    mainParent = map.Remap(mainParent);
    performanceParent = map.Remap(performanceParent);
    resultParent = map.Remap(resultParent);
    gachaResultPerformanceGO = map.Remap(gachaResultPerformanceGO);
    gachaResultGO = map.Remap(gachaResultGO);
}

}  // namespace Zavel::Scenes::Gacha::Machine
