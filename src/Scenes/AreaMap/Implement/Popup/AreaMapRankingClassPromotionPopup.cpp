/*
 * Builds the promotion popup from a downloaded template and reports its closing through one
 * callback. Open checks the template's parts before initialize relies on them, and initialize
 * clones a row per promotion, wires the OK button and wraps the popup. An empty list still opens a
 * popup, without rows, that waits for OK.
 */
#include "Scenes/AreaMap/Implement/Popup/AreaMapRankingClassPromotionPopup.h"

#include <stdexcept>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/AreaMap/Implement/Popup/AreaMapRankingClassPromotionContent.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::AreaMap {

void AreaMapRankingClassPromotionPopup::Open(const std::vector<Promotion>& dataList,
                                             std::function<void()> onClose) {
    using Common::Dialog::AssetBundleItem;
    // Stays null when the template throws, so a failed creation and an incomplete template share
    // the failure path below.
    engine::SceneObject* instance = nullptr;
    try {
        instance = Common::Dialog::InstantiateDownloadedTemplate(
            AssetBundleItem::Scenes__AreaMap__AreaMapRankingPopup__UITemplates__RankingClass);
    } catch (const std::runtime_error& error) {
        engine::Log::Error(error.what());
    }
    auto* popup = instance ? instance->GetComponent<AreaMapRankingClassPromotionPopup>() : nullptr;
    if (!popup || !popup->contentArea || !popup->contentClone || !popup->buttonOK) {
        // An instance that lacks a part is destroyed so that it does not stay in the scene;
        // without an instance there is nothing to remove.
        if (instance) {
            engine::Log::Error("the promotion popup's template holds no rows or OK button");
            engine::SceneObject::Destroy(instance);
        }
        // The arrival waits on this action: it must not stay behind a popup that never came.
        if (onClose) {
            onClose();
        }
        return;
    }
    popup->initialize(dataList, std::move(onClose));
}

void AreaMapRankingClassPromotionPopup::initialize(const std::vector<Promotion>& dataList,
                                                   std::function<void()> onClose) {
    // The template row is switched off before it is copied, so it does not show as a row itself
    // and its copies stay hidden until Initialized has filled them. Three promotions give three
    // visible rows.
    contentClone->Owner().SetActive(false);
    for (const Promotion& data : dataList) {
        engine::SceneObject* copy =
            engine::SceneObject::Instantiate(contentClone->Owner(), contentArea.Get(), false);
        if (auto* row = copy->GetComponent<AreaMapRankingClassPromotionContent>()) {
            row->Initialized(data);
        }
    }
    closeAction = std::move(onClose);
    engine::Ref<AreaMapRankingClassPromotionPopup> self(this);
    // `wrapper` is set after this action is installed, but the action reads it through `self` at
    // the click, so it finds the value set below.
    buttonOK->SetOnClickAction([self] {
        if (!self) {
            return;
        }
        // The action is moved into a local because `closeAction` belongs to the popup being
        // destroyed on the next line. Calling it afterwards also lets it open something else with
        // this popup already dismissed.
        auto onClosed = std::move(self->closeAction);
        engine::SceneObject::Destroy(self->wrapper ? self->wrapper.Get() : &self->Owner());
        if (onClosed) {
            onClosed();
        }
    });
    wrapper = &Zavel::Scenes::Common::Popup::ContentsWrapPopup::Create(Owner(), true)->Owner();
}

// Covers the references set in the template. `wrapper` and `closeAction` are filled by initialize,
// which runs on the finished instance, so they need no remapping.
void AreaMapRankingClassPromotionPopup::OnCloned(const engine::CloneMap& map) {
    contentArea = map.Remap(contentArea);
    contentClone = map.Remap(contentClone);
    buttonOK = map.Remap(buttonOK);
}

}  // namespace Zavel::Scenes::AreaMap
