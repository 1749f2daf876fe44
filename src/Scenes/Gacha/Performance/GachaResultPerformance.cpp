#include "Scenes/Gacha/Performance/GachaResultPerformance.h"

#include <utility>

#include "Common/Network/Http/Protocol/GachaLotteryResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/ChromeLoads.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::Performance {

void GachaResultPerformance::Create(const std::string& path, engine::SceneObject& parent,
                                    const Response& res, bool isPresentBoxMode,
                                    Zavel::Common::Utility::LoadChecker* loadChecker,
                                    std::function<void()> finishHandler,
                                    std::function<void(GachaResultPerformance*)> instanceHandler) {
    engine::Ref<engine::SceneObject> target = &parent;
    Scenes::Common::ChromeLoads::Current().Template(
        path, loadChecker,
        [target, res, isPresentBoxMode, loadChecker, finishHandler = std::move(finishHandler),
         instanceHandler = std::move(instanceHandler)](
            std::shared_ptr<engine::ObjectTemplateAsset> asset) mutable {
            engine::SceneObject* made = Scenes::Common::InstantiateTemplate(asset);
            auto* performance = made ? made->GetComponent<GachaResultPerformance>() : nullptr;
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
                                        Zavel::Common::Utility::LoadChecker* loadChecker,
                                        std::function<void()> handler) {
    initialize(res, loadChecker);
    if (skipButton) {
        engine::Ref<GachaResultPerformance> self(this);
        skipButton->SetOnClickAction([self] {
            if (!self || self->finished) {
                return;
            }
            self->StopTask(self->mainSequence);
            self->onSkip();
            self->finish();
        });
        skipButton->Owner().SetActive(!presentBoxMode);
    }
    isPresentBoxMode = presentBoxMode;
    finishHandler = std::move(handler);
}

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
    finished = true;
    // A skip button pressed after the end, or twice, finds nothing to do.
    if (skipButton) {
        skipButton->ResetClickAction();
        skipButton->SetInteractable(false);
    }
    if (finishHandler) {
        std::exchange(finishHandler, nullptr)();
    }
}

void GachaResultPerformance::OnCloned(const engine::CloneMap& map) {
    skipButton = map.Remap(skipButton);
}

}  // namespace Zavel::Scenes::Gacha::Performance
