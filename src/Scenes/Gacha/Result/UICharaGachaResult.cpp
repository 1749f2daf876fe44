/*
 * Fills the chara-card result screen and plays its sequence. Initialize picks and fills a panel,
 * gathers the unlocked profile icons into a popup and marks the screen initialised last, because
 * the base class starts playResultAnimation on enabling only after that mark. The popup reference
 * links the two halves: it is set during Initialize and its Show is called after the cards and the
 * advice.
 */
#include "Scenes/Gacha/Result/UICharaGachaResult.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Common/Network/Http/Protocol/GachaLotteryResponse.h"
#include "Scenes/Gacha/Result/GetProfileIconPopup.h"
#include "Scenes/Gacha/Result/ResultTouchBlock.h"
#include "Scenes/Gacha/Result/UICharaGachaResultPanel.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::Result {

void UICharaGachaResult::Initialize(
    const Zavel::Common::Network::Http::Protocol::GachaLotteryResponse& res,
    const Data::GachaInfo& gachaInfo, Zavel::Common::Utility::LoadChecker* loadChecker,
    std::function<void(const Data::GachaPaymentData&)> pressPlayButtonHandler) {
    const auto& cards = res.charaCardList.value_or(
        std::vector<Zavel::Common::Network::Http::Protocol::Data::GachaCharaCardData>{});
    // The cast holds because both panels handed to choosePanel are of this type. A missing card
    // list counts as zero cards and so takes the multi panel.
    auto& panel = static_cast<UICharaGachaResultPanel&>(
        choosePanel(*singleResultPanel, *multiResultPanel, cards.size()));
    panel.Initialize(res, gachaInfo, loadChecker, std::move(pressPlayButtonHandler));
    // choosePanel has hidden both panels, so the chosen one appears only once it is filled.
    panel.Owner().SetActive(true);
    // Two cards may unlock the same icon: each is listed once, where it first came.
    std::vector<std::string> icons;
    for (const auto& card : cards) {
        // The flag and the item are both required, as the item is dereferenced. Cards unlocking
        // icons A, B, A give the list A, B.
        if (card.isGotProfileIcon && card.gotProfileIcon &&
            std::find(icons.begin(), icons.end(), card.gotProfileIcon->itemId) == icons.end()) {
            icons.push_back(card.gotProfileIcon->itemId);
        }
    }
    // Without icons no popup is created, and playResultAnimation ends after the advice.
    if (!icons.empty()) {
        getProfileIconPopup = GetProfileIconPopup::Create(icons);
    }
    markInitialized();
}

GetProfileIconPopup* UICharaGachaResult::ProfileIconPopup() const {
    return getProfileIconPopup.Get();
}

engine::Task UICharaGachaResult::playResultAnimation() {
    using Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId;
    co_await openCardsAndAdvise(TutorialAdviceId::tutorial_032, TutorialAdviceId::tutorial_033);
    if (!getProfileIconPopup) {
        co_return;
    }
    // A local of the coroutine, so it lasts through the delay and ends just after Show.
    const ResultTouchBlock block;
    co_await engine::WaitSeconds{profileIconPopupOpenDelayTime};
    // Tested again because the popup may have been destroyed during the wait.
    if (getProfileIconPopup) {
        getProfileIconPopup->Show();
    }
}

void UICharaGachaResult::OnCloned(const engine::CloneMap& map) {
    // The base remaps the header and the active panel, which leaves the two panels declared here.
    UIGachaResult::OnCloned(map);
    singleResultPanel = map.Remap(singleResultPanel);
    multiResultPanel = map.Remap(multiResultPanel);
}

}  // namespace Zavel::Scenes::Gacha::Result
