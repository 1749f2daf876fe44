/*
 * Fills one line of text and picture in three ways, each a setup method that ends by showing the
 * panel. Two of them first check whether there is anything to tell and otherwise hide it, leaving
 * the old text and picture as they were. The picture is requested apart from the text, which is
 * set at once.
 */
#include "Scenes/Gacha/UI/GachaTicketCountPanel.h"

#include <utility>

#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "Common/Network/Http/Protocol/Data/GotItemData.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::UI {

using Zavel::Common::Network::Http::Protocol::Data::ItemType;

void GachaTicketCountPanel::requestTicketSprite(const std::string& ticketId) {
    // Not counted: the line shows at once and its picture follows.
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ItemIdLoader::LoadIcon(
        ItemType::gacha_ticket, ticketId, nullptr,
        Zavel::Scenes::Common::SetSpriteOnArrival(ticketImage));
}

// A count of 0 is shown too; this setup has no case that hides the panel.
void GachaTicketCountPanel::SetupAsOwnTicketCount(const std::string& ticketId,
                                                  std::int32_t ticketCount) {
    requestTicketSprite(ticketId);
    ticketCountText->SetTextFromMessageMasterIdFormat("G_gacha_main_own_gacha_ticket", ticketCount);
    Owner().SetActive(true);
}

void GachaTicketCountPanel::SetupAsPlayCountToGetTicket(
    const Zavel::Common::Network::Http::Protocol::Data::GachaData& gachaData) {
    // Only a negative count hides the line: with a ticket id, a count of 0 is still shown and -1
    // is not.
    if (gachaData.rewardTicketId.empty() || gachaData.countToGetTicket < 0) {
        Owner().SetActive(false);
        return;
    }
    requestTicketSprite(gachaData.rewardTicketId);
    ticketCountText->SetTextFromMessageMasterIdFormat("G_gacha_main_count_to_get_ticket",
                                                      gachaData.countToGetTicket);
    Owner().SetActive(true);
}

void GachaTicketCountPanel::SetupAsAcquiredTicketCount(
    const std::optional<Zavel::Common::Network::Http::Protocol::Data::GotItemData>& itemData,
    std::function<void()> pressMoveGachaButtonHandler) {
    // The empty case is tested first, so `gotQty` is read only from an item that exists; a
    // quantity of 0 hides the panel as well.
    if (!itemData || itemData->gotQty < 1) {
        Owner().SetActive(false);
        return;
    }
    requestTicketSprite(itemData->itemId);
    if (pressMoveGachaButtonHandler) {
        ticketCountText->SetTextFromMessageMasterIdFormat(
            "G_gacha_result_get_gacha_ticket_with_play_gacha", itemData->gotQty);
        // The text offers the move even when the panel has no button. Without a handler the button
        // is left as it was, its former action included.
        if (moveGachaButton) {
            moveGachaButton->SetOnClickAction(std::move(pressMoveGachaButtonHandler));
        }
    } else {
        ticketCountText->SetTextFromMessageMasterIdFormat("G_gacha_result_get_gacha_ticket",
                                                          itemData->gotQty);
    }
    Owner().SetActive(true);
}

void GachaTicketCountPanel::OnCloned(const engine::CloneMap& map) {
    ticketImage = map.Remap(ticketImage);
    ticketCountText = map.Remap(ticketCountText);
    moveGachaButton = map.Remap(moveGachaButton);
}

}  // namespace Zavel::Scenes::Gacha::UI
