/*
 * Fills a notice popup's list: each model becomes a clone of the hidden template line, which then
 * shows the ranking's name and asks for the character's icon. The list keeps the lines it made for
 * Items().
 */
#include "Scenes/Ranking/Popup/UINoticeList.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::Popup {

void UINoticeListItem::Init(const NoticeItemModel& model) {
    textRankingName->SetTextFromMessageMasterId(model.RankingNameMsgId);
    // The icon is loaded by name and may come after the line is shown, so the image is off until
    // then and no blank square appears.
    imageCharaIcon->SetEnabled(false);
    Zavel::Scenes::Common::ChromeLoads::Current().Sprite(
        Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaIdLoader::
            GetRankingCharaIconName(model.CharaId),
        nullptr, Zavel::Scenes::Common::ShowSpriteOnArrival(imageCharaIcon));
}

void UINoticeListItem::OnCloned(const engine::CloneMap& map) {
    imageCharaIcon = map.Remap(imageCharaIcon);
    textRankingName = map.Remap(textRankingName);
}

// Lines are added to the earlier ones, so a list is filled once. With no models it shows nothing,
// as the template is hidden first.
void UINoticeList::Init(const std::vector<NoticeItemModel>& models) {
    objOriginalListItem->Owner().SetActive(false);
    for (const NoticeItemModel& model : models) {
        engine::SceneObject* copy = engine::SceneObject::Instantiate(objOriginalListItem->Owner(),
                                                                     listContent.Get(), false);
        // The template was switched off above, so the copy is switched on explicitly.
        copy->SetActive(true);
        auto* item = copy->GetComponent<UINoticeListItem>();
        item->Init(model);
        items.emplace_back(item);
    }
}

void UINoticeList::OnCloned(const engine::CloneMap& map) {
    listContent = map.Remap(listContent);
    objOriginalListItem = map.Remap(objOriginalListItem);
    // The lines recorded by the source belong to it, not to the copy.
    items.clear();
}

}  // namespace Zavel::Scenes::Ranking::Popup
