/*
 * Switches a map icon between its normal and tapped looks and runs its action when a press ends on
 * it. The one `state` value decides both which image is active and whether a release counts, so
 * changes to it go through show(). Initialize has to come before PlayNewOpen, which uses the data
 * and card id stored there.
 */
#include "Scenes/AreaMap/Implement/Hierarchy/PlayIcon/AreaMapPlayIcon.h"

#include "Common/Sounds/SoundManager.h"
#include "Scenes/AreaMap/Implement/Hierarchy/AreaMapPointer.h"
#include "Scenes/AreaMap/Implement/Utility/AreaMapPlacement.h"
#include "Scenes/AreaMap/Implement/Utility/AreaMapUtility.h"

namespace Zavel::Scenes::AreaMap {

void AreaMapPlayIcon::Initialize(const IconData& data, const std::string& charaCardId) {
    playIconData = data;
    currentCharaCardId = charaCardId;
    normalImage = Owner().Find("NormalImage");
    onTapImage = Owner().Find("OnTapImage");
    // `state` starts as hide and show() ignores a change to the same state, so asking for hide
    // right away would leave both images as the template has them. Going to normal first makes the
    // following hide a real change that switches both off.
    show(State::normal);
    if (data.isNewOpen) {
        show(State::hide);
    }
}

engine::Task AreaMapPlayIcon::PlayNewOpen() {
    show(State::onTap);
    co_await engine::WaitSeconds{0.5};
    co_await PlayOpenDialog(currentCharaCardId, playIconData.nameMsgId);
    show(State::normal);
}

void AreaMapPlayIcon::show(State next) {
    if (state == next) {
        return;
    }
    state = next;
    if (normalImage) {
        normalImage->SetActive(next == State::normal);
    }
    if (onTapImage) {
        onTapImage->SetActive(next == State::onTap);
    }
}

void AreaMapPlayIcon::OnPointerDown(engine::PointerEvent&) {
    show(State::onTap);
}

void AreaMapPlayIcon::OnPointerExit(engine::PointerEvent&) {
    // Leaving the icon ends the press: a release that follows finds the state normal and runs
    // nothing.
    show(State::normal);
}

void AreaMapPlayIcon::OnPointerUp(engine::PointerEvent& event) {
    if (IsDrag(event)) {
        show(State::normal);
        return;
    }
    if (state != State::onTap) {
        return;
    }
    using Zavel::Common::Sounds::InBuildSoundCueName;
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        InBuildSoundCueName::zvl_se_common_tap_003);
    // The icon keeps its tapped look while the request runs.
    AreaMapUtility::PlayIconAction(playIconData.action, playIconData.actionParameter);
}

}  // namespace Zavel::Scenes::AreaMap
