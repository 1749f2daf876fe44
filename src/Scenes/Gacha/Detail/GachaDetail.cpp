/*
 * Opens the gacha detail page and builds it from the server's element list. Create makes the page
 * from its template and starts setup as a task. Setup hides the page and its template blocks, then
 * copies the block matching each element's tag into the content column and lets the copy read its
 * own JSON. The blocks add their picture loads to the page's one checker, and the page is shown
 * once that checker has nothing left to wait for.
 */
#include "Scenes/Gacha/Detail/GachaDetail.h"

#include <utility>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Gacha/Detail/GachaContentTable.h"
#include "Scenes/Gacha/Detail/GachaRarityTable.h"
#include "Scenes/Gacha/Detail/HeaderElement.h"
#include "Scenes/Gacha/Detail/ImageElement.h"
#include "Scenes/Gacha/Detail/SpaceElement.h"
#include "Scenes/Gacha/Detail/TextElement.h"
#include "engine/assets/object_template_asset.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::Gacha::Detail {

namespace {

// The cover counts its holders; the page's hold ends however its set-up ends, also when the
// page is closed first.
struct LoadingCover {
    LoadingCover() : manager(Zavel::Common::Loading::LoadingManager::Instance()) {
        manager->ShowLoading();
    }
    ~LoadingCover() {
        // The manager may be gone by the time the page's task ends.
        if (manager) {
            manager->HideLoading();
        }
    }
    LoadingCover(const LoadingCover&) = delete;
    LoadingCover& operator=(const LoadingCover&) = delete;

    engine::Ref<Zavel::Common::Loading::LoadingManager> manager;
};

}  // namespace

GachaDetail* GachaDetail::Create(
    const Zavel::Common::Network::Http::Protocol::GachaDetailResponse& res) {
    engine::SceneObject* root = Zavel::Scenes::Common::InstantiateTemplate(
        Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(
            Zavel::Scenes::Common::Dialog::AssetBundleItem::
                Scenes__Gacha__UITemplates__GachaDetail));
    auto* popup = root ? root->GetComponent<GachaDetail>() : nullptr;
    if (!popup) {
        engine::Log::Error("GachaDetail: the page's template is missing");
        // A root without the page's component would otherwise stay in the scene with nothing to
        // close it.
        if (root) {
            engine::SceneObject::Destroy(root);
        }
        return nullptr;
    }
    // A response without a list gives an empty page, which can still be closed.
    popup->StartTask(popup->setup(res.elementList.value_or(std::vector<ElementData>{})));
    return popup;
}

// The list is taken by value because the task can outlive the response it came from; a reference
// would dangle after the first wait.
engine::Task GachaDetail::setup(std::vector<ElementData> elementList) {
    const LoadingCover cover;
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    // The keys are the server's tags, matched exactly. The three content tables are one class,
    // told apart here by the rows their templates hold.
    templateItems = {{"image", image.Get()},
                     {"text", text.Get()},
                     {"header", header.Get()},
                     {"space", space.Get()},
                     {"gachaRarityList", rarityTable.Get()},
                     {"sceneContentTable", sceneCardContentTable.Get()},
                     {"charaContentTable", charaCardContentTable.Get()},
                     {"itemContentTable", itemContentTable.Get()}};
    // Templates stay in the content column as sources for copies, so they are hidden to keep them
    // out of the page.
    for (const auto& [tag, element] : templateItems) {
        if (element) {
            element->Owner().SetActive(false);
        }
    }
    frameHeader->SetTextFromMessageMasterId("G_gacha_detail_header");
    // The button's action may outlive the page, so it holds a reference it can test instead of a
    // bare pointer.
    engine::Ref<GachaDetail> self(this);
    closeButton->SetOnClickAction([self] {
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
    if (auto* column = content->GetComponent<engine::VerticalLayoutGroup>()) {
        column->SetEnabled(true);
    }
    for (const ElementData& data : elementList) {
        const auto found = templateItems.find(data.tag);
        if (found == templateItems.end() || !found->second) {
            continue;
        }
        engine::SceneObject* copy =
            engine::SceneObject::Instantiate(found->second->Owner(), content.Get());
        // The template was switched off above, so its copy has to be switched on.
        copy->SetActive(true);
        copy->GetComponent<Element>()->ParseJsonAndSetupElement(data.body, data.attribute,
                                                                &loadChecker);
    }
    // Waits only after the whole loop, when every element has had its chance to register its
    // loads.
    co_await loadChecker.AllLoadWait();
    canvasGroup->SetAlpha(1);
    canvasGroup->SetInteractable(true);
}

// Points the copied page at its own parts. The tag map needs no remapping, because setup fills it
// from these references afterwards.
void GachaDetail::OnCloned(const engine::CloneMap& map) {
    content = map.Remap(content);
    canvasGroup = map.Remap(canvasGroup);
    image = map.Remap(image);
    text = map.Remap(text);
    header = map.Remap(header);
    space = map.Remap(space);
    rarityTable = map.Remap(rarityTable);
    sceneCardContentTable = map.Remap(sceneCardContentTable);
    charaCardContentTable = map.Remap(charaCardContentTable);
    itemContentTable = map.Remap(itemContentTable);
    frameHeader = map.Remap(frameHeader);
    closeButton = map.Remap(closeButton);
}

}  // namespace Zavel::Scenes::Gacha::Detail
