#pragma once

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleSetup/PuzzleCostMoneyChecker.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class Component;
}
namespace Zavel::Scenes::Common::Header {
class Header;
}

namespace Zavel::Scenes::Common::PuzzleSetup {

// What a setup popup holds while it is open: the item switches' two cue sheets, and the shared
// header showing the coins and gems its choice commits. Kept by the popup it serves.
class PuzzleSetupChrome {
public:
    using LoadChecker = Zavel::Common::Utility::LoadChecker;

    // The cue sheets stay loaded until ReleaseSounds.
    engine::Task LoadSounds();
    // Each way out of the popup releases them; however many run, the sheets are released once.
    void ReleaseSounds();

    // The header, as a child of the popup's object; `checker` counts it as a pending load until
    // it has drawn `costs` once. The popup and `costs` must hold this chrome's place.
    void ViewHeader(engine::Component& popup, LoadChecker& checker,
                    const PuzzleCostMoneyChecker& costs);
    // The header's gems and coins less what is committed, animated or not.
    void UpdateHeaderDrawMoney(bool isAnimation);
    // Null until the header is placed.
    Zavel::Scenes::Common::Header::Header* GetHeader() const;

private:
    engine::Task initHeaderDrawMoney(LoadChecker& checker);

    bool isSoundLoaded = false;
    const PuzzleCostMoneyChecker* costs = nullptr;
    engine::Ref<Zavel::Scenes::Common::Header::Header> header;
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup
