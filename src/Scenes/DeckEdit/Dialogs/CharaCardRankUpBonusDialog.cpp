/*
 * Opens the dialog that lists rank bonuses, filling it by copying hidden originals. `Create`
 * instantiates the template, during which `OnCloned` points the references at the new objects, and
 * then `initWith` sets the titles and makes one text per common bonus and one row per rank.
 * Closing goes through the dialog manager.
 */
#include "Scenes/DeckEdit/Dialogs/CharaCardRankUpBonusDialog.h"

#include <cstddef>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/CharaCard/CharaCardUtility.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/DeckEdit/Dialogs/UICharaCardEachRankUpBonus.h"
#include "engine/core/clone_map.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit {

namespace Ids = Scenes::Common::CharaCard::CharaCardRankBonusTextIds;

CharaCardRankUpBonusDialog* CharaCardRankUpBonusDialog::Create(int currentRank) {
    engine::SceneObject* root = Scenes::Common::InstantiateTemplate(
        Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(
            Scenes::Common::Dialog::AssetBundleItem::
                Scenes__DeckEdit__Dialogs__CharaCardRankUpBonusDialog__UITemplates__CharaCardRankUpBonusDialog));
    auto* dialog = root ? root->GetComponent<CharaCardRankUpBonusDialog>() : nullptr;
    // A root without the component is destroyed as well, so a failed call leaves no stray object
    // in the scene.
    if (!dialog) {
        engine::Log::Error("rank-up bonus: the dialog's template is missing");
        if (root) {
            engine::SceneObject::Destroy(root);
        }
        return nullptr;
    }
    dialog->initWith(currentRank);
    return dialog;
}

// Runs once per dialog, from `Create`: it adds copies without removing earlier ones, so a second
// call would double the lists.
void CharaCardRankUpBonusDialog::initWith(int currentRank) {
    dialogTitleText->SetTextFromMessageMasterId("G_characard_rankup_bonus_title_main");
    commonBonusTitleText->SetTextFromMessageMasterId("G_characard_rankup_bonus_title_common");
    eachRankBonusTitleText->SetTextFromMessageMasterId("G_characard_rankup_bonus_title_eachrank");
    // The click action may outlive the dialog, so it holds a reference it can test before use.
    engine::Ref<CharaCardRankUpBonusDialog> self = this;
    closeButton->SetOnClickAction([self] {
        if (self) {
            self->Destroy();
        }
    });
    engine::SceneObject& commonOriginal = commonBonusText->Owner();
    commonOriginal.SetActive(false);
    // Copies go under the original's parent, so the column there lines them up. Each is switched
    // on because its original is hidden.
    for (const char* id : Ids::Common) {
        engine::SceneObject* copy =
            engine::SceneObject::Instantiate(commonOriginal, commonOriginal.Parent());
        copy->GetComponent<Zavel::Common::UIComponents::UIText::UIText>()
            ->SetTextFromMessageMasterId(id);
        copy->SetActive(true);
    }
    engine::SceneObject& rowOriginal = eachRankBonus->Owner();
    rowOriginal.SetActive(false);
    // The index is the rank itself, and entries 0 and 1 are skipped. With six entries and a
    // current rank of 3, rows 2 and 3 are marked as reached, while 4 and 5 show their bonus.
    for (std::size_t rank = 2; rank < Ids::EachRank.size(); ++rank) {
        engine::SceneObject* copy =
            engine::SceneObject::Instantiate(rowOriginal, rowOriginal.Parent());
        copy->SetActive(true);
        const int shown = static_cast<int>(rank);
        copy->GetComponent<UICharaCardEachRankUpBonus>()->InitWith(shown, Ids::EachRank[rank],
                                                                   shown <= currentRank);
    }
}

void CharaCardRankUpBonusDialog::Destroy() {
    Zavel::Common::Dialog::Implement::DialogManager::DialogManager::Instance().OnDialogDestroy(
        this);
}

// Without the remap a clone would keep pointing at the template's objects, and `initWith` would
// change those. A new template reference needs its line here too.
void CharaCardRankUpBonusDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    dialogTitleText = map.Remap(dialogTitleText);
    commonBonusTitleText = map.Remap(commonBonusTitleText);
    commonBonusText = map.Remap(commonBonusText);
    eachRankBonusTitleText = map.Remap(eachRankBonusTitleText);
    eachRankBonus = map.Remap(eachRankBonus);
    closeButton = map.Remap(closeButton);
}

}  // namespace Zavel::Scenes::DeckEdit
