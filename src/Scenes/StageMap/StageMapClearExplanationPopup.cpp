/*
 * Filters the character explanations down to one stage, wires the button that offers them and
 * lists them in a popup. EntriesOf feeds SetUpButton, whose tap calls Open, which fills the new
 * popup through initialize. Each row is a clone of a template row, and that row is hidden once the
 * copies are made.
 */
#include "Scenes/StageMap/StageMapClearExplanationPopup.h"

#include <utility>

#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/StageMap/StageMapClearExplanationPopupListData.h"
#include "Scenes/StageMap/StageMapPopupOpening.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageMap {

std::vector<StageMapClearExplanationPopup::ExplanationMaster>
StageMapClearExplanationPopup::EntriesOf(const std::vector<ExplanationMaster>* list,
                                         const std::string& stageMapId,
                                         const std::string& stageId) {
    std::vector<ExplanationMaster> entries;
    // A null list becomes an empty one, so the loop simply does not run and the result is empty.
    for (const ExplanationMaster& entry : list ? *list : std::vector<ExplanationMaster>{}) {
        if (entry.stagemapId == stageMapId && entry.stageId == stageId) {
            entries.push_back(entry);
        }
    }
    return entries;
}

void StageMapClearExplanationPopup::SetUpButton(Zavel::Common::UIComponents::UIButton* button,
                                                std::vector<ExplanationMaster> entries) {
    if (!button) {
        return;
    }
    // Read before the entries are moved into the handler below; afterwards they could no longer
    // tell whether there is anything to show.
    button->Owner().SetActive(!entries.empty());
    // The handler owns the entries and Open only reads them, so the same button can open the popup
    // again and again.
    button->SetOnClickAction([entries = std::move(entries)] {
        Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
            Zavel::Common::Sounds::SoundCueName::zvl_se_menu_stagemap_chara_introduction_tap);
        Open(entries);
    });
}

StageMapClearExplanationPopup* StageMapClearExplanationPopup::Open(
    const std::vector<ExplanationMaster>& entries) {
    // No close callback is passed, since Open offers its caller none.
    auto* popup = InstantiatePopupOrClose<StageMapClearExplanationPopup>(
        Zavel::Common::Resource::AssetBundle::AssetBundleItem::
            Scenes__StageMap__StageClearExplanationPopup__UITemplates__StageClearExplanationPopup,
        "clear explanation popup", nullptr);
    if (popup) {
        popup->initialize(entries);
    }
    return popup;
}

void StageMapClearExplanationPopup::initialize(const std::vector<ExplanationMaster>& entries) {
    // Set up before the early return below, so a popup that lacks its list parts can still be
    // closed.
    if (closeButton) {
        engine::Ref<StageMapClearExplanationPopup> self(this);
        closeButton->SetOnClickAction([self] {
            if (self) {
                engine::SceneObject::Destroy(&self->Owner());
            }
        });
    }
    if (!listDataCloneBase || !scrollAreaRoot) {
        return;
    }
    // Three entries give three visible rows beside the one hidden template row; no entries leave
    // the list empty.
    for (const ExplanationMaster& entry : entries) {
        engine::SceneObject* made = engine::SceneObject::Instantiate(listDataCloneBase->Owner(),
                                                                     scrollAreaRoot.Get(), false);
        auto* row = made->GetComponent<StageMapClearExplanationPopupListData>();
        row->Initialize(entry);
        rows.emplace_back(row);
    }
    // Hidden last, so that the copies are taken from a row that is still active.
    listDataCloneBase->Owner().SetActive(false);
}

void StageMapClearExplanationPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    closeButton = map.Remap(closeButton);
    listDataCloneBase = map.Remap(listDataCloneBase);
    scrollAreaRoot = map.Remap(scrollAreaRoot);
}

}  // namespace Zavel::Scenes::StageMap
