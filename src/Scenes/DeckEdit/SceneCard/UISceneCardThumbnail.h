#pragma once

#include <string>

#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit {

class SceneCardModel;
class ExpGaugeData;
class SpriteCacheHolder;
class UISceneCardRank;

// A scene card's small picture in the frame of its rarity, with its rank badge, its bonus on
// the stage map the scene was opened for, and its use points while the list is sorted by them.
class UISceneCardThumbnail : public engine::Component {
public:
    using FrameType =
        Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader::FrameType;

    // The deck edit scene keeps the pictures of every thumbnail while it runs; switching the
    // cache off empties it.
    static void ChangeSpriteCacheEnable(bool enable);

    void InitWith(FrameType type) { frameType = type; }
    // The empty marker hides the picture and changes nothing else. With `checker`, the
    // pictures that are not cached load under it.
    void Redraw(const SceneCardModel& model,
                Zavel::Common::Utility::LoadChecker* checker = nullptr);
    // The rank a growth would reach, on the badge.
    void SetRank(const ExpGaugeData& gauge);

    // Template.
    engine::Ref<engine::Image> sceneCardImage;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<UISceneCardRank> cardRank;
    engine::Ref<engine::SceneObject> challengeBonusArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> challengeBonusPercentText;
    // May be absent.
    engine::Ref<engine::SceneObject> usePointArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> usePointTextCurrent;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> usePointTextLimit;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    // Puts the picture of `path` on `image` when it comes, unless a later redraw asked for
    // another one meanwhile: a slow answer for the card shown before never covers the new one.
    void loadPicture(engine::Ref<engine::Image> image, std::string UISceneCardThumbnail::*shownPath,
                     const std::string& path, Zavel::Common::Utility::LoadChecker* checker);

    static bool EnableSpriteCache;
    static SpriteCacheHolder& SpriteCache();

    FrameType frameType = FrameType::DeckEditSceneCardFrame;
    std::string picturePath;
    std::string framePath;
};

}  // namespace Zavel::Scenes::DeckEdit
