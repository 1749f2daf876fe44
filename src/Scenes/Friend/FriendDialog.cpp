#include "Scenes/Friend/FriendDialog.h"

#include <string>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/FriendNetworkMsgManager.h"

namespace Zavel::Scenes::Friend {

using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Network::FriendNetworkMsgManager;

void FriendDialog::CreateApplyFriendDialog(const FriendData& friendData,
                                           std::function<void(const FriendData&)> okButtonHandler,
                                           std::function<void()> cancelButtonHandler,
                                           std::function<void()> successHandler) {
    SystemDialog::CreateYesNoDialog(
        friendData.nicknameText.c_str(),
        [friendData, okButtonHandler = std::move(okButtonHandler),
         successHandler = std::move(successHandler)] {
            if (okButtonHandler) {
                okButtonHandler(friendData);
            }
            FriendNetworkMsgManager::Instance()->SendApplyRequest(
                friendData.userNo, [successHandler](const auto& response) {
                    // Code 0 is the one success; the others are refusals the server explains.
                    if (successHandler && static_cast<int>(response.responseCode) == 0) {
                        successHandler();
                    }
                });
        },
        std::move(cancelButtonHandler));
}

}  // namespace Zavel::Scenes::Friend
