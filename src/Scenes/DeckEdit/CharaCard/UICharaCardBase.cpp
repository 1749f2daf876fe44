/*
 * Draws a card in up to three layers: the card's picture, the mascot block and the frame. Redraw
 * works out an asset name for each layer and sends it through setSprite to the one cache all
 * instances share, along with the path last asked for that image. InitWith only stores the frame
 * type and the block flag, so it must precede Redraw; otherwise the defaults apply, a common
 * thumbnail without the block.
 */
#include "Scenes/DeckEdit/CharaCard/UICharaCardBase.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/CurrentFrameGrade.h"
#include "Scenes/DeckEdit/SpriteCacheHolder.h"

namespace Zavel::Scenes::DeckEdit {

namespace {
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
}  // namespace

bool UICharaCardBase::EnableSpriteCache = false;

SpriteCacheHolder& UICharaCardBase::SpriteCache() {
    static SpriteCacheHolder cache;
    return cache;
}

void UICharaCardBase::ChangeSpriteCacheEnable(bool enable) {
    EnableSpriteCache = enable;
    if (!enable) {
        SpriteCache().Clear();
    }
}

void UICharaCardBase::InitWith(FrameType type, bool withFubuImage) {
    frameType = type;
    withFubu = withFubuImage;
}

void UICharaCardBase::Redraw(const CharaCardModel& model,
                             Zavel::Common::Utility::LoadChecker* checker) {
    setSprite(contentImage.Get(), contentPath,
              frameType == FrameType::MaxSize ? CharaCardIdLoader::GetCardLargeName(model.CardId)
                                              : CharaCardIdLoader::GetCardMediumName(model.CardId),
              checker);
    SetRankImages(CurrentFrameGrade(model.UserInfo()), checker);
    if (withFubu) {
        setSprite(fubuImage.Get(), fubuPath, CharaCardIdLoader::GetBlockBaseName(model.CardId),
                  checker);
    } else if (fubuImage) {
        fubuImage->SetEnabled(false);
        // With its path cleared, a block picture still on its way is no longer the last one asked
        // for, so it does not land in the hidden image.
        fubuPath.clear();
    }
}

void UICharaCardBase::SetRankImages(CharaCardFrameGrade grade,
                                    Zavel::Common::Utility::LoadChecker* checker) {
    // The name depends on the frame type and grade alone, so the frame can be changed without
    // asking for the card's picture again.
    setSprite(frameImage.Get(), framePath,
              Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader::
                  GetCharaCardFrameName(frameType, grade),
              checker);
}

void UICharaCardBase::setSprite(engine::Image* image, std::string& askedPath,
                                const std::string& path,
                                Zavel::Common::Utility::LoadChecker* checker) {
    // A layout may leave out an image; that layer is skipped and its asked path stays as it was.
    if (!image) {
        return;
    }
    // The last card's picture stays off this one: the plate behind shows until its own comes.
    SpriteCache().ShowLatestIn(engine::Ref<engine::Component>(this),
                               engine::Ref<engine::Image>(image), askedPath, path,
                               EnableSpriteCache, checker);
}

void UICharaCardBase::OnCloned(const engine::CloneMap& map) {
    // contentImage is declared in the base class, so its remapping is left to this call.
    UIDeckSlotContentImage::OnCloned(map);
    fubuImage = map.Remap(fubuImage);
    frameImage = map.Remap(frameImage);
}

}  // namespace Zavel::Scenes::DeckEdit
