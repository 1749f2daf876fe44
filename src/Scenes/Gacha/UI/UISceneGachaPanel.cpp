/*
 * Fills the scene gacha panel in two steps. ShowGacha runs when the selection changes and prepares
 * what depends on the gacha alone, including the cached multiByTickets. UpdateGachaPlayButtons
 * then runs repeatedly and combines that cache with the current ticket balance to pick each
 * button's payment.
 */
#include "Scenes/Gacha/UI/UISceneGachaPanel.h"

#include <cstdint>

#include "Scenes/Gacha/Data/GachaInfo.h"
#include "Scenes/Gacha/Data/ScenePlayMethods.h"
#include "Scenes/Gacha/UI/GachaPlayButton.h"
#include "Scenes/Gacha/UI/GachaTicketCountPanel.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::UI {

void UISceneGachaPanel::ShowGacha(const GachaRecord* gacha) {
    multiByTickets = gacha ? Data::MultiByTickets(*gacha) : std::nullopt;
    const bool multi = gacha && gacha->paymentMulti;
    // With no gacha, multi is false and the right side is not evaluated, so the null pointer is
    // never read.
    fixedRareCardPopup->SetActive(multi && gacha->isShowFixedRareBalloon);
    if (gacha) {
        ticketCountPanel->SetupAsPlayCountToGetTicket(*gacha);
    } else {
        ticketCountPanel->Owner().SetActive(false);
    }
}

void UISceneGachaPanel::UpdateGachaPlayButtons(const GachaRecord* gacha,
                                               const Data::GachaInfo& gachaInfo,
                                               const PlayHandler& handler) {
    // A gacha without a ticket payment counts as holding 0 tickets when the methods are chosen.
    const std::int32_t tickets =
        gacha && gacha->paymentTicket ? gachaInfo.GetOwnItemQuantity(*gacha->paymentTicket) : 0;
    for (const auto& [button, method] :
         {std::pair{playButtonSingle.Get(),
                    gacha ? Data::SceneSingleMethod(*gacha, tickets) : nullptr},
          std::pair{playButtonMulti.Get(),
                    gacha ? Data::SceneMultiMethod(*gacha, multiByTickets, tickets) : nullptr}}) {
        // A method exists only when gacha is set, so dereferencing gacha here is valid; a null
        // method hides its button.
        if (method) {
            button->Setup(*gacha, *method, gachaInfo.GetOwnItemQuantity(*method), handler);
        } else {
            button->Hide();
        }
    }
}

void UISceneGachaPanel::OnCloned(const engine::CloneMap& map) {
    UIGachaPanelBase::OnCloned(map);
    ticketCountPanel = map.Remap(ticketCountPanel);
    fixedRareCardPopup = map.Remap(fixedRareCardPopup);
}

}  // namespace Zavel::Scenes::Gacha::UI
