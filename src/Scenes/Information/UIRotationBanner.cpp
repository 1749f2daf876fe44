/*
 * Sets up one banner page: it requests the notice's picture, keeps the image hidden until that
 * arrives, and makes the button open the notice's details. The button doesn't depend on the
 * download, so a tap works before the picture is there.
 */
#include "Scenes/Information/UIRotationBanner.h"

#include <memory>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/Data/InformationData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Information/InformationDetailsPopup.h"
#include "Scenes/Information/InformationUtility.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Information {

void UIRotationBanner::Init(
    const Zavel::Common::Network::Http::Protocol::Data::InformationData& data) {
    engine::Ref<engine::Image> image = Owner().GetComponent<engine::Image>();
    if (image) {
        image->SetEnabled(false);
    }
    // A banner whose picture fails still shows its plate and still opens its notice.
    Zavel::Common::Network::Http::HttpManager::DownloadSprite(
        InformationUtility::GetImagePath(data.informationId, data.bannerImgId),
        [image](std::shared_ptr<const engine::Sprite> sprite) {
            // The page may be destroyed before the download answers, hence the test.
            if (image) {
                image->SetSprite(std::move(sprite));
                image->SetEnabled(true);
            }
        });
    if (auto* button = Owner().GetComponent<Zavel::Common::UIComponents::UIButton>()) {
        // Captures a copy of the notice, since the caller's reference need not outlive Init.
        button->SetOnClickAction([data] { InformationDetailsPopup::Open(data, nullptr); });
    }
}

}  // namespace Zavel::Scenes::Information
