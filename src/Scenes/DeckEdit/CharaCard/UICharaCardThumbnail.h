#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
struct ObjectTemplateAsset;
}  // namespace engine
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;
class ExpGaugeData;
class SpriteCacheHolder;
class UICharaCardText;

// A chara card's thumbnail: its medium picture in the frame and frame parts of its grade, with
// its level, rank and score, or the character's name or its use points when the list is sorted
// by them, the level-lock mark and the stage-map bonus.
class UICharaCardThumbnail : public engine::Component {
public:
    using FrameType =
        Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader::FrameType;
    using CharaCardFrameGrade = Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade;

    // The template, loaded at once (the level unlock's confirmation waits for nothing).
    static std::shared_ptr<engine::ObjectTemplateAsset> LoadTemplate();
    // A thumbnail from the template's load under `checker`, placed under `parent` with its own
    // layout; nothing is made once `parent` has gone.
    static void CreateInstance(engine::SceneObject& parent,
                               Zavel::Common::Utility::LoadChecker* checker,
                               std::function<void(UICharaCardThumbnail&)> onCreate);
    // The deck edit scene keeps every thumbnail's pictures while it runs; switching the cache
    // off empties it.
    static void ChangeSpriteCacheEnable(bool enable);

    void InitWith(FrameType type, bool withFubu);
    void Redraw(const CharaCardModel& model, Zavel::Common::Utility::LoadChecker* checker);
    void SetRankImages(CharaCardFrameGrade grade, Zavel::Common::Utility::LoadChecker* checker);
    // What a growth would make of the card: its level and score, or its rank in the frame of
    // that rank's grade.
    void SetLevel(const ExpGaugeData& gauge, int score);
    void SetRank(const ExpGaugeData& gauge, CharaCardFrameGrade grade,
                 Zavel::Common::Utility::LoadChecker* checker);
    // None or empty hides the bonus.
    void SetAreaBonusText(const std::optional<std::string>& text);

    // Template.
    engine::Ref<engine::Image> contentImage;
    engine::Ref<engine::Image> fubuImage;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<UICharaCardText> texts;
    engine::Ref<engine::Image> cardFrameRankBaseImage;
    engine::Ref<engine::Image> cardFrameTextBaseImage;
    engine::Ref<engine::Image> cardFrameBlockBaseImage;
    engine::Ref<engine::SceneObject> levelLockIconObject;
    engine::Ref<engine::SceneObject> scoreArea;
    engine::Ref<engine::SceneObject> areaBonusObject;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> areaBonusPercentText;
    engine::Ref<engine::SceneObject> cardNameArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cardNameText;
    engine::Ref<engine::SceneObject> usePointArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> usePoint;
    engine::Ref<engine::SceneObject> fuboArea;
    float fuboPosYUp = -47;
    float fuboosYBottom = -72.5f;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    static bool EnableSpriteCache;
    static SpriteCacheHolder& SpriteCache();
    // The thumbnail's pictures, each of which shows the last path asked for it.
    enum class Picture { Content, Fubu, Frame, RankBase, TextBase, BlockBase, Count };
    void setSprite(Picture picture, engine::Image* image, const std::string& path,
                   Zavel::Common::Utility::LoadChecker* checker);

    FrameType frameType = FrameType::CommonThumbnail;
    bool withFubu = false;
    // A reused thumbnail asks for another card's pictures while the last card's are on their
    // way; only the last asked lands.
    std::array<std::string, static_cast<std::size_t>(Picture::Count)> askedPaths;
};

}  // namespace Zavel::Scenes::DeckEdit
