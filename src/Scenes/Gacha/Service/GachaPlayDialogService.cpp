/*
 * Turns a press of a play button into at most one dialog, chosen by whether the payment data says
 * the player has enough. With enough, a yes/no dialog names the gacha, the play count and the
 * price, and its handler passes the payment data on to the caller's purchase handler. Otherwise
 * the item type picks the shortfall dialog. No state is kept between calls.
 */
#include "Scenes/Gacha/Service/GachaPlayDialogService.h"

#include <string>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Gacha/Data/GachaPaymentData.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Gacha::Service {

namespace {

using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Master::MasterManager;
using Zavel::Common::Network::Http::Protocol::Data::GachaPaymentType;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;

}  // namespace

void GachaPlayDialogService::CreateConfirmDialogWithCheckMoney(
    const Data::GachaPaymentData& paymentData,
    std::function<void(const Data::GachaPaymentData&)> purchaseGachaHandler) {
    if (paymentData.IsEnoughMoney()) {
        const std::optional<std::string> price = paymentData.GetPaymentItemQtyString();
        if (!price) {
            return;  // an item no draw is paid with: its button is disabled already
        }
        const MasterManager& master = MasterManager::Instance();
        // The fixed-rare note belongs to multi draws of a gacha that has such a group; any other
        // draw passes an empty note, so the format still receives its fourth argument.
        const std::string note = paymentData.GachaData().hasFixedRareGroup &&
                                         paymentData.Method().paymentType == GachaPaymentType::multi
                                     ? master.GetMessageMasterText("G_gacha_main_dlg_fix_rare4_msg")
                                     : std::string();
        const std::string body =
            engine::Format(master.GetMessageMasterText("G_gacha_main_dlg_confirm_play_gacha"),
                           master.GetMessageMasterText(paymentData.GachaData().name),
                           paymentData.PlayCount(), *price, note);
        // The lambda holds its own payment data and handler, since the answer can come after this
        // call has returned and the caller's reference may be gone.
        SystemDialog::CreateYesNoDialog(
            body.c_str(),
            [paymentData, handler = std::move(purchaseGachaHandler)] { handler(paymentData); }, {});
        return;
    }
    // Short of tickets there is only a message, while coins and gems offer a shop; other item
    // types end without a dialog.
    switch (paymentData.Method().itemType) {
        case ItemType::gacha_ticket:
            SystemDialog::CreateOkDialogFromMessageMasterId("G_gacha_main_err_dlg_ticket_short",
                                                            {});
            break;
        case ItemType::coin:
            SystemDialog::CreateYesNoDialogFromMessageMasterId(
                "G_puzzleSetup_check_005",
                [] { Common::Header::HeaderShops::Current().OpenCoinTradeShopDialog(); }, {});
            break;
        case ItemType::gem:
            SystemDialog::CreateYesNoDialogFromMessageMasterId(
                "G_puzzleSetup_check_006",
                [] { Common::Header::HeaderShops::Current().OpenFuboGemShop(); }, {});
            break;
        default:
            break;
    }
}

}  // namespace Zavel::Scenes::Gacha::Service
