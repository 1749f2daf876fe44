/*
 * Fills the template registry with the app's objects in code. Most entries come from one
 * registration call per module, each given only the registry. The scene manager and the app
 * controller are built inline at the end. The controller's builder creates no managers itself: it
 * writes their template paths into the controller's fields, and those paths must match the keys
 * under which the modules register. The event system is the exception, made directly as a child of
 * the controller.
 */
#include "App/AppTemplates.h"

#include "App/ZavelAppController.h"
#include "Common/AndroidBackKey/AndroidBackKeyTemplates.h"
#include "Common/Dialog/DialogTemplates.h"
#include "Common/Loading/LoadingTemplates.h"
#include "Common/Popup/PopupTemplates.h"
#include "Common/Sounds/SoundManagerTemplate.h"
#include "Common/Touch/TouchTemplates.h"
#include "Common/Transition/TransitionTemplates.h"
#include "Scenes/AreaMap/AreaMapTemplates.h"
#include "Scenes/Collection/CollectionTemplates.h"
#include "Scenes/Common/CharaCard/CharaCardTemplates.h"
#include "Scenes/Common/ChromeTemplates.h"
#include "Scenes/Common/Introduction/IntroductionTemplates.h"
#include "Scenes/Common/Notice/NoticeTemplates.h"
#include "Scenes/Common/Popup/ContentsWrapPopupTemplate.h"
#include "Scenes/Common/Popup/OpeningMoviePopupTemplate.h"
#include "Scenes/Common/SceneCard/SceneCardTemplates.h"
#include "Scenes/DeckEdit/DeckEditTemplates.h"
#include "Scenes/Exchange/ExchangeTemplates.h"
#include "Scenes/Friend/FriendTemplates.h"
#include "Scenes/Gacha/GachaTemplates.h"
#include "Scenes/Game/GameManagerTemplate.h"
#include "Scenes/Game/UI/HudTemplates.h"
#include "Scenes/Information/InformationTemplates.h"
#include "Scenes/Introduction/IntroductionPopupTemplates.h"
#include "Scenes/LoginBonus/LoginBonusTemplates.h"
#include "Scenes/Mission/MissionTemplates.h"
#include "Scenes/MultiMatching/MultiMatchingTemplate.h"
#include "Scenes/MyProfile/MyProfileTemplates.h"
#include "Scenes/OtherProfile/OtherProfileTemplate.h"
#include "Scenes/PlayerLvUp/PlayerLvUpTemplate.h"
#include "Scenes/PresentBox/PresentBoxTemplates.h"
#include "Scenes/PuzzleResult/StageResultTemplates.h"
#include "Scenes/PuzzleSetup/PuzzleSetupPopupTemplate.h"
#include "Scenes/PuzzleSetup/SupportSelect/SupportSelectPopupTemplate.h"
#include "Scenes/Ranking/RankingTemplates.h"
#include "Scenes/SceneBase.h"
#include "Scenes/SceneManager.h"
#include "Scenes/Setting/Dialogs/SettingDialogTemplates.h"
#include "Scenes/Setting/SettingTemplates.h"
#include "Scenes/Shop/ShopTemplates.h"
#include "Scenes/StageCharaPuzzleResult/StageCharaResultTemplates.h"
#include "Scenes/StageCharaPuzzleSetup/PuzzleSetupPopupTemplate.h"
#include "Scenes/StageMap/StageMapTemplates.h"
#include "Scenes/StagecharaStage/StagecharaTemplates.h"
#include "Scenes/Title/TitleTemplates.h"
#include "engine/ui/event_system.h"

namespace Zavel::App {

void AppTemplates::Register(engine::TemplateRegistry& registry) {
    // No call in this list uses the result of an earlier one; they share only the registry. A new
    // module needs its own line here, or its templates stay unknown to the registry.
    Zavel::Common::Transition::TransitionTemplates::Register(registry);
    Zavel::Common::Loading::LoadingTemplates::Register(registry);
    // Common without a prefix resolves from Zavel::App outwards to Zavel::Common. It is a
    // different namespace from Scenes::Common, which the notice, introduction and card
    // registrations below use.
    Common::Popup::RegisterPopupTemplates(registry);
    Common::Dialog::RegisterDialogTemplates(registry);
    Zavel::Common::Touch::RegisterTouchTemplates(registry);
    Zavel::Common::Sounds::RegisterSoundManagerTemplate(registry);
    Zavel::Common::AndroidBackKey::RegisterAndroidBackKeyTemplates(registry);
    Scenes::Common::Notice::RegisterNoticeTemplates(registry);
    Scenes::Common::Popup::RegisterContentsWrapPopupTemplate(registry);
    Scenes::Common::Introduction::RegisterIntroductionTemplates(registry);
    Scenes::Common::RegisterChromeTemplates(registry);
    Scenes::Shop::RegisterShopTemplates(registry);
    Scenes::Common::CharaCard::RegisterCharaCardTemplates(registry);
    Scenes::Common::SceneCard::RegisterSceneCardTemplates(registry);
    Scenes::Introduction::RegisterIntroductionPopupTemplates(registry);
    // Built under the path that the popup's downloaded bundle names.
    Scenes::Common::Popup::RegisterOpeningMoviePopupTemplate(registry);
    Scenes::Title::RegisterTitleTemplates(registry);
    Scenes::Game::UI::HudTemplates::Register(registry);
    Scenes::Game::GameManagerTemplate::Register(registry);
    Scenes::Setting::Dialogs::RegisterSettingDialogTemplates(registry);
    Scenes::Setting::RegisterSettingTemplates(registry);
    Scenes::PuzzleSetup::SupportSelect::RegisterSupportSelectPopupTemplate(registry);
    // The next two functions share a name but sit in different namespaces, PuzzleSetup and
    // StageCharaPuzzleSetup. They are separate registrations, so both lines are needed.
    Scenes::PuzzleSetup::RegisterPuzzleSetupPopupTemplate(registry);
    Scenes::StageCharaPuzzleSetup::RegisterPuzzleSetupPopupTemplate(registry);
    Scenes::PuzzleResult::RegisterStageResultTemplates(registry);
    Scenes::PlayerLvUp::RegisterPlayerLvUpTemplate(registry);
    Scenes::AreaMap::RegisterAreaMapTemplates(registry);
    Scenes::StageMap::RegisterStageMapTemplates(registry);
    Scenes::StagecharaStage::RegisterStagecharaTemplates(registry);
    Scenes::StageCharaPuzzleResult::RegisterStageCharaResultTemplates(registry);
    Scenes::Gacha::RegisterGachaTemplates(registry);
    Scenes::DeckEdit::RegisterDeckEditTemplates(registry);
    Scenes::Friend::RegisterFriendTemplates(registry);
    Scenes::PresentBox::RegisterPresentBoxTemplates(registry);
    Scenes::Information::RegisterInformationTemplates(registry);
    Scenes::Mission::RegisterMissionTemplates(registry);
    Scenes::Exchange::RegisterExchangeTemplates(registry);
    Scenes::LoginBonus::RegisterLoginBonusTemplates(registry);
    Scenes::Ranking::RegisterRankingTemplates(registry);
    Scenes::Collection::RegisterCollectionTemplates(registry);
    Scenes::MultiMatching::RegisterMultiMatchingTemplate(registry);
    Scenes::MyProfile::RegisterMyProfileTemplates(registry);
    Scenes::OtherProfile::RegisterOtherProfileTemplate(registry);
    // SceneManager here is this struct's path constant, used as the key, while
    // Scenes::SceneManager below is the component type. The builder captures nothing, so it
    // depends on no local of Register and can run after it has returned.
    registry.Register(SceneManager, [](engine::SceneObject& parent) {
        // This string names the object in the scene tree. It is separate from the registry key, so
        // changing one doesn't change the other.
        engine::SceneObject* root = engine::SceneObject::Create("SceneManager", &parent);
        root->AddComponent<Scenes::SceneManager>();
        return root;
    });
    // The key is a constant of SceneBase, so this registration and the code that asks for the
    // controller by that constant cannot drift apart.
    registry.Register(Scenes::SceneBase::AppControllerTemplate, [](engine::SceneObject& parent) {
        engine::SceneObject* root = engine::SceneObject::Create("ZavelAppController", &parent);
        // The component pointer is kept because the template fields belong to the controller,
        // while the builder must return the scene object that holds it.
        auto* controller = root->AddComponent<ZavelAppController>();
        // From here on, each field gets a path and not an object. Taking the paths from the
        // modules' constants means that a path renamed there is followed here. A manager added to
        // the controller needs both its registration above and its field set here.
        controller->popupManagerTemplate = Common::Popup::PopupManagerTemplatePath;
        controller->touchStopperTemplate = Zavel::Common::Touch::TouchStopperTemplatePath;
        controller->transitionAnimatorTemplate =
            Zavel::Common::Transition::TransitionTemplates::TransitionAnimator;
        // Again the path constant of this struct, the same key as the inline registration above.
        controller->sceneManagerTemplate = SceneManager;
        controller->soundManagerTemplate = Zavel::Common::Sounds::SoundManagerTemplatePath;
        // LoadingManager is here a constant of LoadingTemplates, not the class of that name.
        controller->networkLoadingTemplate =
            Zavel::Common::Loading::LoadingTemplates::LoadingManager;
        // Touches reach the UI only through an event system; it lives as long as the app.
        engine::SceneObject::Create("EventSystem", root)->AddComponent<engine::EventSystem>();
        controller->touchEffectManagerTemplate =
            Zavel::Common::Touch::TouchEffectManagerTemplatePath;
        controller->noticeManagerTemplate = Scenes::Common::Notice::NoticeManagerTemplatePath;
        controller->androidBackKeyManagerTemplate =
            Zavel::Common::AndroidBackKey::AndroidBackKeyManagerTemplatePath;
        // The caller gets the controller's object; the event system hangs below it and is reached
        // only through the tree.
        return root;
    });
}

}  // namespace Zavel::App
