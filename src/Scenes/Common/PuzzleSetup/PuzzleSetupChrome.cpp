/*
 * Serves a setup popup with its two sound cue sheets and with a header that shows the committed
 * costs. The sounds are guarded by a flag that pairs each unload with an earlier load. The header
 * arrives through a callback, which stores it and starts a task on the popup to draw the costs;
 * later cost changes need a call to UpdateHeaderDrawMoney.
 */
#include "Scenes/Common/PuzzleSetup/PuzzleSetupChrome.h"

#include <array>
#include <cstdint>
#include <memory>

#include "Common/Sounds/SoundManager.h"
#include "Scenes/Common/Header/Header.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleSetup {
namespace {

using Zavel::Common::Sounds::SoundCueName;

constexpr std::array<SoundCueName, 2> kSetupCueNames{SoundCueName::zvl_se_menu_scene_set,
                                                     SoundCueName::zvl_se_menu_scene_release};

}  // namespace

engine::Task PuzzleSetupChrome::LoadSounds() {
    auto sounds = std::make_shared<LoadChecker>();
    Zavel::Common::Sounds::SoundManager::Instance()->LoadCueSheets({}, kSetupCueNames, sounds);
    // Set before the wait, so a popup closed while the sheets are still loading also unloads them.
    isSoundLoaded = true;
    co_await sounds->AllLoadWait();
}

void PuzzleSetupChrome::ReleaseSounds() {
    if (!isSoundLoaded) {
        return;
    }
    isSoundLoaded = false;
    Zavel::Common::Sounds::SoundManager::Instance()->UnloadCueSheets({}, kSetupCueNames);
}

void PuzzleSetupChrome::ViewHeader(engine::Component& popup, LoadChecker& checker,
                                   const PuzzleCostMoneyChecker& committed) {
    costs = &committed;
    // The chrome lives as long as its popup.
    engine::Ref<engine::Component> owner(&popup);
    LoadChecker* pending = &checker;
    Zavel::Scenes::Common::Header::Header::Create(
        pending, popup.Owner(),
        [this, owner, pending](Zavel::Scenes::Common::Header::Header& placed) {
            // The popup may be gone when the header arrives. Its Ref is tested before any member
            // is touched, because this object goes with the popup.
            if (!owner) {
                return;
            }
            header = &placed;
            owner->StartTask(initHeaderDrawMoney(*pending));
        });
}

// The header counts as a pending load until it has drawn the committed costs once.
engine::Task PuzzleSetupChrome::initHeaderDrawMoney(LoadChecker& checker) {
    checker.LoadStart();
    UpdateHeaderDrawMoney(false);
    // Holds the checker for one more frame after the counts are set.
    co_await engine::NextFrame{};
    checker.LoadFinish();
}

void PuzzleSetupChrome::UpdateHeaderDrawMoney(bool isAnimation) {
    if (!header || !costs) {
        return;
    }
    // The header takes a difference, so 30 committed gems are passed as -30. Widening before the
    // minus keeps the negation from overflowing.
    header->SetDiffFuboGemCount(-std::int64_t{costs->TotalNeedGem()}, isAnimation);
    header->SetDiffFuboCoinCount(-std::int64_t{costs->TotalNeedCoin()}, isAnimation);
}

Zavel::Scenes::Common::Header::Header* PuzzleSetupChrome::GetHeader() const {
    return header.Get();
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
