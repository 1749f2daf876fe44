/*
 * Builds one row per reward item by copying a base object, then fills in the text at once and the
 * icon when it is loaded.
 */
#include "Scenes/StageMap/StageMapRewardRows.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "Scenes/StageMap/StageMapMessageText.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageMap {

std::vector<engine::Ref<engine::SceneObject>> AddRewardRows(
    engine::SceneObject& cloneBase, engine::SceneObject& contentArea,
    const std::vector<Zavel::Common::Network::Http::Protocol::Data::ItemData>& items,
    std::string_view messageId) {
    using Zavel::Common::UIComponents::UIText::UIText;
    std::vector<engine::Ref<engine::SceneObject>> rows;
    for (const auto& item : items) {
        engine::SceneObject* row = engine::SceneObject::Instantiate(cloneBase, &contentArea, false);
        // The base may be hidden already from an earlier call, and its copy would be too.
        row->SetActive(true);
        rows.emplace_back(row);
        // Objects are found by the exact name in the template, spelling included; a row without
        // this one is kept, just without a text.
        if (engine::SceneObject* name = row->Find("RewadrNameText")) {
            if (auto* text = name->GetComponent<UIText>()) {
                text->SetTextFromMessageMasterIdFormat(messageId, MasterText(item.name), item.qty);
            }
        }
        engine::Ref<engine::SceneObject> place = row->Find("ItemIcon");
        Zavel::Scenes::Common::Icon::ItemIconFactory::CreateIcon(
            Zavel::Scenes::Common::Icon::ItemIcon::IconType::S, item, nullptr,
            [place](engine::SceneObject* icon) {
                Zavel::Scenes::Common::Icon::PlaceIcon(place, icon);
            });
    }
    // Hidden for an empty list too, so the bare pattern does not show as a row.
    cloneBase.SetActive(false);
    return rows;
}

}  // namespace Zavel::Scenes::StageMap
