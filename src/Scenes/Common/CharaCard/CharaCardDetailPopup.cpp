/*
 * Shows a card's details from data at hand, or fetches them by id and then takes the same path.
 * Creating the popup takes the shared lock, instantiates the template and fills each view in one
 * pass, which ends by asking the base class to show it once loading is done. The pictures are
 * handed the base's load checker, so loading has to begin before the first of them is made. Button
 * handlers outlive that pass and therefore hold copies or a checked Ref.
 */
#include "Scenes/Common/CharaCard/CharaCardDetailPopup.h"

#include <utility>
#include <vector>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Json/EnumNames.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/CharaCardDetailRequest.h"
#include "Common/Network/Http/Protocol/CharaCardDetailResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/CharaCard/CharaCardUsePointRewardPopup.h"
#include "Scenes/Common/CharaCard/CharaCardViewParam.h"
#include "Scenes/Common/CharaCard/UICharaCardFubo.h"
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"
#include "Scenes/Common/CharaCard/UICharaCardNameText.h"
#include "Scenes/Common/CharaCard/UICharaCardProp.h"
#include "Scenes/Common/CharaCard/UICharaCardUsePoint.h"
#include "Scenes/Common/DeckEdit/CharaCardDisplayNamePattern.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Icon/LevelDataState.h"
#include "Scenes/DeckEdit/Dialogs/CharaCardRankUpBonusDialog.h"
#include "Scenes/DeckEdit/Prop/PropSlotSetModel.h"
#include "engine/assets/object_template_asset.h"
#include "engine/core/clone_map.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::CharaCard {

namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;

// Tilts the large card only; the param is set back to zero before the fubo is initialized with it.
constexpr float kCardRotation = -4;

// Turns a percentage into the fill fraction of a gauge: 45 gives 0.45. Missing exp counts as 0 and
// leaves the gauge empty.
float fillOf(const std::optional<Data::ExpData>& exp) {
    return static_cast<float>(exp ? exp->percentageToNext : 0) / 100.0f;
}

}  // namespace

void CharaCardDetailPopup::Create(const CharaCardDetailData& data, bool withSE) {
    if (!takeLock()) {
        return;
    }
    // The lock is taken before the load, so a refused call loads nothing. With no popup made there
    // is nothing to fill.
    if (auto* popup = instantiate<CharaCardDetailPopup>(
            Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(
                Dialog::AssetBundleItem::
                    Scenes__Common__CharaCard__UITemplates__DetailCharacterCard))) {
        popup->initWith(data, withSE);
    }
}

void CharaCardDetailPopup::Create(const std::string& charaCardId, bool withSE) {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    // The lock is not touched here but in the nested Create, when the answer arrives. The option
    // travels as the enumerator's name; if no name is found, an empty string is sent in its place.
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::CharaCardDetailRequest,
                                                           Protocol::CharaCardDetailResponse>(
        Protocol::CharaCardDetailRequest(
            charaCardId,
            {std::string(Zavel::Common::Json::EnumToName(
                             Protocol::CharaCardDetailRequest::RequireOption::stagemap_bonus_info)
                             .value_or(""))}),
        [withSE](const Protocol::CharaCardDetailResponse& answer) {
            // An answer without a detail opens nothing, and since the lock was not taken yet there
            // is nothing to release.
            if (answer.detail) {
                Create(*answer.detail, withSE);
            }
        });
}

// The order matters at both ends: beginLoads comes before anything that is handed initChecker, and
// showWhenLoaded comes after the last view is filled, so the popup does not wait on a
// half-registered set of pictures.
void CharaCardDetailPopup::initWith(const CharaCardDetailData& data, bool withSE) {
    beginLoads(withSE);
    // Missing user data is replaced by a default record, so the code below needs no check for it
    // and only supplies defaults for the single optional fields.
    const Data::CharaCardDetailUserData user =
        data.userInfo.value_or(Data::CharaCardDetailUserData{});
    // The first entry stands for the current rank. The empty check is needed because front() on an
    // empty vector is undefined; both a missing and an empty list fall back to rank_low.
    const auto frameGrade = user.rankInfoCurrentToMax && !user.rankInfoCurrentToMax->empty()
                                ? user.rankInfoCurrentToMax->front().frameGrade
                                : Data::CharaCardFrameGrade::rank_low;
    auto param = CharaCardViewParam::Create(data.charaId, data.charaCardId, frameGrade);
    auto& templates = engine::Runtime::Current().Templates();
    // One param serves both pictures, so the rotation is set before each Initialize. Without the
    // reset below, the fubo would be handed -4 as well.
    param.RotationZ = kCardRotation;
    // If the template yields no object, this picture is left out and the rest of the popup is
    // still filled.
    if (auto* card = templates.Instantiate<UICharaCardLarge>(largeCardTemplate, cardArea.Get())) {
        card->Initialize(param, initChecker.get());
    }
    param.RotationZ = 0;
    if (auto* fubo = templates.Instantiate<UICharaCardFubo>(fuboTemplate, fuboArea.Get())) {
        fubo->Initialize(param, initChecker.get());
    }
    bgmIcon->SetActive(user.isSpecialBgmPlayable);
    // The views named skillLevel and skillExp are fed from the card's rank, not from a separate
    // skill level: rank drives skillLevelMaxIcon, skillExpGauge and skillLevelText.
    const Icon::LevelDataState level(user.cardLevel.value_or(Data::LevelData{}));
    const Icon::LevelDataState rank(user.rank.value_or(Data::LevelData{}));
    cardLevelLockIcon->SetActive(level.IsLocked());
    cardLevelMaxIcon->SetActive(level.IsMax());
    skillLevelMaxIcon->SetActive(rank.IsMax());
    cardExpGauge->SetFillAmount(fillOf(user.cardExp));
    skillExpGauge->SetFillAmount(fillOf(user.rankExp));
    rankLabelText->SetTextFromMessageMasterId("G_common_fixed_text_characard_rank");
    levelLabelText->SetTextFromMessageMasterId("G_common_fixed_text_characard_level");
    skillDescLabelText->SetTextFromMessageMasterId("G_common_fixed_text_skill_description");
    const auto names = DeckEdit::CharaCardDisplayNamePattern::From(
        data.charaCardName.value_or(Data::CharaCardNameData{}));
    charaCardNameText->setTexts(names);
    scoreText->SetTextFormat("{0}", user.score);
    cardLevelText->SetTextFormat("{0}", level.Data.current);
    skillLevelText->SetTextFormat("{0}", rank.Data.current);
    usePoint->Redraw(user.usePoint.value_or(Data::ExpData{}));
    const Data::CharaCardSkillDescription skill =
        user.skillDescription.value_or(Data::CharaCardSkillDescription{});
    skillDescText->SetMessageMasterId(skill.descriptionMsgId);
    skillParamText->SetText(skill.effectParamText);
    // Kept as a member because the area bonus button reads it on a later click, after this
    // method's locals are gone. A missing bonus list is passed on as an empty one.
    stagemapBonus.emplace(names.CharaCardFull,
                          user.stagemapBonuses.value_or(std::vector<Data::CardStagemapBonusData>{}),
                          DeckEdit::CardType::chara);

    // Handlers capture this Ref and test it instead of using a bare this, so a click does nothing
    // once the Ref no longer points to the popup.
    engine::Ref<CharaCardDetailPopup> self = this;
    areaBonusButton->SetOnClickAction([self] {
        if (self) {
            Zavel::Common::Dialog::SystemDialog::CreateOkDialog(
                self->stagemapBonus->DialogContentText().c_str(), nullptr);
        }
    });
    // Captures a copy of the whole record: data is only a reference to the caller's object, which
    // may be gone by the time of the click.
    usePointRewardButton->SetOnClickAction(
        [data] { CharaCardUsePointRewardPopup::Create(data, nullptr); });
    closeButton->SetOnClickAction([self] {
        if (self) {
            self->OnClose();
        }
    });
    // Only the number is captured, since rank itself is a local that ends with this method.
    const int currentRank = rank.Data.current;
    rankUpRewardButton->SetOnClickAction(
        [currentRank] { Scenes::DeckEdit::CharaCardRankUpBonusDialog::Create(currentRank); });
    redrawProps(data);
    showWhenLoaded();
}

// The slots in the server's order: the first in the template's slot, each further one in a
// copy of it. A record without slots, which only a faulty answer brings, hides the prop area.
void CharaCardDetailPopup::redrawProps(const CharaCardDetailData& data) {
    // The record below binds by reference to either the card's own slots or this empty one, so
    // this object has to stay in scope as long as the record is used.
    const Data::PropSlotSetData none;
    const auto& record =
        data.userInfo && data.userInfo->propSlotSet ? *data.userInfo->propSlotSet : none;
    const Scenes::DeckEdit::Prop::PropSlotSetModel slots(record, false);
    propArea->SetActive(!slots.PropSlots.empty());
    for (std::size_t i = 0; i < slots.PropSlots.size(); ++i) {
        UICharaCardProp* view = prop.Get();
        if (i > 0) {
            // The copy is taken from a slot that already shows entry 0, so it must be redrawn with
            // its own entry. Three slots mean the template's view plus two copies. Copies are not
            // removed here, so a second call on the same popup would add them again.
            view = engine::SceneObject::Instantiate(prop->Owner(), propArea.Get())
                       ->GetComponent<UICharaCardProp>();
        }
        view->Redraw(slots.PropSlots[i]);
    }
}

// Until remapped, these references still point into the object that was cloned. A newly added Ref
// field needs its line here too, or the copy would change the source's views instead of its own;
// plain strings need none.
void CharaCardDetailPopup::OnCloned(const engine::CloneMap& map) {
    CardDetailPopupBase::OnCloned(map);
    cardArea = map.Remap(cardArea);
    fuboArea = map.Remap(fuboArea);
    propArea = map.Remap(propArea);
    prop = map.Remap(prop);
    bgmIcon = map.Remap(bgmIcon);
    cardLevelLockIcon = map.Remap(cardLevelLockIcon);
    cardLevelMaxIcon = map.Remap(cardLevelMaxIcon);
    skillLevelMaxIcon = map.Remap(skillLevelMaxIcon);
    cardExpGauge = map.Remap(cardExpGauge);
    skillExpGauge = map.Remap(skillExpGauge);
    charaCardNameText = map.Remap(charaCardNameText);
    rankLabelText = map.Remap(rankLabelText);
    levelLabelText = map.Remap(levelLabelText);
    skillDescLabelText = map.Remap(skillDescLabelText);
    scoreText = map.Remap(scoreText);
    cardLevelText = map.Remap(cardLevelText);
    skillLevelText = map.Remap(skillLevelText);
    skillDescText = map.Remap(skillDescText);
    skillParamText = map.Remap(skillParamText);
    usePoint = map.Remap(usePoint);
    areaBonusButton = map.Remap(areaBonusButton);
    usePointRewardButton = map.Remap(usePointRewardButton);
    rankUpRewardButton = map.Remap(rankUpRewardButton);
    closeButton = map.Remap(closeButton);
}

}  // namespace Zavel::Scenes::Common::CharaCard
