/*
 * Forwards an advice request to the static TutorialManager, adapting the caller's argument-free
 * finish callback to the one-pointer callback given to the manager.
 */
#include "Scenes/Game/Parts/TutorialAdvicePart.h"

#include <utility>

#include "Scenes/Common/Tutorial/TutorialManager.h"

namespace Zavel::Scenes::Game {

void TutorialAdvicePart::TryCreateTutorialAdvicePopup(TutorialAdviceId id,
                                                      std::function<void()> onFinish,
                                                      std::function<void()> onConnectionError) {
    Scenes::Common::Tutorial::TutorialManager::TryCreateTutorialAdvicePopup(
        id,
        [onFinish = std::move(onFinish)](const auto*) {
            // Calling an empty std::function throws, so a caller may leave onFinish empty;
            // onConnectionError is handed on without such a test.
            if (onFinish) {
                onFinish();
            }
        },
        std::move(onConnectionError));
}

}  // namespace Zavel::Scenes::Game
