/*
 * Decides whether a scene gacha's single and multi draws are paid in tickets or by their own
 * methods. MultiByTickets prepares the ticket-priced multi, which the caller keeps and passes to
 * SceneMultiMethod. The selectors return pointers into their arguments, so the gacha and the
 * prepared method must outlive the result.
 */
#include "Scenes/Gacha/Data/ScenePlayMethods.h"

namespace Zavel::Scenes::Gacha::Data {

std::optional<ScenePaymentMethod> MultiByTickets(const SceneGachaRecord& gacha) {
    if (!gacha.paymentTicket || !gacha.paymentMulti) {
        return std::nullopt;
    }
    const ScenePaymentMethod& ticket = *gacha.paymentTicket;
    // Starting from a copy of the multi keeps its draw count; a ticket price of 2 with 10 draws
    // gives an itemQty of 20.
    ScenePaymentMethod multi = *gacha.paymentMulti;
    multi.paymentType = ticket.paymentType;
    multi.itemType = ticket.itemType;
    multi.itemId = ticket.itemId;
    multi.itemQty = ticket.itemQty * gacha.paymentMulti->lotteryCnt;
    return multi;
}

const ScenePaymentMethod* SceneSingleMethod(const SceneGachaRecord& gacha, std::int32_t tickets) {
    const auto& ticket = gacha.paymentTicket;
    // A ticket price of 0 would be a free draw the gacha never offered.
    if (ticket && ticket->itemQty > 0 && tickets >= ticket->itemQty) {
        return &*ticket;
    }
    return gacha.paymentSingle ? &*gacha.paymentSingle : nullptr;
}

const ScenePaymentMethod* SceneMultiMethod(const SceneGachaRecord& gacha,
                                           const std::optional<ScenePaymentMethod>& multiByTickets,
                                           std::int32_t tickets) {
    if (!gacha.paymentMulti) {
        return nullptr;
    }
    const auto& ticket = gacha.paymentTicket;
    // The product is taken in 64 bits so that it cannot overflow. At 2 tickets a draw and 10
    // draws, 20 tickets choose the ticket multi and 19 fall back to the multi's own price.
    if (multiByTickets && ticket && ticket->itemQty > 0 && !gacha.hasFixedRareGroup &&
        static_cast<std::int64_t>(tickets) >=
            static_cast<std::int64_t>(ticket->itemQty) *
                static_cast<std::int64_t>(gacha.paymentMulti->lotteryCnt)) {
        return &*multiByTickets;
    }
    return &*gacha.paymentMulti;
}

}  // namespace Zavel::Scenes::Gacha::Data
