/*
 * Connects a scene-card draw to the shared result screen. Initialize has the base choose a panel
 * by card count, fills it and only then shows it and marks the screen initialised. The base's
 * OnEnable relies on that mark to start the animation, which here is the card opening followed by
 * two advices.
 */
#include "Scenes/Gacha/Result/UISceneGachaResult.h"

#include <utility>
#include <vector>

#include "Common/Network/Http/Protocol/GachaLotteryResponse.h"
#include "Scenes/Gacha/Result/UISceneGachaResultPanel.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::Result {

void UISceneGachaResult::Initialize(
    const Zavel::Common::Network::Http::Protocol::GachaLotteryResponse& res,
    const Data::GachaInfo& gachaInfo, Zavel::Common::Utility::LoadChecker* loadChecker,
    std::function<void(const Data::GachaPaymentData&)> pressPlayButtonHandler,
    std::function<void(const std::string&)> pressMoveGachaButtonHandler) {
    // A missing list counts as 0, which selects the multi panel just as two or more cards do.
    const std::size_t cardCount = res.sceneCardList ? res.sceneCardList->size() : 0;
    // The downcast is valid because choosePanel returns one of the two panels passed in.
    auto& panel = static_cast<UISceneGachaResultPanel&>(
        choosePanel(*singleResultPanel, *multiResultPanel, cardCount));
    panel.Initialize(res, gachaInfo, loadChecker, std::move(pressPlayButtonHandler),
                     std::move(pressMoveGachaButtonHandler));
    panel.Owner().SetActive(true);
    markInitialized();
}

engine::Task UISceneGachaResult::playResultAnimation() {
    using Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId;
    // The order of the arguments is the order in which the advices appear.
    co_await openCardsAndAdvise(TutorialAdviceId::tutorial_007, TutorialAdviceId::tutorial_031);
}

void UISceneGachaResult::OnCloned(const engine::CloneMap& map) {
    UIGachaResult::OnCloned(map);
    singleResultPanel = map.Remap(singleResultPanel);
    multiResultPanel = map.Remap(multiResultPanel);
}

}  // namespace Zavel::Scenes::Gacha::Result
