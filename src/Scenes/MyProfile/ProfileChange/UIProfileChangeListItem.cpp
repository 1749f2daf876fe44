/*
 * Handles what the list's cells have in common: reporting a tap with the entry's id, and showing
 * the new and set marks. A subclass's UpdateContent ends in showMarks, which stores the id and
 * reveals the cell.
 */
#include "Scenes/MyProfile/ProfileChange/UIProfileChangeListItem.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

void UIProfileChangeListItem::SetSelectCallback(std::function<void(const std::string&)> callback) {
    if (!selectButton) {
        return;
    }
    engine::Ref<UIProfileChangeListItem> self(this);
    selectButton->SetOnClickAction([self, callback = std::move(callback)] {
        if (self && callback) {
            // entryId is read at the time of the tap, so the callback may be set before the
            // content is filled, as the popup does.
            callback(self->entryId);
        }
    });
}

void UIProfileChangeListItem::SetIconSetAcitve(bool isShow) {
    if (imageIconSet) {
        imageIconSet->SetActive(isShow);
    }
}

void UIProfileChangeListItem::UpdateContentOnEmpty() {
    Owner().SetActive(false);
}

void UIProfileChangeListItem::showMarks(std::string id, bool isNew, bool isSet) {
    entryId = std::move(id);
    if (imageIconNew) {
        imageIconNew->SetActive(isNew);
    }
    SetIconSetAcitve(isSet);
    // Undoes the hidden state that a copy inherits from its template, or that UpdateContentOnEmpty
    // left.
    Owner().SetActive(true);
}

void UIProfileChangeListItem::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    selectButton = map.Remap(selectButton);
    imageIconNew = map.Remap(imageIconNew);
    imageIconSet = map.Remap(imageIconSet);
}

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
