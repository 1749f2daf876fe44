/*
 * Fills one cloned row of the promotion popup and then shows it. The popup clones the row from an
 * inactive template, OnCloned points the references at the copy's own parts, and Initialized then
 * writes the data into them.
 */
#include "Scenes/AreaMap/Implement/Popup/AreaMapRankingClassPromotionContent.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::AreaMap {

void AreaMapRankingClassPromotionContent::Initialized(const Promotion& data) {
    if (rankingName) {
        rankingName->SetTextFromMessageMasterId(data.rankingCharaGroupMsgId);
    }
    namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
    // Nobody waits for the icons: the row shows at once and they fill in.
    IdLoader::CharaIdLoader::LoadRankingCharaIcon(
        data.rankingCharaId, nullptr, Zavel::Scenes::Common::SetSpriteOnArrival(charaIcon));
    // The before and after icons are separate loads with a target image each, so they may arrive
    // in either order.
    IdLoader::RankingClassIdLoader::LoadClassIcon(
        data.beforeRankingClassId, nullptr,
        Zavel::Scenes::Common::SetSpriteOnArrival(beforeClassIcon));
    IdLoader::RankingClassIdLoader::LoadClassIcon(
        data.afterRankingClassId, nullptr,
        Zavel::Scenes::Common::SetSpriteOnArrival(afterClassIcon));
    // The copy starts inactive because its template was switched off before cloning; without this
    // call the row would stay invisible.
    Owner().SetActive(true);
}

// A copied reference still names the template's part. Without the remapping, each row would write
// its name and icons into the template instead of itself.
void AreaMapRankingClassPromotionContent::OnCloned(const engine::CloneMap& map) {
    rankingName = map.Remap(rankingName);
    charaIcon = map.Remap(charaIcon);
    beforeClassIcon = map.Remap(beforeClassIcon);
    afterClassIcon = map.Remap(afterClassIcon);
}

}  // namespace Zavel::Scenes::AreaMap
