/*
 * Fills a row with a caption looked up by message id and a value given as finished text, and
 * points both text references at the copy's own objects after cloning.
 */
#include "Scenes/MyProfile/Contents/PlayData/UIPlayDataListItem.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"

namespace Zavel::Scenes::MyProfile::Contents::PlayData {

void UIPlayDataListItem::SetData(const std::string& messageId, const std::string& contentText) {
    titleText->SetTextFromMessageMasterId(messageId);
    contentsText->SetText(contentText);
}

void UIPlayDataListItem::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    titleText = map.Remap(titleText);
    contentsText = map.Remap(contentsText);
}

}  // namespace Zavel::Scenes::MyProfile::Contents::PlayData
