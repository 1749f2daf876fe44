/*
 * Runs the shared part of a result panel: keep stores the draw's data, placeCards in the header
 * fills cardList with hidden views, PlayCardOpenAnimation reveals them, and OnUpdate refreshes the
 * buttons every frame through the subclass.
 */
#include "Scenes/Gacha/Result/GachaResultPanel.h"

#include <utility>

#include "Scenes/Gacha/Data/GachaInfo.h"
#include "Scenes/Gacha/Result/ResultTouchBlock.h"
#include "Scenes/Gacha/UI/GachaPlayButton.h"
#include "Scenes/Gacha/UI/GachaTicketCountPanel.h"

namespace Zavel::Scenes::Gacha::Result {

engine::Task GachaResultPanel::PlayCardOpenAnimation() {
    if (cardList.empty()) {
        co_return;
    }
    const ResultTouchBlock block;
    // A copy: the views stay the panel's, but the list may be rebuilt meanwhile.
    const std::vector<engine::Ref<engine::SceneObject>> cards = cardList;
    // The wait follows each card, the last too: ten cards at 0.1 seconds take about 1 second
    // before touches return. An empty entry still costs its wait.
    for (const auto& card : cards) {
        if (card) {
            card->SetActive(true);
        }
        co_await engine::WaitSeconds{cardOpenInterval};
    }
}

void GachaResultPanel::keep(const std::optional<GachaRecord>& data, const Data::GachaInfo& info,
                            PlayHandler handler) {
    gachaData = data;
    // Held by address, so info must outlive the panel's use of it.
    gachaInfo = &info;
    pressPlayButtonHandler = std::move(handler);
}

std::int32_t GachaResultPanel::own(const PaymentMethod& method) const {
    return gachaInfo ? gachaInfo->GetOwnItemQuantity(method) : 0;
}

void GachaResultPanel::setPlayButton(UI::GachaPlayButton& button, const PaymentMethod& method) {
    // gachaData is read unchecked: keep must have stored a record first.
    button.Setup(*gachaData, method, own(method), pressPlayButtonHandler);
}

void GachaResultPanel::OnUpdate() {
    updateGachaPlayButtons();
}

void GachaResultPanel::OnCloned(const engine::CloneMap& map) {
    ticketCountPanel = map.Remap(ticketCountPanel);
    playButtonSingle = map.Remap(playButtonSingle);
    playButtonMulti = map.Remap(playButtonMulti);
    for (auto& card : cardList) {
        card = map.Remap(card);
    }
}

}  // namespace Zavel::Scenes::Gacha::Result
