/*
 * Draws a card's thumbnail on top of what the base class draws: the numbers, the frame parts, the
 * lock mark and an area chosen by the current sort key. Redraw sets all of it from a model, while
 * SetLevel, SetRank and SetAreaBonusText replace single parts afterwards. They have to follow
 * Redraw, which writes the card's own values back and hides the bonus.
 */
#include "Scenes/DeckEdit/CharaCard/UICharaCardThumbnail.h"

#include <tuple>
#include <utility>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/CurrentFrameGrade.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardText.h"
#include "engine/assets/object_template_asset.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

namespace {
using Parts = Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFramePartsLoader;
}  // namespace

// Loads the same catalogue item that CreateInstance places, but returns the template itself and
// leaves making an instance to the caller.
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

void UICharaCardThumbnail::Redraw(const CharaCardModel& model,
                                  Zavel::Common::Utility::LoadChecker* checker) {
    UICharaCardBase::Redraw(model, checker);
    texts->Redraw(model);
    const bool atLimit = model.LevelExpGaugeData.GetLevelDataState().IsLocked();
    levelLockIconObject->SetActive(atLimit);
    if (atLimit) {
        // The path is built when the first locked card is drawn and kept for later ones. A card
        // below its limit does not ask for the picture.
        static const std::string lockIcon = Scenes::Common::Dialog::AssetPath(
            Scenes::Common::Dialog::AssetBundleItem::
                Scenes__DeckEdit__UITexturesCharaCardPortraitMedium__IcoListLevelLock01);
        setSprite(levelLockIconObject->GetComponent<engine::Image>(), levelLockIconPath, lockIcon,
                  checker);
    }
    // The sort key decides what stands in the shared place: the name, the use points or, for any
    // other key, the score.
    const bool byName = model.IsCurrentSortKey(DeckEditSortKey::CharaName);
    const bool byUsePoint = model.IsCurrentSortKey(DeckEditSortKey::CharaCardUsePoint);
    cardNameArea->SetActive(byName);
    if (byName && model.Data->charaCardName) {
        cardNameText->SetTextFromMessageMasterId(model.Data->charaCardName->charaNameMsgId);
    }
    usePointArea->SetActive(byUsePoint);
    if (byUsePoint) {
        const auto& points = model.UserInfo().usePoint;
        // A card without a use-point record shows 0.
        usePoint->SetTextFormat("{0}", points ? points->exp : 0);
    }
    const bool showsScore = !byName && !byUsePoint;
    scoreArea->SetActive(showsScore);
    auto& fubo = fuboArea->GetTransform();
    auto at = fubo.LocalPosition();
    // With the default offsets, y is -72.5 while the score shows and -47 when the name or the use
    // points replace it. Only y is changed, so the horizontal place stays as laid out.
    at.y = showsScore ? fuboosYBottom : fuboPosYUp;
    fubo.SetLocalPosition(at);
    SetRankImages(CurrentFrameGrade(model.UserInfo()), checker);
    // Each redraw hides the bonus, so a caller that wants it shown must set it again afterwards.
    SetAreaBonusText(std::nullopt);
}

// The base sets its own images first, then the three parts declared here follow. Their names
// depend on the grade and on frameType, which is inherited and not set in this class.
void UICharaCardThumbnail::SetRankImages(CharaCardFrameGrade grade,
                                         Zavel::Common::Utility::LoadChecker* checker) {
    UICharaCardBase::SetRankImages(grade, checker);
    // The table points at the path members themselves, one for each image. Strings held by value
    // would hand setSprite copies that vanish at the end of the call.
    const std::tuple<std::string*, Parts::PartsType, engine::Image*> parts[] = {
        {&rankBasePath, Parts::PartsType::rankbase, cardFrameRankBaseImage.Get()},
        {&textBasePath, Parts::PartsType::textbase, cardFrameTextBaseImage.Get()},
        {&blockBasePath, Parts::PartsType::blockbase, cardFrameBlockBaseImage.Get()}};
    for (const auto& [asked, part, image] : parts) {
        setSprite(image, *asked, Parts::GetCharaCardFramePartsName(frameType, part, grade),
                  checker);
    }
}

// Changes the two texts only; the lock mark stays as the last Redraw left it.
void UICharaCardThumbnail::SetLevel(const ExpGaugeData& gauge, int score) {
    texts->SetLevelText(gauge, score);
}

// The number and the frame change together. The grade is not derived from the gauge, so the caller
// has to pass the one that belongs to the rank shown.
void UICharaCardThumbnail::SetRank(const ExpGaugeData& gauge, CharaCardFrameGrade grade,
                                   Zavel::Common::Utility::LoadChecker* checker) {
    texts->SetRankText(gauge);
    SetRankImages(grade, checker);
}

void UICharaCardThumbnail::SetAreaBonusText(const std::optional<std::string>& text) {
    // When hidden, the text keeps its old content, which is replaced before the object is next
    // shown with a bonus.
    const bool shown = text && !text->empty();
    areaBonusObject->SetActive(shown);
    if (shown) {
        areaBonusPercentText->SetText(*text);
    }
}

// The base remaps the references it declares, and the ones added by this class follow. The path
// strings and the two offsets are plain values and need no remapping.
void UICharaCardThumbnail::OnCloned(const engine::CloneMap& map) {
    UICharaCardBase::OnCloned(map);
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
