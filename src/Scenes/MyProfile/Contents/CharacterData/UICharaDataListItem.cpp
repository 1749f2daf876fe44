/*
 * Fills one block from its own copy of the category's data, which the view-more button later hands
 * to the details popup.
 */
#include "Scenes/MyProfile/Contents/CharacterData/UICharaDataListItem.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/MyProfile/Contents/CharacterData/UICharaRecord.h"
#include "Scenes/MyProfile/Popup/CharacterDataDetails/UICharaDataDetailsPopup.h"
#include "engine/core/clone_map.h"

namespace Zavel::Scenes::MyProfile::Contents::CharacterData {

void UICharaDataListItem::Init(const EachCharaData& data,
                               Zavel::Common::Utility::LoadChecker* checker) {
    eachCharaData = data;
    titleText->SetTextFromMessageMasterId(eachCharaData.titleMsgId);
    const auto* entries = eachCharaData.charaRecordList ? &*eachCharaData.charaRecordList : nullptr;
    // Runs over the views, not the entries: with three views and two entries the third gets null
    // and shows the no-data mascot, while a fourth entry is left to the popup.
    for (std::size_t i = 0; i < uiCharaRecords.size(); ++i) {
        const bool hasEntry = entries && i < entries->size();
        uiCharaRecords[i]->Init(eachCharaData.recordFormatMsgId,
                                hasEntry ? &(*entries)[i] : nullptr, checker);
    }
    // The click and the popup's callback may run after the block is gone, so both test self before
    // using it.
    engine::Ref<UICharaDataListItem> self(this);
    viewMoreButton->SetOnClickAction([self] {
        if (!self || self->opening) {
            return;
        }
        self->opening = true;
        Popup::CharacterDataDetails::UICharaDataDetailsPopup::Open(self->eachCharaData, [self] {
            if (self) {
                self->opening = false;
            }
        });
    });
}

void UICharaDataListItem::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    titleText = map.Remap(titleText);
    viewMoreButton = map.Remap(viewMoreButton);
    // Remapped in place, which keeps view i matched to entry i.
    for (engine::Ref<UICharaRecord>& record : uiCharaRecords) {
        record = map.Remap(record);
    }
}

}  // namespace Zavel::Scenes::MyProfile::Contents::CharacterData
