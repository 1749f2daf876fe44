#include "Scenes/DeckEdit/CharaCard/UICharaCardThumbnail.h"

#include <tuple>
#include <utility>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/CurrentFrameGrade.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardText.h"
#include "Scenes/DeckEdit/SpriteCacheHolder.h"
#include "engine/assets/object_template_asset.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

namespace {
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Frames = Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;
using Parts = Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFramePartsLoader;
}  // namespace

bool UICharaCardThumbnail::EnableSpriteCache = false;

SpriteCacheHolder& UICharaCardThumbnail::SpriteCache() {
    static SpriteCacheHolder cache;
    return cache;
}

void UICharaCardThumbnail::ChangeSpriteCacheEnable(bool enable) {
    EnableSpriteCache = enable;
    if (!enable) {
        SpriteCache().Clear();
    }
}

void UICharaCardThumbnail::setSprite(Picture picture, engine::Image* image, const std::string& path,
                                     Zavel::Common::Utility::LoadChecker* checker) {
    if (!image) {
        return;
    }
    // The last card's picture stays off this one: the plate behind shows until its own comes.
    SpriteCache().ShowLatestIn(
        engine::Ref<engine::Component>(this), engine::Ref<engine::Image>(image),
        askedPaths[static_cast<std::size_t>(picture)], path, EnableSpriteCache, checker);
}

std::shared_ptr<engine::ObjectTemplateAsset> UICharaCardThumbnail::LoadTemplate() {
    return Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(
        Scenes::Common::Dialog::AssetBundleItem::
            Scenes__DeckEdit__UITemplates__UICharaCardPortraitMedium);
}

void UICharaCardThumbnail::CreateInstance(engine::SceneObject& parent,
                                          Zavel::Common::Utility::LoadChecker* checker,
                                          std::function<void(UICharaCardThumbnail&)> onCreate) {
    Scenes::Common::PlaceTemplate<UICharaCardThumbnail>(
        Scenes::Common::Dialog::AssetPath(
            Scenes::Common::Dialog::AssetBundleItem::
                Scenes__DeckEdit__UITemplates__UICharaCardPortraitMedium),
        checker, parent, std::move(onCreate));
}

void UICharaCardThumbnail::InitWith(FrameType type, bool withFubuImage) {
    frameType = type;
    withFubu = withFubuImage;
}

void UICharaCardThumbnail::Redraw(const CharaCardModel& model,
                                  Zavel::Common::Utility::LoadChecker* checker) {
    const std::string path = frameType == FrameType::MaxSize
                                 ? CharaCardIdLoader::GetCardLargeName(model.CardId)
                                 : CharaCardIdLoader::GetCardMediumName(model.CardId);
    setSprite(Picture::Content, contentImage.Get(), path, checker);
    if (withFubu) {
        setSprite(Picture::Fubu, fubuImage.Get(), CharaCardIdLoader::GetBlockBaseName(model.CardId),
                  checker);
    } else {
        fubuImage->SetEnabled(false);
        askedPaths[static_cast<std::size_t>(Picture::Fubu)].clear();
    }
    texts->Redraw(model);
    levelLockIconObject->SetActive(model.LevelExpGaugeData.GetLevelDataState().IsLocked());
    const bool byName = model.IsCurrentSortKey(DeckEditSortKey::CharaName);
    const bool byUsePoint = model.IsCurrentSortKey(DeckEditSortKey::CharaCardUsePoint);
    cardNameArea->SetActive(byName);
    if (byName && model.Data->charaCardName) {
        cardNameText->SetTextFromMessageMasterId(model.Data->charaCardName->charaNameMsgId);
    }
    usePointArea->SetActive(byUsePoint);
    if (byUsePoint) {
        const auto& points = model.UserInfo().usePoint;
        usePoint->SetTextFormat("{0}", points ? points->exp : 0);
    }
    const bool showsScore = !byName && !byUsePoint;
    scoreArea->SetActive(showsScore);
    auto& fubo = fuboArea->GetTransform();
    auto at = fubo.LocalPosition();
    at.y = showsScore ? fuboosYBottom : fuboPosYUp;
    fubo.SetLocalPosition(at);
    SetRankImages(CurrentFrameGrade(model.UserInfo()), checker);
    SetAreaBonusText(std::nullopt);
}

void UICharaCardThumbnail::SetRankImages(CharaCardFrameGrade grade,
                                         Zavel::Common::Utility::LoadChecker* checker) {
    setSprite(Picture::Frame, frameImage.Get(), Frames::GetCharaCardFrameName(frameType, grade),
              checker);
    const std::tuple<Picture, Parts::PartsType, engine::Image*> parts[] = {
        {Picture::RankBase, Parts::PartsType::rankbase, cardFrameRankBaseImage.Get()},
        {Picture::TextBase, Parts::PartsType::textbase, cardFrameTextBaseImage.Get()},
        {Picture::BlockBase, Parts::PartsType::blockbase, cardFrameBlockBaseImage.Get()}};
    for (const auto& [picture, part, image] : parts) {
        setSprite(picture, image, Parts::GetCharaCardFramePartsName(frameType, part, grade),
                  checker);
    }
}

void UICharaCardThumbnail::SetLevel(const ExpGaugeData& gauge, int score) {
    texts->SetLevelText(gauge, score);
}

void UICharaCardThumbnail::SetRank(const ExpGaugeData& gauge, CharaCardFrameGrade grade,
                                   Zavel::Common::Utility::LoadChecker* checker) {
    texts->SetRankText(gauge);
    SetRankImages(grade, checker);
}

void UICharaCardThumbnail::SetAreaBonusText(const std::optional<std::string>& text) {
    const bool shown = text && !text->empty();
    areaBonusObject->SetActive(shown);
    if (shown) {
        areaBonusPercentText->SetText(*text);
    }
}

void UICharaCardThumbnail::OnCloned(const engine::CloneMap& map) {
    contentImage = map.Remap(contentImage);
    fubuImage = map.Remap(fubuImage);
    frameImage = map.Remap(frameImage);
    texts = map.Remap(texts);
    cardFrameRankBaseImage = map.Remap(cardFrameRankBaseImage);
    cardFrameTextBaseImage = map.Remap(cardFrameTextBaseImage);
    cardFrameBlockBaseImage = map.Remap(cardFrameBlockBaseImage);
    levelLockIconObject = map.Remap(levelLockIconObject);
    scoreArea = map.Remap(scoreArea);
    areaBonusObject = map.Remap(areaBonusObject);
    areaBonusPercentText = map.Remap(areaBonusPercentText);
    cardNameArea = map.Remap(cardNameArea);
    cardNameText = map.Remap(cardNameText);
    usePointArea = map.Remap(usePointArea);
    usePoint = map.Remap(usePoint);
    fuboArea = map.Remap(fuboArea);
}

}  // namespace Zavel::Scenes::DeckEdit
