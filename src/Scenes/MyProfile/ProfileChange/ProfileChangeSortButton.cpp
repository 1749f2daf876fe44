/*
 * Ties a sort button to one sort key and shows whether that key is selected. Init sets the label
 * and the click action; the owner of the list calls SetSelectedImage, as a click only reports the
 * key and does not mark the button.
 */
#include "Scenes/MyProfile/ProfileChange/ProfileChangeSortButton.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

void ProfileChangeSortButton::Init(SortType type, const char* labelMessageId,
                                   std::function<void(SortType)> callback) {
    Type = type;
    if (buttonNameText) {
        buttonNameText->SetTextFromMessageMasterId(labelMessageId);
    }
    if (sortButton) {
        // The key is captured by value, so a later change to the public Type does not alter what a
        // click reports.
        sortButton->SetOnClickAction([type, callback = std::move(callback)] {
            if (callback) {
                callback(type);
            }
        });
    }
}

void ProfileChangeSortButton::SetSelectedImage(bool isSelect) {
    if (isSelectImage) {
        isSelectImage->SetActive(isSelect);
    }
}

void ProfileChangeSortButton::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    sortButton = map.Remap(sortButton);
    isSelectImage = map.Remap(isSelectImage);
    buttonNameText = map.Remap(buttonNameText);
}

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
