/*
 * Open instantiates the bundled template through the base class and passes the sheet to the
 * popup's start. setUp then matches the hand-placed views to the sheet's days, picks the view to
 * animate and queues the sound. The remaining overrides play that sound, unload it and remap the
 * views of a clone.
 */
#include "Scenes/LoginBonus/BeginnerLoginBonusPopup.h"

#include <array>
#include <span>
#include <utility>

#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/LoginBonus/LoginBonusUtility.h"
#include "Scenes/LoginBonus/UIBaseLoginBonusItem.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::LoginBonus {

namespace {

using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;

// Loading and unloading both use these two lists, so what setUp loads is exactly what unloadSounds
// releases. The in-build list is empty because this popup plays only the one cue below.
constexpr std::array kBeginnerSheetCues{SoundCueName::zvl_se_menu_loginbonus_beginner};
constexpr std::span<const Zavel::Common::Sounds::InBuildSoundCueName> kBeginnerInBuildCues{};

}  // namespace

void BeginnerLoginBonusPopup::Open(const std::string& currentCharaCardId,
                                   const LoginBonusData& loginBonusData,
                                   std::function<void()> closeCallback) {
    using Zavel::Scenes::Common::Dialog::AssetBundleItem;
    // The lambda captures copies, so filling the popup does not depend on the caller's card id and
    // data still being alive. It returns false when the made object lacks this component. The
    // close callback goes both to the popup and to openTemplate itself.
    openTemplate(
        Common::Dialog::AssetPath(
            AssetBundleItem::
                Scenes__LoginBonus__BeginnerLoginBonus__UITemplates__BeginnerLoginBonus),
        [currentCharaCardId, loginBonusData, closeCallback](engine::SceneObject& made) {
            auto* popup = made.GetComponent<BeginnerLoginBonusPopup>();
            if (!popup) {
                return false;
            }
            popup->start(currentCharaCardId, loginBonusData, closeCallback);
            return true;
        },
        closeCallback);
}

// A missing item list counts as zero rewards. The comparison comes first, so a rejected sheet
// touches no view and loads no sound.
bool BeginnerLoginBonusPopup::setUp() {
    const std::size_t rewards = loginBonusData.itemList ? loginBonusData.itemList->size() : 0;
    if (loginBonusItemList.size() != rewards) {
        engine::Log::Error("初心者ボーナスの報酬個数が不一致です: " + loginBonusData.loginBonusId);
        return false;
    }
    // Days count from 1 in view order. With loginDays 3, views 1 and 2 are passed as already
    // received, view 3 gets the card id and becomes animationItem, and view 4 onward gets neither.
    // If loginDays matches no view, animationItem is not set here.
    std::int32_t day = 0;
    for (const auto& view : loginBonusItemList) {
        ++day;
        const bool isToday = day == loginBonusData.loginDays;
        view->Init(LoginBonusUtility::GetItemDataFromDay(loginBonusData, day),
                   day < loginBonusData.loginDays, day, isToday ? currentCharaCardId : "",
                   checker.get());
        if (isToday) {
            animationItem = view;
        }
    }
    explanationText->SetTextFromMessageMasterId("G_loginBonus_beginner_dialog_001");
    // Uses the same checker as the views, so the sound and the item loads are tracked together.
    SoundManager::Instance()->LoadCueSheets(kBeginnerInBuildCues, kBeginnerSheetCues, checker);
    return true;
}

void BeginnerLoginBonusPopup::playOpening() {
    SoundManager::Instance()->PlaySe(SoundCueName::zvl_se_menu_loginbonus_beginner);
}

void BeginnerLoginBonusPopup::unloadSounds() {
    SoundManager::Instance()->UnloadCueSheets(kBeginnerInBuildCues, kBeginnerSheetCues);
}

// The base class remaps its own fields first. The loop goes by reference because it must replace
// the entries in the vector, which still refer to the template's views.
void BeginnerLoginBonusPopup::OnCloned(const engine::CloneMap& map) {
    LoginBonusPopupBase::OnCloned(map);
    for (auto& view : loginBonusItemList) {
        view = map.Remap(view);
    }
}

}  // namespace Zavel::Scenes::LoginBonus
