#include "Scenes/Gacha/UI/GachaBanner.h"

#include <memory>
#include <utility>

#include "Common/Master/MasterManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::UI {

void GachaBanner::Initialize(const GachaRecord& gacha, int index, float initPos) {
    gachaData = gacha;
    Index = index;
    ScrollPos = initPos;
    engine::Ref<engine::Image> image = bannerImage;
    // Counted on no checker: the scene does not wait for banners.
    Zavel::Scenes::Common::ChromeLoads::Current().Sprite(
        Zavel::Common::Resource::AssetBundle::Loader::IdLoader::GachaIdLoader::GetMainBannerName(
            gacha.gachaId),
        nullptr, [image](std::shared_ptr<const engine::Sprite> sprite) {
            if (image && sprite) {
                image->SetSprite(std::move(sprite));
                image->SetColor(engine::Color::White());
            }
        });
    if (!salesEndText) {
        return;
    }
    salesEndText->Owner().SetActive(gacha.salesEnd.has_value());
    if (gacha.salesEnd) {
        // The server's text is the pattern; what the pattern does not know is copied, so no
        // text can make it fail.
        salesEndText->SetText(Zavel::Scenes::Common::Utility::DateUtility::Format(
            *gacha.salesEnd, Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
                                 "G_gacha_banner_sales_end_fmt")));
    }
}

void GachaBanner::OnCloned(const engine::CloneMap& map) {
    bannerImage = map.Remap(bannerImage);
    salesEndText = map.Remap(salesEndText);
}

}  // namespace Zavel::Scenes::Gacha::UI
