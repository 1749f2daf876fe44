/*
 * Carries a detail popup from lock to close. A derived popup takes the lock, is instantiated,
 * calls beginLoads, adds its own loads to initChecker and then calls showWhenLoaded, which waits
 * for them and wraps the popup. The lock taken at the start is given back in discard or in
 * OnClose.
 */
#include "Scenes/Common/Popup/CardDetailPopupBase.h"

#include "Common/ExclusiveControl/ExclusiveControlManager.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Common::Popup {

namespace {
using Zavel::Common::ExclusiveControl::ExclusiveControlManager;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;
}  // namespace

bool CardDetailPopupBase::takeLock() {
    return ExclusiveControlManager::GetLock(ExclusiveControlManager::ControlGroup::DetailPopup);
}

engine::SceneObject* CardDetailPopupBase::instantiateRoot(
    const std::shared_ptr<engine::ObjectTemplateAsset>& asset) {
    return InstantiateTemplate(asset);
}

// root is null when nothing could be instantiated, and set when the object lacks the wanted
// component; the lock is released in both cases.
void CardDetailPopupBase::discard(engine::SceneObject* root) {
    engine::Log::Error("card detail: the popup's template is missing");
    if (root) {
        engine::SceneObject::Destroy(root);
    }
    ExclusiveControlManager::ReleaseLock(ExclusiveControlManager::ControlGroup::DetailPopup);
}

void CardDetailPopupBase::beginLoads(bool withSE) {
    initChecker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    isPlaySEOnPopup = withSE;
    if (withSE) {
        const InBuildSoundCueName cue[] = {InBuildSoundCueName::zvl_se_common_tap_001};
        // Counted on initChecker, so the sheet has loaded by the time waitAndShow plays the cue.
        SoundManager::Instance()->LoadCueSheets(cue, {}, initChecker);
    }
}

// Needs beginLoads first, since the task uses initChecker without a null check.
void CardDetailPopupBase::showWhenLoaded() {
    StartTask(waitAndShow());
}

engine::Task CardDetailPopupBase::waitAndShow() {
    co_await initChecker->AllLoadWait();
    popupImpl = ContentsWrapPopup::Create(Owner(), true);
    if (isPlaySEOnPopup) {
        SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
    }
}

void CardDetailPopupBase::OnClose() {
    ExclusiveControlManager::ReleaseLock(ExclusiveControlManager::ControlGroup::DetailPopup);
    // Once wrapped, the popup is a child of the wrapper and goes with it. Before that, while loads
    // are still running, there is no wrapper and the popup destroys itself.
    if (popupImpl) {
        engine::SceneObject::Destroy(&popupImpl->Owner());
    } else {
        engine::SceneObject::Destroy(&Owner());
    }
}

}  // namespace Zavel::Scenes::Common::Popup
