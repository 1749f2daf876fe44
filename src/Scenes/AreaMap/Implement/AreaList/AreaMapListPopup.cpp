/*
 * Builds the list popup from a downloaded template and fills it with rows cloned from two base
 * rows that the template carries. Opening it checks the parts that filling relies on, adds the
 * header, then runs the fill once with the server's answer. The fill copies a base row per entry,
 * lets the copy's own component set itself up from that entry, and hides the bases at the end. The
 * popup lives until its close button destroys the object that owns it.
 */
#include "Scenes/AreaMap/Implement/AreaList/AreaMapListPopup.h"

#include <stdexcept>

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/AreaMap/Implement/AreaList/AreaMapListPopupPlayIcon.h"
#include "Scenes/AreaMap/Implement/AreaList/AreaMapListPopupStageMapIcon.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::AreaMap {

namespace {

// A copy of `base` under `parent`, shown, with its row component.
template <class Row>
Row* CopyRow(const engine::Ref<Row>& base, engine::SceneObject& parent) {
    // The copy is switched on whatever state the base is in. The result is null if the copy
    // carries no such component, so callers test it before use.
    engine::SceneObject* copy = engine::SceneObject::Instantiate(base->Owner(), &parent, false);
    copy->SetActive(true);
    return copy->GetComponent<Row>();
}

}  // namespace

AreaMapListPopup* AreaMapListPopup::Open(
    const Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse& responseData) {
    using Common::Dialog::AssetBundleItem;
    engine::SceneObject* instance = Common::Dialog::InstantiateDownloadedTemplate(
        AssetBundleItem::Scenes__AreaMap__AreaList__UITemplates__AreaListMenu);
    auto* popup = instance->GetComponent<AreaMapListPopup>();
    // These four parts are dereferenced without a further test in fill, so a template lacking one
    // is refused here. The close button, the header and the play icon title may be missing and are
    // tested where they are used.
    if (!popup || !popup->stageMapIconBase || !popup->playIconBase ||
        !popup->stageMapIconScrollListObject || !popup->playIconScrollListObject) {
        // The instance is already made at this point, so it is destroyed before the throw rather
        // than left behind with no owner to close it.
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the area list template holds no list with its rows");
    }
    if (popup->header) {
        Common::Header::Header::Create(nullptr, *popup->header);
    }
    popup->fill(responseData);
    return popup;
}

void AreaMapListPopup::fill(
    const Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse& responseData) {
    if (closeButton) {
        // The handler keeps a reference instead of a bare `this` and tests it at the tap; with an
        // empty reference the tap plays its sound and does nothing else.
        engine::Ref<AreaMapListPopup> self(this);
        closeButton->SetOnClickAction([self] {
            Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
                Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_back);
            if (self) {
                engine::SceneObject::Destroy(&self->Owner());
            }
        });
    }
    // A hard map listed on its own gets its own row, though the map shows no icon for it.
    if (responseData.stageMapIconList) {
        for (const auto& entry : *responseData.stageMapIconList) {
            if (auto* row = CopyRow(stageMapIconBase, *stageMapIconScrollListObject)) {
                row->Initialize(entry);
            }
        }
    }
    // Hidden outside the list check, so an answer without this list leaves an empty section and
    // not the template's sample row.
    stageMapIconBase->Owner().SetActive(false);
    // Tracks rows really made, not entries received: three entries that all have isShowList off
    // leave it false, and the section's title is hidden below.
    bool anyPlayRow = false;
    if (responseData.playIconList) {
        for (const auto& entry : *responseData.playIconList) {
            if (!entry.isShowList) {
                continue;
            }
            if (auto* row = CopyRow(playIconBase, *playIconScrollListObject)) {
                row->Initialize(entry);
                anyPlayRow = true;
            }
        }
    }
    playIconBase->Owner().SetActive(false);
    if (!anyPlayRow && playIconTitle) {
        playIconTitle->SetActive(false);
    }
}

// A copied popup must refer to its own children, so each reference is passed through the map. A
// reference field added to the class needs its line here too.
void AreaMapListPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    closeButton = map.Remap(closeButton);
    stageMapIconScrollButton = map.Remap(stageMapIconScrollButton);
    playIconScrollButton = map.Remap(playIconScrollButton);
    stageMapIconScrollListObject = map.Remap(stageMapIconScrollListObject);
    playIconScrollListObject = map.Remap(playIconScrollListObject);
    playIconTitle = map.Remap(playIconTitle);
    stageMapIconBase = map.Remap(stageMapIconBase);
    playIconBase = map.Remap(playIconBase);
    header = map.Remap(header);
}

}  // namespace Zavel::Scenes::AreaMap
