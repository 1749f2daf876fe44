/*
 * Builds the popup that leads into the Gacha scene. Create instantiates the downloaded template
 * and prepares two callbacks, one for a gacha type and one for a gacha id; initialize then copies
 * the banner template for each listed id and wires the buttons to them. A choice sends the list
 * request first and destroys the popup right after, so the answer arrives at closures that hold
 * their own copies of the choice and the way back, and nothing of the popup.
 */
#include "Scenes/Gacha/UI/GachaSelectionPopup.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/GachaListRequest.h"
#include "Common/Network/Http/Protocol/GachaListResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Tutorial/TutorialManager.h"
#include "Scenes/Gacha/GachaSceneDataPack.h"
#include "Scenes/SceneManager.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Gacha::UI {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Network::Http::HttpManager;

// Asks for the list and opens the Gacha scene with the pack `makePack` builds from it.
void loadGachaScene(
    std::function<std::shared_ptr<GachaSceneDataPack>(Protocol::GachaListResponse)> makePack) {
    HttpManager::SendRequest<Protocol::GachaListRequest, Protocol::GachaListResponse>(
        {}, [makePack = std::move(makePack)](const Protocol::GachaListResponse& response) {
            // The pack builder takes the list by value, so it gets its own copy of `response` and
            // is free to move it on into the pack.
            SceneManager::Instance()->LoadScene(SceneBuildIndex::Gacha, makePack(response));
        });
}

}  // namespace

GachaSelectionPopup* GachaSelectionPopup::Create(const std::vector<std::string>& bannerGachaIdList,
                                                 std::function<void()> sceneReturnAction,
                                                 bool isShowCloseButton) {
    engine::SceneObject* instance = nullptr;
    // A runtime_error from loading the template is logged and becomes null; other exceptions pass
    // through to the caller.
    try {
        instance = Scenes::Common::Dialog::InstantiateDownloadedTemplate(
            Scenes::Common::Dialog::AssetBundleItem::
                Scenes__Gacha__UITemplates__GachaSelectionDialog);
    } catch (const std::runtime_error& error) {
        engine::Log::Error(error.what());
        return nullptr;
    }
    auto* popup = instance->GetComponent<GachaSelectionPopup>();
    if (!popup) {
        // The tap that asked for it does nothing: the player stays where they were.
        engine::Log::Error("the gacha selection template holds no popup");
        // The instance already exists at this point, so it is destroyed here; otherwise it would
        // stay behind with no button wired to close it.
        engine::SceneObject::Destroy(instance);
        return nullptr;
    }
    auto byType = [sceneReturnAction](GachaType type) {
        loadGachaScene([sceneReturnAction, type](Protocol::GachaListResponse response) {
            return std::make_shared<GachaSceneDataPack>(std::move(response), sceneReturnAction,
                                                        type);
        });
    };
    // Same steps as `byType`, but the pack gets an id in place of a type. The id is copied into
    // the inner closure since the caller's string need not live until the list arrives.
    auto byGacha = [sceneReturnAction](const std::string& gachaId) {
        loadGachaScene([sceneReturnAction, gachaId](Protocol::GachaListResponse response) {
            return std::make_shared<GachaSceneDataPack>(std::move(response), sceneReturnAction,
                                                        gachaId);
        });
    };
    popup->initialize(bannerGachaIdList, isShowCloseButton, byType, byGacha);
    return popup;
}

void GachaSelectionPopup::initialize(const std::vector<std::string>& bannerGachaIdList,
                                     bool isShowCloseButton,
                                     std::function<void(GachaType)> selectGachaTypeHandler,
                                     std::function<void(const std::string&)> selectGachaHandler) {
    headerText->SetTextFromMessageMasterId("G_gacha_selection_dlg_title");
    engine::SceneObject& bannerTemplate = templateBannerButton->Owner();
    bannerTemplate.SetActive(false);
    engine::SceneObject& self = Owner();
    // The banners stand side by side from the template's place, one banner width apart.
    const float width = engine::RectTransform::Of(bannerTemplate).SizeDelta().x;
    for (std::size_t i = 0; i < bannerGachaIdList.size(); ++i) {
        const std::string& gachaId = bannerGachaIdList[i];
        engine::SceneObject* copy =
            engine::SceneObject::Instantiate(bannerTemplate, bannerTemplate.Parent(), false);
        copy->SetName(gachaId);
        copy->SetActive(true);
        auto& rect = engine::RectTransform::Of(*copy);
        // The row is centred on the template's place. Three banners of width 200 get the offsets
        // -200, 0 and 200, and two get -100 and 100: the division is done in float, so an even
        // count yields half widths. An empty list never gets here, so size() - 1 cannot wrap
        // round.
        rect.SetAnchoredPosition(
            rect.AnchoredPosition() +
            engine::Vec2{
                (static_cast<float>(i) - static_cast<float>(bannerGachaIdList.size() - 1) / 2) *
                    width,
                0});
        // `bannerTemplate` is the object that carries `templateBannerButton`, so its copy has a
        // UIButton; the label is optional and is checked.
        auto* button = copy->GetComponent<Zavel::Common::UIComponents::UIButton>();
        if (auto* label =
                copy->GetComponentInChildren<Zavel::Common::UIComponents::UIText::UIText>()) {
            label->SetText(gachaId);
        }
        // The id is captured by copy because the list may be gone by the time of a press, while
        // `self` refers to the popup's scene object itself and not to a local of this method.
        button->SetOnClickAction([handler = selectGachaHandler, gachaId, &self] {
            handler(gachaId);
            engine::SceneObject::Destroy(&self);
        });
    }
    charaGachaButton->SetOnClickAction([handler = selectGachaTypeHandler, &self] {
        handler(GachaType::character);
        engine::SceneObject::Destroy(&self);
    });
    sceneGachaButton->SetOnClickAction([handler = selectGachaTypeHandler, &self] {
        handler(GachaType::scene);
        engine::SceneObject::Destroy(&self);
    });
    // With the close button hidden, the choices above are the only ways out wired here.
    closeButton->Owner().SetActive(isShowCloseButton);
    closeButton->SetOnClickAction([&self] { engine::SceneObject::Destroy(&self); });
    Scenes::Common::Tutorial::TutorialManager::TryCreateTutorialAdvicePopup(
        Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId::tutorial_006, {}, {});
}

void GachaSelectionPopup::OnCloned(const engine::CloneMap& map) {
    headerText = map.Remap(headerText);
    templateBannerButton = map.Remap(templateBannerButton);
    charaGachaButton = map.Remap(charaGachaButton);
    sceneGachaButton = map.Remap(sceneGachaButton);
    closeButton = map.Remap(closeButton);
}

}  // namespace Zavel::Scenes::Gacha::UI
