/*
 * Fills the page by copying one hidden pattern block per category, each copy set up and then
 * shown.
 */
#include "Scenes/MyProfile/Contents/CharacterData/UICharaData.h"

#include "Scenes/MyProfile/Contents/CharacterData/UICharaDataListItem.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::MyProfile::Contents::CharacterData {

void UICharaData::Init(const std::vector<EachCharaData>& charaDataList,
                       Zavel::Common::Utility::LoadChecker* checker) {
    // The pattern stays hidden; its copies go under the same parent, so the column lays them out.
    uiListItem->Owner().SetActive(false);
    for (const EachCharaData& data : charaDataList) {
        engine::SceneObject* copy = engine::SceneObject::Instantiate(
            uiListItem->Owner(), uiListItem->Owner().Parent(), false);
        auto* block = copy->GetComponent<UICharaDataListItem>();
        block->Init(data, checker);
        // Shown only after Init, so a block doesn't appear with the pattern's blank texts.
        copy->SetActive(true);
        blocks.emplace_back(block);
    }
}

void UICharaData::OnCloned(const engine::CloneMap& map) {
    UIProfilePage::OnCloned(map);
    uiListItem = map.Remap(uiListItem);
}

}  // namespace Zavel::Scenes::MyProfile::Contents::CharacterData
