/*
 * Shows one category's records in a popup of ranked rows. Open loads the template and hands a copy
 * of the data to setUp, which runs on the new popup: it hides the popup, fills it, waits for the
 * loads and only then shows it. addRows and createHeaderAndFooter both use loadChecker, so setUp
 * has to create it before calling them.
 */
#include "Scenes/MyProfile/Popup/CharacterDataDetails/UICharaDataDetailsPopup.h"

#include <algorithm>
#include <utility>

#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/MyProfile/Popup/CharacterDataDetails/UICharaRecord.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::MyProfile::Popup::CharacterDataDetails {

void UICharaDataDetailsPopup::Open(const EachCharaData& eachCharaData,
                                   std::function<void()> settled) {
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    Scenes::Common::ChromeLoads::Current().Template(
        Scenes::Common::Dialog::AssetPath(
            Scenes::Common::Dialog::AssetBundleItem::
                Scenes__MyProfile__ProfileCharacterDataDetails__UITemplates__ProfileCharacterDataDetails),
        checker.get(),
        [checker, eachCharaData,
         settled = std::move(settled)](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* made = Scenes::Common::InstantiateTemplate(asset);
            auto* popup = made ? made->GetComponent<UICharaDataDetailsPopup>() : nullptr;
            // Covers both a template that made no object and an object without the popup
            // component. The stray object is removed, and settled still runs so that the caller is
            // not left waiting.
            if (!popup) {
                if (made) {
                    engine::SceneObject::Destroy(made);
                }
                if (settled) {
                    settled();
                }
                return;
            }
            popup->StartTask(popup->setUp(eachCharaData, settled));
        });
}

// Both parameters are taken by value, so they live in the task itself and outlast its suspension
// at the wait.
engine::Task UICharaDataDetailsPopup::setUp(EachCharaData eachCharaData,
                                            std::function<void()> settled) {
    loadChecker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    // Held by the task: the popup may go before its loads end.
    const std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker = loadChecker;
    // Hidden and not interactable while loading, so half-filled rows are neither seen nor pressed.
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    titleText->SetTextFromMessageMasterId(eachCharaData.titleMsgId);
    addRows(eachCharaData);
    createHeaderAndFooter();
    for (const engine::Ref<engine::Image>& image : bgColorImageList) {
        if (image) {
            image->SetColor(Scenes::Common::ColorConstants::BackgroundBlue);
        }
    }
    // Has to follow the calls that put loads on the checker, or the popup would show before they
    // end.
    co_await checker->AllLoadWait();
    canvasGroup->SetAlpha(1);
    canvasGroup->SetInteractable(true);
    if (settled) {
        settled();
    }
}

void UICharaDataDetailsPopup::addRows(const EachCharaData& eachCharaData) {
    // This row is only the pattern for the copies, so it stays hidden and each copy is switched
    // on.
    otherCharaRecord->Owner().SetActive(false);
    static const std::vector<EachCharaData::CharaRecord> none;
    const auto& entries = eachCharaData.charaRecordList ? *eachCharaData.charaRecordList : none;
    // Three entries give ten rows, the last seven with a null entry; twelve entries give twelve
    // rows.
    const int count = std::max(static_cast<int>(entries.size()), MinCharaRecord);
    for (int index = 0; index < count; ++index) {
        const EachCharaData::CharaRecord* entry =
            index < static_cast<int>(entries.size()) ? &entries[index] : nullptr;
        UICharaRecord* row = topCharaRecord.Get();
        // The first place uses the template's own top row; later ones are copies.
        if (index > 0) {
            engine::SceneObject* copy = engine::SceneObject::Instantiate(
                otherCharaRecord->Owner(), otherCharaRecord->Owner().Parent(), false);
            copy->SetActive(true);
            row = copy->GetComponent<UICharaRecord>();
        }
        row->Init(index, eachCharaData.recordFormatMsgId, entry, loadChecker.get());
        rows.emplace_back(row);
    }
}

void UICharaDataDetailsPopup::createHeaderAndFooter() {
    // The back callback may run after the popup has gone, so it tests this reference before
    // destroying the owner.
    engine::Ref<UICharaDataDetailsPopup> self(this);
    Scenes::Common::Header::Header::Create(loadChecker.get(), Owner());
    Scenes::Common::Footer::Footer::CreateUnder(
        loadChecker.get(), Owner(),
        [self] {
            if (self) {
                engine::SceneObject::Destroy(&self->Owner());
            }
        },
        nullptr);
}

// Points the template fields at the clone's own parts; otherwise setUp would fill the template's.
// The rows and loadChecker need no remapping, as setUp fills them after cloning.
void UICharaDataDetailsPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    titleText = map.Remap(titleText);
    topCharaRecord = map.Remap(topCharaRecord);
    otherCharaRecord = map.Remap(otherCharaRecord);
    for (engine::Ref<engine::Image>& image : bgColorImageList) {
        image = map.Remap(image);
    }
    canvasGroup = map.Remap(canvasGroup);
}

}  // namespace Zavel::Scenes::MyProfile::Popup::CharacterDataDetails
