/*
 * Shows the player's paid and free gem balances and, for a gacha payable in tickets, the ticket
 * picture and count. The fixed labels and the gem icon are set once on creation, while the numbers
 * are refreshed by repeated calls to the update method. That method remembers the last values it
 * wrote and touches a text or requests a sprite only when one of them differs.
 */
#include "Scenes/Gacha/UI/OwnItemHeader.h"

#include "Common/Data/GlobalDataManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Gacha/Data/GachaInfo.h"
#include "Scenes/Gacha/SpriteCache/GachaSpriteManager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::UI {

using Zavel::Common::Network::Http::Protocol::Data::ItemType;

void OwnItemHeader::OnCreate() {
    paidText->SetTextFromMessageMasterId("G_gacha_main_header_paid_gem");
    freeText->SetTextFromMessageMasterId("G_gacha_main_header_free_gem");
    const auto& items = Zavel::Common::Data::GlobalDataManager::Instance().GetDisplayItemDatas();
    // The labels are already set at this point; without item data or a place for it only the icon
    // is left out.
    if (!items || !fuboGemIconPos) {
        return;
    }
    // The callback holds its own reference and tests it, so it does not reach through this
    // component if the icon arrives later.
    engine::Ref<engine::SceneObject> place = fuboGemIconPos;
    namespace Icon = Zavel::Scenes::Common::Icon;
    Icon::ItemIconFactory::CreateIcon(
        Icon::ItemIcon::IconType::S, items->fuboCurrency.gem.paid, nullptr,
        [place](engine::SceneObject* icon) {
            // The icon takes the size of its place's plate.
            Icon::FitIconToHolder(place ? place->GetComponent<engine::Image>() : nullptr, icon);
        });
}

void OwnItemHeader::UpdateDisplayedOwnItem(const GachaRecord* gachaData,
                                           const Data::GachaInfo& gachaInfo) {
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    const std::int64_t paid = user ? user->PaidFuboGem() : 0;
    const std::int64_t free = user ? user->FreeFuboGem() : 0;
    // The built flag forces the first write whatever the balance is. Afterwards a change from 500
    // to 200 paid gems rewrites the paid text alone.
    if (!built || paid != shownPaid) {
        paidGemText->SetTextFormat("{0}", paid);
        shownPaid = paid;
    }
    if (!built || free != shownFree) {
        freeGemText->SetTextFormat("{0}", free);
        shownFree = free;
    }
    built = true;
    const Zavel::Common::Network::Http::Protocol::Data::GachaPaymentMethodData* method = nullptr;
    if (gachaData) {
        const auto& single = gachaData->paymentSingle;
        // A single price in tickets wins over the separate ticket payment; with neither, the
        // ticket block is hidden.
        method = single && single->itemType == ItemType::gacha_ticket ? &*single
                 : gachaData->paymentTicket                           ? &*gachaData->paymentTicket
                                                                      : nullptr;
    }
    if (!method) {
        ticketBlock->SetActive(false);
        // Forgetting the id makes the next ticket gacha request its sprite again, even for the
        // same ticket.
        shownTicketId.clear();
        return;
    }
    const std::int64_t tickets = gachaInfo.GetOwnItemQuantity(*method);
    // The active check matters because a hidden block has to be shown again even when the count
    // equals the last one shown.
    if (ticketBlock->ActiveSelf() && method->itemId == shownTicketId && tickets == shownTickets) {
        return;
    }
    // Drawing with the same ticket, say from 5 down to 4, changes only the text; the sprite is
    // requested for a new id alone.
    if (method->itemId != shownTicketId) {
        shownTicketId = method->itemId;
        SpriteCache::GachaSpriteManager::Instance().RequestSprite(
            SpriteCache::TargetSprite::GachaTicket, method->itemId, nullptr,
            Zavel::Scenes::Common::SetSpriteOnArrival(ticketImage));
    }
    shownTickets = tickets;
    ticketText->SetTextFormat("{0}", tickets);
    ticketBlock->SetActive(true);
}

// A reference field added to the template needs a line here too, or the clone keeps the unmapped
// one.
void OwnItemHeader::OnCloned(const engine::CloneMap& map) {
    fuboGemIconPos = map.Remap(fuboGemIconPos);
    paidText = map.Remap(paidText);
    paidGemText = map.Remap(paidGemText);
    freeText = map.Remap(freeText);
    freeGemText = map.Remap(freeGemText);
    ticketText = map.Remap(ticketText);
    ticketImage = map.Remap(ticketImage);
    ticketBlock = map.Remap(ticketBlock);
}

}  // namespace Zavel::Scenes::Gacha::UI
