/*
 * Fetches the licence text from the server and opens the contract page with it. Create sends the
 * request, the response callback loads the page, and Initialize puts the text on it. The same back
 * action serves the failed request, the page load and the page's own back step.
 */
#include "Scenes/Setting/Contract/ContractController.h"

#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/LicenseInfoRequest.h"
#include "Common/Network/Http/Protocol/LicenseInfoResponse.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Setting/SettingPage.h"

namespace Zavel::Scenes::Setting::Contract {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

void ContractController::Create(Zavel::Common::Utility::LoadChecker* checker,
                                engine::SceneObject* parent, OnViewCreated onCreate,
                                std::function<void()> onBack) {
    Zavel::Common::Network::Http::RequestOption option;
    // Copied, not moved, because the response callback captures `onBack` as well.
    option.ErrorCallback = onBack;
    // The response arrives after this function may have returned, so the parent is held by a Ref
    // instead of the raw pointer.
    engine::Ref<engine::SceneObject> place(parent);
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::LicenseInfoRequest,
                                                           Protocol::LicenseInfoResponse>(
        {},
        [checker, place, onCreate, onBack](const Protocol::LicenseInfoResponse& response) {
            // A response without an agreement still opens the page, with empty text.
            const std::string content =
                response.licenseAgreement ? response.licenseAgreement->content : "";
            LoadPage<ContractController>(
                Common::Dialog::AssetBundleItem::Scenes__Setting__UITemplates__Contract, checker,
                place.Get(),
                [content, onBack](ContractController& page) { page.Initialize(content, onBack); },
                onCreate, onBack);
        },
        std::move(option));
}

void ContractController::Initialize(const std::string& content, std::function<void()> onBack) {
    onBackAction = std::move(onBack);
    contractText->SetText(content);
}

void ContractController::OnBackToPrevious() {
    // Calling an empty std::function throws, so a page without a back action does nothing here.
    if (onBackAction) {
        onBackAction();
    }
}

void ContractController::OnCloned(const engine::CloneMap& map) {
    contractText = map.Remap(contractText);
}

}  // namespace Zavel::Scenes::Setting::Contract
