/*
 * Fills the tips screen from the server's data, with the picture arriving through a callback and
 * the text set independently of it.
 */
#include "Common/Loading/ScreenLoading/Tips.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Loading::ScreenLoading {

void Tips::OnCreate() {
    if (engine::Image* image = tipsImage.Get()) {
        image->Owner().SetActive(false);
    }
}

void Tips::Init(const Network::Http::Protocol::Data::TipsData& data) {
    // A tip without a picture keeps the image hidden; that is no error.
    Resource::AssetBundle::Loader::IdLoader::TipsIdLoader::LoadTipsImage(
        data.tipsId, nullptr, [image = tipsImage](engine::SpritePtr sprite) {
            if (sprite && image) {
                image->SetSprite(std::move(sprite));
                image->Owner().SetActive(true);
            }
        });
    if (UIComponents::UIText::UIText* text = tipsText.Get()) {
        text->SetTextFromMessageMasterId(data.tipsMsgId);
    }
}

}  // namespace Zavel::Common::Loading::ScreenLoading
