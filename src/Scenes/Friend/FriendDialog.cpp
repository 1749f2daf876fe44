/*
 * Shows one player in a confirmation popup and runs a friend action when OK is pressed. The static
 * entries all go through Open, which loads the template and calls setup on the new instance with
 * the mode, the player and the two handlers. For apply, withdraw and remove, ThenSend puts the
 * request behind the caller's OK handler, and OnAnswer turns the response into a result dialog
 * followed by the success handler. The popup destroys itself right after either button's handler,
 * so the code that runs on the answer works from its own captured copies and not from the dialog.
 */
#include "Scenes/Friend/FriendDialog.h"

#include <memory>
#include <utility>

#include "Common/Master/MasterManager.h"
#include "Common/Network/FriendNetworkMsgManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Friend/ProfileTitle.h"
#include "Scenes/Friend/ResultMsgDialog.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Friend {
namespace {

using Zavel::Common::Network::FriendNetworkMsgManager;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ProfileIconIdLoader;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// Loads the template and finishes the work in the callback. The mode, the player and both handlers
// are captured by value or moved in, because the callback may run after the caller's arguments are
// gone.
void Open(FriendDialogMode mode, const FriendDialog::FriendData& friendData,
          FriendDialog::OkHandler okButtonHandler,
          FriendDialog::CancelHandler cancelButtonHandler) {
    Zavel::Scenes::Common::ChromeLoads::Current().Template(
        AssetPath(AssetBundleItem::Scenes__Friend__UITemplates__FriendDialog), nullptr,
        [mode, friendData, ok = std::move(okButtonHandler),
         cancel =
             std::move(cancelButtonHandler)](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* object = Zavel::Scenes::Common::InstantiateTemplate(asset);
            auto* dialog = object ? object->GetComponent<FriendDialog>() : nullptr;
            // A template without a FriendDialog component is destroyed again, so no unwired popup
            // stays on screen. Neither handler is called in that case, and no request goes out.
            if (!dialog) {
                if (object) {
                    engine::SceneObject::Destroy(object);
                }
                return;
            }
            dialog->setup(mode, friendData, ok, cancel);
        });
}

// The OK of the three dialogs that send their own request: the caller's handler, then the
// request, whose answer ends in the result's dialog.
FriendDialog::OkHandler ThenSend(FriendDialog::OkHandler okButtonHandler,
                                 std::function<void(const FriendDialog::FriendData&)> send) {
    return [okButtonHandler = std::move(okButtonHandler),
            send = std::move(send)](const FriendDialog::FriendData& data) {
        // The caller's handler is optional and the request is not: with a null handler the send
        // still happens. The order lets the caller react to the OK before the request starts.
        if (okButtonHandler) {
            okButtonHandler(data);
        }
        send(data);
    };
}

// Builds the response callback shared by the three requests. Pick is the part that differs: it
// takes from TRes the value that the success handler expects, a FriendData for apply and a user
// number for the other two. The message id is held as a bare pointer until the answer comes, so it
// has to be a string literal or live as long.
template <class TRes, class Success, class Pick>
auto OnAnswer(const char* successTextMsgId, Success successHandler, Pick pick) {
    return [successTextMsgId, successHandler, pick](const TRes& response) {
        const int code = static_cast<int>(response.responseCode);
        // The result dialog opens for success and failure alike, while the success handler needs
        // code 0. With code 0 both happen; with code 5, say, the player sees the dialog and the
        // handler is not called.
        ResultMsgDialog::CreateDialogWithResponseCode(code, successTextMsgId, nullptr, nullptr);
        if (code == 0 && successHandler) {
            pick(response, successHandler);
        }
    };
}

}  // namespace

// The success handler travels through two lambdas, first into the OK handler and then into the
// response callback, so it outlives both this call and the dialog.
void FriendDialog::CreateApplyFriendDialog(const FriendData& friendData, OkHandler okButtonHandler,
                                           CancelHandler cancelButtonHandler,
                                           std::function<void(const FriendData&)> successHandler) {
    using Response = Zavel::Common::Network::Http::Protocol::FriendApplyResponse;
    Open(FriendDialogMode::Apply, friendData,
         ThenSend(std::move(okButtonHandler),
                  [successHandler = std::move(successHandler)](const FriendData& data) {
                      FriendNetworkMsgManager::Instance()->SendApplyRequest(
                          data.userNo,
                          OnAnswer<Response>("G_friendList_dialog_success_apply", successHandler,
                                             [](const Response& response, const auto& handler) {
                                                 // An answer without userData still counts as a
                                                 // success: the handler then gets a default
                                                 // FriendData, so it must not assume that the
                                                 // player's fields are filled.
                                                 handler(response.userData.value_or(FriendData{}));
                                             }));
                  }),
         std::move(cancelButtonHandler));
}

void FriendDialog::CreateCancelApplyDialog(const FriendData& friendData, OkHandler okButtonHandler,
                                           CancelHandler cancelButtonHandler,
                                           std::function<void(std::int32_t)> successHandler) {
    using Response = Zavel::Common::Network::Http::Protocol::FriendCancelRequestResponse;
    Open(FriendDialogMode::CancelApply, friendData,
         ThenSend(std::move(okButtonHandler),
                  [successHandler = std::move(successHandler)](const FriendData& data) {
                      FriendNetworkMsgManager::Instance()->SendCancelRequestRequest(
                          data.userNo,
                          OnAnswer<Response>("G_friendList_dialog_success_cancel_request",
                                             successHandler,
                                             [](const Response& response, const auto& handler) {
                                                 // The user number comes from the answer, not from
                                                 // the player the dialog showed.
                                                 handler(response.canceledUserNo);
                                             }));
                  }),
         std::move(cancelButtonHandler));
}

void FriendDialog::CreateRemoveFriendDialog(const FriendData& friendData, OkHandler okButtonHandler,
                                            CancelHandler cancelButtonHandler,
                                            std::function<void(std::int32_t)> successHandler) {
    using Response = Zavel::Common::Network::Http::Protocol::FriendRemoveResponse;
    Open(FriendDialogMode::RemoveFriend, friendData,
         ThenSend(std::move(okButtonHandler),
                  [successHandler = std::move(successHandler)](const FriendData& data) {
                      FriendNetworkMsgManager::Instance()->SendRemoveFriendRequest(
                          data.userNo,
                          OnAnswer<Response>("G_friendList_dialog_success_remove_friend",
                                             successHandler,
                                             [](const Response& response, const auto& handler) {
                                                 handler(response.removedUserNo);
                                             }));
                  }),
         std::move(cancelButtonHandler));
}

void FriendDialog::CreateDialog(FriendDialogMode mode, const FriendData& friendData,
                                OkHandler okButtonHandler, CancelHandler cancelButtonHandler) {
    // No ThenSend here, so OK runs nothing but the caller's handler. A caller that passes null
    // gets a popup that just closes.
    Open(mode, friendData, std::move(okButtonHandler), std::move(cancelButtonHandler));
}

// Fills the new instance once. Most template parts are tested before use, so a template may leave
// them out, but the handlers are set on both buttons without a test and those two must be there.
void FriendDialog::setup(FriendDialogMode mode, const FriendData& data, OkHandler okButtonHandler,
                         CancelHandler cancelButtonHandler) {
    // Kept in the component because the OK action reads it at the time of the click, after this
    // call's argument has gone.
    friendData = data;
    // The first entry with the mode wins. If none matches, pattern stays null: the header is
    // blanked, while the message and the OK sprite keep what the template holds.
    const Pattern* pattern = nullptr;
    for (const Pattern& entry : patternList) {
        if (entry.mode == mode) {
            pattern = &entry;
            break;
        }
    }
    if (headerText) {
        if (pattern == nullptr || pattern->headerMsgId.empty()) {
            headerText->SetText("");
        } else {
            headerText->SetTextFromMessageMasterId(pattern->headerMsgId);
        }
    }
    if (messageText && pattern != nullptr && !pattern->mainTextMsgId.empty()) {
        messageText->SetTextFromMessageMasterIdFormat(pattern->mainTextMsgId, data.nicknameText);
    }
    if (userNameText) {
        userNameText->SetText(data.nicknameText);
    }
    if (profileTitle) {
        profileTitle->SetProfileTitle(data.profileTitleId);
    }
    if (levelText) {
        levelText->SetTextFromMessageMasterIdFormat("G_friendList_listitem_level", data.level);
    }
    if (lastPlayTimeText) {
        // A player without a last play time gets an empty string, which clears the template's text
        // instead of leaving it in view.
        lastPlayTimeText->SetText(
            data.lastPlayDt
                ? Common::Utility::DateUtility::ToFormattedLastPlayTime(*data.lastPlayDt)
                : std::string());
    }
    // The null is the place of the load checker that the list rows pass. The popup has none, so
    // its pictures simply appear when they arrive.
    ProfileIconIdLoader::LoadIcon(data.profileIconId, nullptr,
                                  Common::SetSpriteOnArrival(profileIconImage));
    // No support card, no block: as the list rows show it.
    if (data.supportCharaCardId.empty()) {
        if (blockImage) {
            blockImage->SetEnabled(false);
        }
    } else {
        CharaCardIdLoader::LoadBlockBase(data.supportCharaCardId, nullptr,
                                         Common::SetSpriteOnArrival(blockImage));
    }
    if (okButton && pattern != nullptr && pattern->okButtonSprite) {
        // The sprite goes to the Image on the button's own object; a button without one keeps its
        // look.
        if (auto* image = okButton->Owner().GetComponent<engine::Image>()) {
            image->SetSprite(pattern->okButtonSprite);
        }
    }
    engine::Ref<FriendDialog> self(this);
    okButton->SetOnClickAction([self, okButtonHandler = std::move(okButtonHandler)] {
        if (!self) {
            return;
        }
        // The handler gets a local copy, so its argument stays valid even if the handler destroys
        // this dialog.
        const FriendData shown = self->friendData;
        if (okButtonHandler) {
            okButtonHandler(shown);
        }
        // Tested a second time because the handler may already have destroyed the dialog, and then
        // there is nothing left to close.
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
    cancelButton->SetOnClickAction([self, cancelButtonHandler = std::move(cancelButtonHandler)] {
        if (!self) {
            return;
        }
        // Cancel passes no player and sends nothing; a null handler just closes the popup.
        if (cancelButtonHandler) {
            cancelButtonHandler();
        }
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
}

// Points the instance's references at its own parts instead of the template's. A new Ref field
// needs a line here, or a clone would go on writing to the object it was copied from. patternList
// holds ids and sprites, so it needs no remapping.
void FriendDialog::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    headerText = map.Remap(headerText);
    messageText = map.Remap(messageText);
    userNameText = map.Remap(userNameText);
    profileTitle = map.Remap(profileTitle);
    levelText = map.Remap(levelText);
    lastPlayTimeText = map.Remap(lastPlayTimeText);
    profileIconImage = map.Remap(profileIconImage);
    blockImage = map.Remap(blockImage);
    okButton = map.Remap(okButton);
    cancelButton = map.Remap(cancelButton);
}

}  // namespace Zavel::Scenes::Friend
