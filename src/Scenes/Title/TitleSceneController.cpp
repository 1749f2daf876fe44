#include "Scenes/Title/TitleSceneController.h"

#include <string>

#include "Common/Data/GlobalDataManager.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/TitleInfoRequest.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "engine/device/application.h"

namespace Zavel::Scenes::Title {

namespace {
using namespace Zavel::Common::Network::Http;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;
}  // namespace

void TitleSceneController::OnStart() {
    const std::string version(engine::Application::Version());
    if (appVersionText) {
        appVersionText->SetText("Ver" + version);
    }
    openingPlayer = Owner().GetComponent<OpeningPlayer>();
    titleInfoRequestStatus = TitleInfoRequestStatus::None;
    engine::Ref<TitleSceneController> self(this);
    auto request = [self] {
        if (self) {
            self->RequestTitleInfo();
        }
    };
    if (animationController) {
        animationController->PlayStartAnimation(request);
    } else {
        request();
    }
}

void TitleSceneController::waitForTap() {
    if (animationController) {
        animationController->PlayTapToStartAnimation();
    }
    if (openingPlayer) {
        openingPlayer->TrySetPlayable(true);
    }
}

void TitleSceneController::RequestTitleInfo() {
    Protocol::TitleInfoRequest request(SavePrefs::Get<std::string>(SaveKey::DeviceId), "android",
                                       std::string(engine::Application::Version()));
    RequestOption option;
    engine::Ref<TitleSceneController> self(this);
    option.ErrorCallback = [self] {
        SystemDialog::CreateOkDialog(TitleInfoErrorText, [self] {
            if (!self) {
                return;
            }
            if (self->titleInfoRequestStatus == TitleInfoRequestStatus::None) {
                self->waitForTap();
            }
            self->titleInfoRequestStatus = TitleInfoRequestStatus::Error;
        });
    };
    HttpManager::SendRequest<Protocol::TitleInfoRequest, Protocol::TitleInfoResponse>(
        request,
        [self](const Protocol::TitleInfoResponse& response) {
            if (self) {
                self->ResponsedTitleInfoProcess(response);
            }
        },
        std::move(option));
}

void TitleSceneController::ResponsedTitleInfoProcess(const Protocol::TitleInfoResponse& response) {
    if (response.maintenanceInfo) {
        SystemDialog::CreateOkDialog(response.maintenanceInfo->dialogText.c_str(), nullptr);
        return;
    }
    if (response.msgMast) {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(*response.msgMast);
    }
    auto& global = Zavel::Common::Data::GlobalDataManager::Instance();
    if (response.commonItemDefinition) {
        global.SetGetDisplayItemDatas(*response.commonItemDefinition);
    }
    if (response.clientVersionData) {
        global.SetLatestAssetBundleVersionData(response.clientVersionData->latestAssetBundleVersion,
                                               response.clientVersionData->latestAssetBundleHash);
    }
    waitForTap();
    titleInfoRequestStatus = TitleInfoRequestStatus::Success;
}

}  // namespace Zavel::Scenes::Title
