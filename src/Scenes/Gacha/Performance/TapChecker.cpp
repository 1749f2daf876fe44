/*
 * Shows an object that catches taps and suspends the caller until one comes or time runs out.
 */
#include "Scenes/Gacha/Performance/TapChecker.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace Zavel::Scenes::Gacha::Performance {

void TapChecker::open() {
    // Without this, the tap that ended the last wait would end the next one at once.
    IsTapped = false;
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
}

engine::Task TapChecker::WaitToTap() {
    open();
    co_await engine::WaitUntil{[this] { return IsTapped; }};
    Owner().SetActive(false);
}

engine::Task TapChecker::WaitToTapWithTimeout(float timeout) {
    open();
    const double end = engine::Time::ScaledTime() + timeout;
    // IsTapped stays false on a timeout, which lets a caller tell the two endings apart.
    co_await engine::WaitUntil{
        [this, end] { return IsTapped || engine::Time::ScaledTime() > end; }};
    Owner().SetActive(false);
}

void TapChecker::OnPointerClick(engine::PointerEvent& /*event*/) {
    IsTapped = true;
    if (OnTapped) {
        OnTapped();
    }
}

}  // namespace Zavel::Scenes::Gacha::Performance
