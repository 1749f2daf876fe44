/*
 * Runs the part of a result screen that does not depend on the kind of card. A derived class calls
 * choosePanel, fills the returned panel and marks itself initialised; enabling the object then
 * starts its playResultAnimation. That task normally goes through openCardsAndAdvise, which uses
 * the panel chosen earlier.
 */
#include "Scenes/Gacha/Result/UIGachaResult.h"

#include <array>
#include <memory>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Tutorial/TutorialManager.h"
#include "Scenes/Gacha/Result/GachaResultPanel.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::Result {

GachaResultPanel* UIGachaResult::ActivePanel() const {
    return activePanel.Get();
}

GachaResultPanel& UIGachaResult::choosePanel(GachaResultPanel& single, GachaResultPanel& multi,
                                             std::size_t cardCount) {
    headerText->SetTextFromMessageMasterId("G_gacha_result_header");
    single.Owner().SetActive(false);
    multi.Owner().SetActive(false);
    // Only a count of exactly 1 takes the single panel; 0 and 10 both take the multi one.
    activePanel = cardCount == 1 ? &single : &multi;
    return *activePanel;
}

engine::Task UIGachaResult::openCardsAndAdvise(
    Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId first,
    Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId second) {
    if (activePanel) {
        co_await activePanel->PlayCardOpenAnimation();
    }
    const std::array<Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId, 2> advices{
        first, second};
    // Each advice gets its own flag and is waited for before the next is requested, so the two do
    // not overlap.
    for (const auto advice : advices) {
        // Shared with the callbacks, which may come after the screen has gone.
        const auto done = std::make_shared<bool>(false);
        // Both callbacks raise the flag. If either left it down, the wait below would never end
        // for that outcome.
        Zavel::Scenes::Common::Tutorial::TutorialManager::TryCreateTutorialAdvicePopup(
            advice, [done](const auto*) { *done = true; }, [done] { *done = true; });
        auto answered = [done] { return *done; };
        co_await engine::WaitUntil{answered};
    }
}

void UIGachaResult::OnEnable() {
    // Enabling before Initialize starts nothing, as there would be no cards to open. Each enabling
    // after it starts the animation anew.
    if (isInitialized) {
        StartTask(playResultAnimation());
    }
}

void UIGachaResult::OnCloned(const engine::CloneMap& map) {
    headerText = map.Remap(headerText);
    activePanel = map.Remap(activePanel);
}

}  // namespace Zavel::Scenes::Gacha::Result
