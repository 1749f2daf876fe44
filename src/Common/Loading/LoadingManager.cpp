/*
 * Counts overlapping loading requests and shows one shared overlay while the count is above zero.
 * The first show starts the delay task, later ones only count, and the hide that ends the count
 * stops the task.
 */
#include "Common/Loading/LoadingManager.h"

#include "engine/render/camera.h"

namespace Zavel::Common::Loading {

void LoadingManager::OnCreate() {
    if (!ClaimSingleton(SecondInstance::DestroyComponent)) {
        return;
    }
    canvas = canvasLoading->GetComponent<engine::Canvas>();
    // Starts hidden: the count drops to -1 here and HideLoading resets it to 0.
    HideLoading();
}

void LoadingManager::ShowLoading() {
    ++requestNum;
    if (canvasLoading->ActiveSelf()) {
        return;
    }
    // The camera it had may have gone with its scene.
    if (engine::Canvas* c = canvas.Get(); c && !c->WorldCamera()) {
        c->SetWorldCamera(engine::Camera::Main());
    }
    StopAllTasks();
    loadingAnimation->SetActive(true);
    canvasLoading->SetActive(true);
    StartTask(DelayAnimation());
}

void LoadingManager::HideLoading() {
    --requestNum;
    if (requestNum > 0) {
        return;
    }
    // Otherwise a pending DelayAnimation could still switch the animation after the hide.
    StopAllTasks();
    loadingAnimation->SetActive(true);
    canvasLoading->SetActive(false);
    requestNum = 0;
}

engine::Task LoadingManager::DelayAnimation() {
    loadingAnimation->SetActive(false);
    co_await engine::WaitSeconds{waitSecondsForAnimationDisplay};
    loadingAnimation->SetActive(true);
}

}  // namespace Zavel::Common::Loading
