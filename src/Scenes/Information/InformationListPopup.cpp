/*
 * Asks the server for the notices and shows them in a popup cloned once the answer is in. The
 * answer's callback starts initTask, which fills the banner strip, wires the close button, wraps
 * the popup and waits for the row list to set itself up; banner rotation and IsReady follow that
 * wait. BannerList works on a copy, so the row list still receives the whole answer.
 */
#include "Scenes/Information/InformationListPopup.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/InformationListRequest.h"
#include "Common/Network/Http/Protocol/InformationListResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "Scenes/Information/UIInformationList.h"
#include "Scenes/Information/UIRotationBannerList.h"

namespace Zavel::Scenes::Information {

namespace {

namespace InfoProtocol = Zavel::Common::Network::Http::Protocol;
using InfoProtocol::Data::InformationData;

}  // namespace

void InformationListPopup::Open() {
    Zavel::Common::Network::Http::HttpManager::SendRequest<InfoProtocol::InformationListRequest,
                                                           InfoProtocol::InformationListResponse>(
        {}, [](const InfoProtocol::InformationListResponse& response) {
            using Zavel::Scenes::Common::Dialog::AssetBundleItem;
            engine::SceneObject* made =
                Zavel::Scenes::Common::Dialog::InstantiateDownloadedTemplate(
                    AssetBundleItem::
                        Scenes__Information__InformationList__UITemplates__InformationListPopup);
            auto* popup = made->GetComponent<InformationListPopup>();
            if (!popup) {
                engine::SceneObject::Destroy(made);
                return;
            }
            // An answer without its list is a list without notices.
            popup->StartTask(
                popup->initTask(response.informationList.value_or(std::vector<InformationData>{})));
        });
}

std::vector<InformationData> InformationListPopup::BannerList(
    const std::vector<InformationData>& list) {
    std::vector<InformationData> banners;
    std::copy_if(list.begin(), list.end(), std::back_inserter(banners),
                 [](const InformationData& data) {
                     // Both conditions must hold: an order of 0 or below, or an empty image id,
                     // leaves the notice to the row list alone.
                     return data.bannerOrderNum > 0 && !data.bannerImgId.empty();
                 });
    // Stable, so that notices of equal order keep the server's sequence: A(2), B(1), C(2) becomes
    // B, A, C.
    std::stable_sort(banners.begin(), banners.end(),
                     [](const InformationData& a, const InformationData& b) {
                         return a.bannerOrderNum < b.bannerOrderNum;
                     });
    return banners;
}

// The list comes by value because this is a coroutine: the parameter lives in its frame, whereas a
// reference could outlast the caller's temporary.
engine::Task InformationListPopup::initTask(std::vector<InformationData> list) {
    titleText->SetTextFromMessageMasterId("G_information_title_001");
    // Has to come before the list is moved into informationList->Init below, as it reads the same
    // vector.
    rotationBannerList->Init(BannerList(list));
    engine::Ref<InformationListPopup> self(this);
    closeButton->SetOnClickAction([self] {
        if (self) {
            self->close();
        }
    });
    wrapper = &Zavel::Scenes::Common::Popup::ContentsWrapPopup::Create(Owner(), true)->Owner();
    // The close button and the wrapper are set before this wait, so a tap during it already finds
    // both in place.
    co_await informationList->Init(std::move(list));
    rotationBannerList->StartBannerRotationTimer();
    ready = true;
}

void InformationListPopup::close() {
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_back);
    // Before initTask has set a wrapper, the popup's own object is the one to destroy.
    engine::SceneObject::Destroy(wrapper ? wrapper.Get() : &Owner());
}

void InformationListPopup::OnCloned(const engine::CloneMap& map) {
    titleText = map.Remap(titleText);
    rotationBannerList = map.Remap(rotationBannerList);
    informationList = map.Remap(informationList);
    closeButton = map.Remap(closeButton);
}

}  // namespace Zavel::Scenes::Information
