#include "Scenes/AreaMap/Implement/Popup/AreaMapRankingClassPromotionContent.h"

#include <memory>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::AreaMap {

namespace {

// Sets the sprite when it arrives, if the row is still there.
auto IntoImage(engine::Ref<engine::Image> image) {
    return [image](std::shared_ptr<const engine::Sprite> sprite) {
        if (image && sprite) {
            image->SetSprite(std::move(sprite));
        }
    };
}

}  // namespace

void AreaMapRankingClassPromotionContent::Initialized(const Promotion& data) {
    if (rankingName) {
        rankingName->SetTextFromMessageMasterId(data.rankingCharaGroupMsgId);
    }
    namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
    // Nobody waits for the icons: the row shows at once and they fill in.
    IdLoader::CharaIdLoader::LoadRankingCharaIcon(data.rankingCharaId, nullptr,
                                                  IntoImage(charaIcon));
    IdLoader::RankingClassIdLoader::LoadClassIcon(data.beforeRankingClassId, nullptr,
                                                  IntoImage(beforeClassIcon));
    IdLoader::RankingClassIdLoader::LoadClassIcon(data.afterRankingClassId, nullptr,
                                                  IntoImage(afterClassIcon));
    Owner().SetActive(true);
}

void AreaMapRankingClassPromotionContent::OnCloned(const engine::CloneMap& map) {
    rankingName = map.Remap(rankingName);
    charaIcon = map.Remap(charaIcon);
    beforeClassIcon = map.Remap(beforeClassIcon);
    afterClassIcon = map.Remap(afterClassIcon);
}

}  // namespace Zavel::Scenes::AreaMap
