/*
 * Fills the twelve-day sheet and supplies its sounds and its closing rainbow. Open chooses the
 * voice and starts the popup; the base then calls setUp, which copies the pattern item for each
 * day, marks today's view as animationItem and queues pictures and sounds on the shared checker.
 * After the load wait the base calls playOpening, stamps animationItem, and awaits afterStamp for
 * the rainbow. unloadSounds mirrors the loads of setUp, so card id and voice type must stay the
 * same between the two.
 */
#include "Scenes/LoginBonus/NormalLoginBonusPopup.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "Common/Master/MasterManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "Common/Utility/SetActiveIfPresent.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "Scenes/LoginBonus/LoginBonusUtility.h"
#include "Scenes/LoginBonus/UINormalLoginBonusItem.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::LoginBonus {

namespace {

using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Scenes::Common::Utility::DateUtility;
using Zavel::Scenes::Common::Voice::VoiceManager;

constexpr std::array kNormalSheetCues{SoundCueName::zvl_se_menu_loginbonus};
// The sheet has no built-in cue of its own; the empty list fills the first argument of the load
// and unload calls.
constexpr std::span<const Zavel::Common::Sounds::InBuildSoundCueName> kNormalInBuildCues{};

// A missing date becomes empty text, so the period line is still written.
std::string dateText(const std::optional<Zavel::Common::Utility::DateTime>& time) {
    return time ? DateUtility::ToString_MMdd_ddd(*time) : std::string();
}

}  // namespace

void NormalLoginBonusPopup::Open(const std::string& currentCharaCardId,
                                 const LoginBonusData& loginBonusData,
                                 std::int32_t continuousLoginDays,
                                 std::function<void()> closeCallback) {
    using Zavel::Scenes::Common::Dialog::AssetBundleItem;
    openTemplate(
        Common::Dialog::AssetPath(
            AssetBundleItem::Scenes__LoginBonus__NormalLoginBonus__UITemplates__NormalLoginBonus),
        [currentCharaCardId, loginBonusData, continuousLoginDays,
         closeCallback](engine::SceneObject& made) {
            auto* popup = made.GetComponent<NormalLoginBonusPopup>();
            if (!popup) {
                return false;
            }
            // Set before start, since start launches the task whose setUp loads the cue sheet for
            // this voice.
            popup->voiceType = GetLoginVoiceType(continuousLoginDays);
            popup->start(currentCharaCardId, loginBonusData, closeCallback);
            // The popup now holds its copy of closeCallback; returning true keeps openTemplate
            // from calling the other copy.
            return true;
        },
        closeCallback);
}

NormalLoginBonusPopup::CharaCardVoiceType NormalLoginBonusPopup::GetLoginVoiceType(
    std::int32_t continuousLoginDays) {
    // The lower bound keeps 0 and negative counts out, which also divide by three: 6 gives
    // login_consecutive, 7 and 0 give login_normal, and -12 falls through to the absence test
    // below.
    if (continuousLoginDays >= 1 && continuousLoginDays % 3 == 0) {
        return CharaCardVoiceType::login_consecutive;
    }
    // The limit is inclusive: -10 gives login_longinterval, -9 still login_normal.
    if (continuousLoginDays <= -10) {
        return CharaCardVoiceType::login_longinterval;
    }
    return CharaCardVoiceType::login_normal;
}

bool NormalLoginBonusPopup::setUp() {
    periodText->SetTextFromMessageMasterIdFormat("G_loginBonus_period_001",
                                                 dateText(loginBonusData.startDt),
                                                 dateText(loginBonusData.endDt));
    // The pattern is hidden, and each copy is switched on by itself below.
    loginBonusItem->Owner().SetActive(false);
    const engine::Vec2 cell = engine::RectTransform::Of(loginBonusItem->Owner()).SizeDelta();
    days.clear();
    for (std::int32_t day = 1; day <= StampCount; ++day) {
        engine::SceneObject* made = engine::SceneObject::Instantiate(
            loginBonusItem->Owner(), loginBonusItem->Owner().Parent(), false);
        made->SetActive(true);
        auto* view = made->GetComponent<UINormalLoginBonusItem>();
        // With loginDays at 5, days 1 to 4 start as got, day 5 waits for its stamp and 6 to 12
        // stay open. If loginDays lies outside 1 to 12, no view becomes animationItem and the
        // stamp is passed over.
        const bool isToday = day == loginBonusData.loginDays;
        // Only today's view gets the card id; for the others the empty id means no block picture
        // is loaded.
        view->Init(LoginBonusUtility::GetItemDataFromDay(loginBonusData, day),
                   day < loginBonusData.loginDays, day, isToday ? currentCharaCardId : "",
                   checker.get());
        // Day 6 has index 5, so column 1 and row 1: with cells of 130 by 160 and gaps of 10 and 12
        // it lands at x 140 and y -172.
        const int column = (day - 1) % Columns;
        const int row = (day - 1) / Columns;
        engine::RectTransform::Of(*made).SetAnchoredPosition(
            {static_cast<float>(column) * (cell.x + spacingListItem.x),
             -static_cast<float>(row) * (cell.y + spacingListItem.y)});
        days.push_back(view);
        if (isToday) {
            animationItem = view;
        }
    }
    // The sheet's last reward, as its explanation promises it.
    std::int32_t lastDay = 0;
    // Takes the largest loginsTo, so the entries need not be in order: ranges 6 to 10 and 1 to 5
    // give 10. Without a list lastDay stays 0, no reward is found and the explanation is left
    // empty.
    for (const auto& entry : loginBonusData.itemList.value_or(
             std::vector<Zavel::Common::Network::Http::Protocol::Data::LoginBonusItemData>{})) {
        lastDay = std::max(lastDay, entry.loginsTo);
    }
    if (const auto* last = LoginBonusUtility::GetItemDataFromDay(loginBonusData, lastDay)) {
        explanationText->SetTextFromMessageMasterIdFormat(
            "G_loginBonus_normal_dialog_001",
            Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(last->name),
            last->qty);
    } else {
        explanationText->SetText("");
    }
    if (animationMyFuboImage) {
        // Shown with its picture only: a card without a block leaves no empty plate.
        animationMyFuboImage->SetEnabled(false);
        Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader::LoadBlockBase(
            currentCharaCardId, checker.get(), Common::ShowSpriteOnArrival(animationMyFuboImage));
    }
    // The rainbow's parts stay hidden until afterStamp shows them.
    Zavel::Common::Utility::SetActiveIfPresent(animationParts1, false);
    Zavel::Common::Utility::SetActiveIfPresent(animationParts2, false);
    const std::array<std::string, 1> cards{currentCharaCardId};
    const std::array<CharaCardVoiceType, 1> voices{voiceType};
    // Both loads go on the checker, so the sheet does not appear before the voice and stamp sound
    // that playOpening needs are done loading.
    VoiceManager::Instance().LoadCueSheets(cards, voices, checker);
    SoundManager::Instance()->LoadCueSheets(kNormalInBuildCues, kNormalSheetCues, checker);
    return true;
}

void NormalLoginBonusPopup::playOpening() {
    SoundManager::Instance()->PlaySe(SoundCueName::zvl_se_menu_loginbonus);
    VoiceManager::Instance().PlayVoice(currentCharaCardId, voiceType);
}

engine::Task NormalLoginBonusPopup::afterStamp() {
    // Shown before the clip is looked for, so without a clip the band still appears, at rest.
    Zavel::Common::Utility::SetActiveIfPresent(animationParts1, true);
    Zavel::Common::Utility::SetActiveIfPresent(animationParts2, true);
    if (!animationPlayer || !animationPlayer->HasClip(RainbowClip)) {
        co_return;
    }
    animationPlayer->Play(RainbowClip);
    // Asked again while waiting, so the wait ends when the clip ends, a touch asks to skip, or the
    // player is gone. If the stamp was already skipped, it is false from the start.
    const auto playing = [this] {
        return animationPlayer && animationPlayer->IsPlay() && !isSkipRequested();
    };
    co_await engine::WaitWhile{playing};
    // A skip leaves the clip part way; moving it to its total time shows the finished rainbow.
    if (isSkipRequested() && animationPlayer) {
        animationPlayer->SetTime(animationPlayer->GetTotalTime());
    }
}

void NormalLoginBonusPopup::unloadSounds() {
    const std::array<std::string, 1> cards{currentCharaCardId};
    const std::array<CharaCardVoiceType, 1> voices{voiceType};
    VoiceManager::Instance().UnloadCueSheets(cards, voices);
    SoundManager::Instance()->UnloadCueSheets(kNormalInBuildCues, kNormalSheetCues);
}

void NormalLoginBonusPopup::OnCloned(const engine::CloneMap& map) {
    // The base must be called as well, since it remaps the references this class inherits. The
    // days list is left out because setUp fills it after the popup has been made.
    LoginBonusPopupBase::OnCloned(map);
    periodText = map.Remap(periodText);
    loginBonusItem = map.Remap(loginBonusItem);
    animationPlayer = map.Remap(animationPlayer);
    animationParts1 = map.Remap(animationParts1);
    animationParts2 = map.Remap(animationParts2);
    animationMyFuboImage = map.Remap(animationMyFuboImage);
}

}  // namespace Zavel::Scenes::LoginBonus
