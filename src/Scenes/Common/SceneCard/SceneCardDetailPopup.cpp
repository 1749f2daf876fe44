/*
 * Opens and fills the detail popup of one scene card. Create takes the shared lock, loads the
 * template and passes the new instance to initWith, which starts the load tracking, places the
 * large card, fills texts and buttons from the record and asks last for the popup to be shown.
 * Optional parts the record lacks are replaced by default-made values, so the filling code reads
 * them without further tests. OnCloned has to have pointed the references at the instance's own
 * objects before initWith uses them.
 */
#include "Scenes/Common/SceneCard/SceneCardDetailPopup.h"

#include <cstdio>
#include <span>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/SceneCard/SceneCardUsePointRewardPopup.h"
#include "Scenes/Common/SceneCard/SceneCardViewParam.h"
#include "Scenes/Common/SceneCard/UISceneCardLarge.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "engine/core/clone_map.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::SceneCard {

namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;

// In degrees, as SceneCardViewParam::RotationZ takes them: a slight tilt.
constexpr float kCardRotation = -4;

// At least three digits: 7 is "007", 1234 stays "1234".
std::string sceneNumber(int number) {
    // Sixteen bytes hold any 32-bit int: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

}  // namespace

void SceneCardDetailPopup::Create(const SceneCardDetailData& data, bool withSE) {
    // Taken before the load starts, so a second tap while the template is still on its way is
    // refused too, not just one made after the popup has opened.
    if (!takeLock()) {
        return;
    }
    ChromeLoads::Current().Template(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::Scenes__Common__SceneCard__UITemplates__DetailSceneCard),
        nullptr, [data, withSE](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            // The callback holds its own copy of the record, since the caller's reference may end
            // before the template arrives.
            if (auto* popup = instantiate<SceneCardDetailPopup>(asset)) {
                popup->initWith(data, withSE);
            }
        });
}

void SceneCardDetailPopup::initWith(const SceneCardDetailData& data, bool withSE) {
    // Comes before the card is made, so that its picture loads can be put on initChecker and
    // showWhenLoaded, at the end, can wait for them.
    beginLoads(withSE);
    auto param = SceneCardViewParam::Create(data, false);
    param.RotationZ = kCardRotation;
    // If the card's template cannot be instantiated, the area stays empty and the rest of the
    // popup is still filled.
    if (auto* card = engine::Runtime::Current().Templates().Instantiate<UISceneCardLarge>(
            sceneCardLargeTemplate, cardArea.Get())) {
        card->Initialize(param, initChecker.get());
    }
    for (std::size_t i = 0; i < rarityStars.size(); ++i) {
        // Star 0 stands for rarity 1, so a rarity of 3 shows stars 0, 1 and 2 and hides 3 and 4.
        rarityStars[i]->SetActive(data.rarity >= static_cast<int>(i) + 1);
    }
    const Data::SceneCardDetailUserData user =
        data.userData.value_or(Data::SceneCardDetailUserData{});
    const Data::LevelData rank = user.rank.value_or(Data::LevelData{});
    skillLevelMaxIcon->SetActive(rank.current == rank.max);
    // Turns a percentage into the gauge's fraction: 45 gives 0.45, and a record without rankExp
    // gives an empty gauge.
    skillExpGauge->SetFillAmount(
        static_cast<float>(user.rankExp ? user.rankExp->percentageToNext : 0) / 100.0f);
    rankLabelText->SetTextFromMessageMasterId("G_common_fixed_text_scenecard_level");
    skillDescLabelText->SetTextFromMessageMasterId("G_common_fixed_text_skill_description");
    cardNameText->SetTextFromMessageMasterId(data.sceneCardNameMsgId);
    skillLevelText->SetTextFormat("{0}", rank.current);
    skillDescText->SetTextFromMessageMasterId(user.skillDescMsgId);
    skillParamText->SetText(user.displaySkillParamText);
    usePointText->SetTextFormat("{0}", user.usePoint);
    usePointLimitText->SetTextFormat("{0}", user.limitUsePoint);
    const Data::SeriesPartChapterData chapter =
        data.chapterInfo.value_or(Data::SeriesPartChapterData{});
    const std::string part = Utility::MessageText(chapter.partTitleMsgId);
    const std::string title = Utility::MessageText(chapter.chapterTitleMsgId);
    const std::string number = sceneNumber(data.chapterSceneNum);
    // The order is what the message's placeholders count on: part title, chapter title, then the
    // padded number, so scene 7 goes in as "007".
    const engine::FormatArg collection[] = {part, title, number};
    collectionText->SetText(
        Utility::MessageText("G_cardDetail_scenecard_part_chapter", collection));
    // The button keeps a copy of the record because data is borrowed just for this call. The
    // reward popup's Create does not call takeLock, so the lock this popup holds does not stop it.
    usePointButton->SetOnClickAction(
        [data] { SceneCardUsePointRewardPopup::Create(data, nullptr); });

    // Filled before the bonus button gets its action, which dereferences this optional without
    // testing it.
    stagemapBonus.emplace(Utility::MessageText(data.sceneCardNameMsgId),
                          user.stagemapBonuses.value_or(std::vector<Data::CardStagemapBonusData>{}),
                          DeckEdit::CardType::scene);
    // The actions hold a Ref and test it on each tap, so a tap that comes after the popup is gone
    // does nothing.
    engine::Ref<SceneCardDetailPopup> self = this;
    challengeBonusButton->SetOnClickAction([self] {
        if (self) {
            Zavel::Common::Dialog::SystemDialog::CreateOkDialog(
                self->stagemapBonus->DialogContentText().c_str(), nullptr);
        }
    });
    closeButton->SetOnClickAction([self] {
        if (self) {
            self->OnClose();
        }
    });
    showWhenLoaded();
}

// A Ref added to the template needs a line here, or the copy would go on changing the template's
// own object. The card's template path is a plain string and stagemapBonus is filled in initWith,
// so neither is remapped.
void SceneCardDetailPopup::OnCloned(const engine::CloneMap& map) {
    CardDetailPopupBase::OnCloned(map);
    cardArea = map.Remap(cardArea);
    for (auto& star : rarityStars) {
        star = map.Remap(star);
    }
    skillLevelMaxIcon = map.Remap(skillLevelMaxIcon);
    skillExpGauge = map.Remap(skillExpGauge);
    cardNameText = map.Remap(cardNameText);
    rankLabelText = map.Remap(rankLabelText);
    skillDescLabelText = map.Remap(skillDescLabelText);
    skillLevelText = map.Remap(skillLevelText);
    skillDescText = map.Remap(skillDescText);
    skillParamText = map.Remap(skillParamText);
    usePointText = map.Remap(usePointText);
    usePointLimitText = map.Remap(usePointLimitText);
    collectionText = map.Remap(collectionText);
    challengeBonusButton = map.Remap(challengeBonusButton);
    usePointButton = map.Remap(usePointButton);
    closeButton = map.Remap(closeButton);
}

}  // namespace Zavel::Scenes::Common::SceneCard
