/*
 * Builds the page of one notice and takes it down again. Open clones the downloaded template and
 * hands the clone to init, which sets the title and turns the blocks from
 * InformationUtility::ConvertContentsText into clones of a text or an image pattern under
 * contentsRoot. Pictures come in later, through download callbacks that hold a Ref to their own
 * image. The caller's callback stays with the popup until close, which runs it after requesting
 * the destruction; when Open fails, it runs there instead.
 */
#include "Scenes/Information/InformationDetailsPopup.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/Data/InformationData.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "Scenes/Information/InformationUtility.h"
#include "Scenes/Information/UIContentsText.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Information {

InformationDetailsPopup* InformationDetailsPopup::Open(
    const Zavel::Common::Network::Http::Protocol::Data::InformationData& data,
    std::function<void()> closeCallback) {
    using Zavel::Scenes::Common::Dialog::AssetBundleItem;
    // Stays null when the instantiation throws, so that a throw and a template without this
    // component share the failure branch below.
    engine::SceneObject* made = nullptr;
    try {
        made = Zavel::Scenes::Common::Dialog::InstantiateDownloadedTemplate(
            AssetBundleItem::
                Scenes__Information__InformationDetails__UITemplates__InformationDetailsPopup);
    } catch (const std::runtime_error& error) {
        engine::Log::Error(error.what());
    }
    auto* popup = made ? made->GetComponent<InformationDetailsPopup>() : nullptr;
    if (!popup) {
        if (made) {
            engine::Log::Error("the notice popup's template holds no popup");
            engine::SceneObject::Destroy(made);
        }
        // The home's arrival waits on this action: it must not wait for a popup that never came.
        if (closeCallback) {
            closeCallback();
        }
        return nullptr;
    }
    popup->init(data, std::move(closeCallback));
    return popup;
}

void InformationDetailsPopup::init(
    const Zavel::Common::Network::Http::Protocol::Data::InformationData& data,
    std::function<void()> onClose) {
    titleText->SetText(data.title);
    // The patterns are hidden and serve as sources for cloning; each clone is switched on by
    // itself in the loop.
    contentsText->Owner().SetActive(false);
    contentsImage->Owner().SetActive(false);
    // Every block is placed before any picture is asked for, so late pictures keep their place.
    for (const InformationContentsData& block :
         InformationUtility::ConvertContentsText(data.content)) {
        if (block.type == ContentsType::Text) {
            engine::SceneObject* made =
                engine::SceneObject::Instantiate(contentsText->Owner(), contentsRoot.Get(), false);
            made->SetActive(true);
            made->GetComponent<UIContentsText>()->SetText(block.data, block.alignment);
            continue;
        }
        engine::SceneObject* made =
            engine::SceneObject::Instantiate(contentsImage->Owner(), contentsRoot.Get(), false);
        made->SetActive(true);
        engine::Ref<engine::Image> image = made->GetComponent<engine::Image>();
        // Not drawn until the download answers. A null sprite skips SetNativeSize, so the image
        // then keeps the pattern's size.
        image->SetEnabled(false);
        Zavel::Common::Network::Http::HttpManager::DownloadSprite(
            InformationUtility::GetImagePath(data.informationId, block.data),
            [image](std::shared_ptr<const engine::Sprite> sprite) {
                // The popup can be closed while the download runs; the Ref then tests false and
                // the late picture is dropped.
                if (!image) {
                    return;
                }
                image->SetSprite(sprite);
                if (sprite) {
                    image->SetNativeSize();
                }
                image->SetEnabled(true);
            });
    }
    closeCallback = std::move(onClose);
    engine::Ref<InformationDetailsPopup> self(this);
    closeButton->SetOnClickAction([self] {
        if (self) {
            self->close();
        }
    });
    wrapper = &Zavel::Scenes::Common::Popup::ContentsWrapPopup::Create(Owner(), true)->Owner();
}

void InformationDetailsPopup::close() {
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_back);
    // Taken out of the member first, since the member goes away with the popup while the callback
    // still has to run.
    auto onClose = std::move(closeCallback);
    engine::SceneObject::Destroy(wrapper ? wrapper.Get() : &Owner());
    if (onClose) {
        onClose();
    }
}

// Points the template fields at the clone's own parts instead of the template's. closeCallback and
// wrapper need no remapping because init sets them on the clone.
void InformationDetailsPopup::OnCloned(const engine::CloneMap& map) {
    titleText = map.Remap(titleText);
    contentsRoot = map.Remap(contentsRoot);
    contentsText = map.Remap(contentsText);
    contentsImage = map.Remap(contentsImage);
    closeButton = map.Remap(closeButton);
}

}  // namespace Zavel::Scenes::Information
