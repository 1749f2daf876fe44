#pragma once

#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Scenes/DeckEdit/UIDeckSlotContentImage.h"

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;
class SpriteCacheHolder;

// A chara card's picture in the frame of its grade, with its mascot block when asked. Every
// chara-card picture of the deck edit scene, the thumbnails' included, shares one cache.
class UICharaCardBase : public UIDeckSlotContentImage<CharaCardModel> {
public:
    using FrameType =
        Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader::FrameType;
    using CharaCardFrameGrade = Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade;

    // The deck edit scene keeps every chara card's pictures while it runs; switching the cache
    // off empties it.
    static void ChangeSpriteCacheEnable(bool enable);

    void InitWith(FrameType type, bool withFubuImage);
    // The large picture for the largest frame, else the medium one, in the frame of the
    // current rank's grade.
    void Redraw(const CharaCardModel& model, Zavel::Common::Utility::LoadChecker* checker) override;
    virtual void SetRankImages(CharaCardFrameGrade grade,
                               Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<engine::Image> fubuImage;
    engine::Ref<engine::Image> frameImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    // `path`'s picture into `image` through the shared cache. `askedPath` keeps the last path
    // asked for that image: a reused view asks for another card's pictures while the last
    // card's are on their way, and only the last asked lands.
    void setSprite(engine::Image* image, std::string& askedPath, const std::string& path,
                   Zavel::Common::Utility::LoadChecker* checker);

    FrameType frameType = FrameType::CommonThumbnail;

private:
    static bool EnableSpriteCache;
    static SpriteCacheHolder& SpriteCache();

    bool withFubu = false;
    std::string contentPath;
    std::string fubuPath;
    std::string framePath;
};

}  // namespace Zavel::Scenes::DeckEdit
