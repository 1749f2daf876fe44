/*
 * Builds request options whose error callback opens an OK dialog and passes it the caller's way
 * out.
 */
#include "Scenes/Game/State/PlayRequestError.h"

#include <utility>

#include "Common/Dialog/SystemDialog.h"

namespace Zavel::Scenes::Game {

Zavel::Common::Network::Http::RequestOption PlayRequestOption(std::function<void()> leave) {
    Zavel::Common::Network::Http::RequestOption option;
    // The callback owns leave, so it can still run after this function has returned.
    option.ErrorCallback = [leave = std::move(leave)] {
        Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
            "G_common_dialog_msg_network_err_retryCancel", leave);
    };
    return option;
}

}  // namespace Zavel::Scenes::Game
