/*
 * Builds the terms-of-use question as a ButtonReplaceDialog with three picture buttons: read the
 * terms, refuse, agree. Reading opens a TitleDialog on top, and refusing goes straight to the
 * caller's callback. Agreeing first sends the version to the server, and onAgreed runs only when
 * the answer arrives.
 */
#include "Scenes/Title/Dialog/LicenseAgreeConfirmDialog.h"

#include <string>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/LicenseAgreeRequest.h"
#include "Common/Network/Http/Protocol/LicenseAgreeResponse.h"
#include "Common/Resource/ResourceItem.h"
#include "Common/Resource/ResourceLoader.h"
#include "Scenes/SceneManager.h"
#include "Scenes/Title/Dialog/TitleDialog.h"

namespace Zavel::Scenes::Title::Dialog {

namespace {
using namespace Zavel::Common::Network::Http;
using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Common::Dialog::SystemDialog;

std::string message(const char* id) {
    return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
}
}  // namespace

ButtonReplaceDialog* LicenseAgreeConfirmDialog::Create(bool hasAgreedLicenseVersion,
                                                       const Protocol::LicenseAgreementData& data,
                                                       std::function<void()> onAgreed,
                                                       std::function<void()> onNoAgree) {
    ButtonReplaceDialog::CreateOption option;
    // Keeps the question up while the terms are being read and while the consent request is under
    // way.
    option.IsAutoDialogClose = false;
    option.MainCenterButtonSprite = CreateShowLicenseButtonSprite();
    // The handlers run long after Create has returned, so they copy the content and version out of
    // `data` instead of keeping a reference to it.
    option.OnMainCenterButton = [content = data.content] {
        TitleDialog::Create(message(TermsTitleId), content);
    };
    option.BottomLeftButtonSprite = CreateNoAgreeButtonSprite();
    option.OnBottomLeftButton = [onNoAgree = std::move(onNoAgree)] {
        if (onNoAgree) {
            onNoAgree();
        }
    };
    option.BottomRightButtonSprite = CreateAgreeButtonSprite();
    // The lambda is not mutable, so its captured onAgreed is const and each press passes on a
    // copy. A second press therefore still has a callback to hand over.
    option.OnBottomRightButton = [version = data.version, onAgreed = std::move(onAgreed)] {
        RequestLicenseAgree(version, onAgreed);
    };
    // Named strings keep the c_str() pointers valid until CreateDialog returns.
    const std::string title = message(TitleId);
    const std::string body = message(hasAgreedLicenseVersion ? BodyAgreedBeforeId : BodyId);
    return ButtonReplaceDialog::CreateDialog(title.c_str(), body.c_str(), option);
}

void LicenseAgreeConfirmDialog::RequestLicenseAgree(std::int32_t version,
                                                    std::function<void()> onAgreed) {
    RequestOption option;
    // On failure onAgreed is not called. The title scene is loaded only once the player presses OK
    // on the message.
    option.ErrorCallback = [] {
        SystemDialog::CreateOkDialogFromMessageMasterId(
            RequestErrorId, [] { SceneManager::Instance()->LoadScene(SceneBuildIndex::Title); });
    };
    HttpManager::SendRequest<Protocol::LicenseAgreeRequest, Protocol::LicenseAgreeResponse>(
        Protocol::LicenseAgreeRequest(version),
        [onAgreed = std::move(onAgreed)](const Protocol::LicenseAgreeResponse&) {
            if (onAgreed) {
                onAgreed();
            }
        },
        std::move(option));
}

engine::SpritePtr LicenseAgreeConfirmDialog::CreateShowLicenseButtonSprite() {
    return Zavel::Common::Resource::ResourceLoader::Load<const engine::Sprite>(
        Zavel::Common::Resource::ResourceItem::Scenes__Title__Dialog__UITextures__BtnContract01);
}

engine::SpritePtr LicenseAgreeConfirmDialog::CreateNoAgreeButtonSprite() {
    return Zavel::Common::Resource::ResourceLoader::Load<const engine::Sprite>(
        Zavel::Common::Resource::ResourceItem::Scenes__Title__Dialog__UITextures__BtnNoAgree01);
}

engine::SpritePtr LicenseAgreeConfirmDialog::CreateAgreeButtonSprite() {
    return Zavel::Common::Resource::ResourceLoader::Load<const engine::Sprite>(
        Zavel::Common::Resource::ResourceItem::Scenes__Title__Dialog__UITextures__BtnAgree01);
}

}  // namespace Zavel::Scenes::Title::Dialog
