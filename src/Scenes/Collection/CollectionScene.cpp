/*
 * Opens, runs and closes the collection scene. LoadResources drops what an earlier visit left,
 * reads the save data, places the two menus and the footer, and waits for their loads and the
 * sounds on one checker. Initialize then shows the chara side, and the transition steps start the
 * music and the entrance voice. The footer's handlers switch sides or leave, and leaving ends in
 * finalize, which saves and cleans up before going back.
 */
#include "Scenes/Collection/CollectionScene.h"

#include <array>
#include <stdexcept>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Network/Http/Protocol/Data/CharaCardVoiceType.h"
#include "Common/Network/Http/Protocol/Data/TutorialAdviceId.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Collection/CharaCard/CharaCardImage.h"
#include "Scenes/Collection/CharaCard/CharaCardItem.h"
#include "Scenes/Collection/CharaCard/CharaCardMenu.h"
#include "Scenes/Collection/CollectionRewardNetMsgManager.h"
#include "Scenes/Collection/CollectionSaveData.h"
#include "Scenes/Collection/CollectionSceneDataPack.h"
#include "Scenes/Collection/Common/CollectionSpriteManager.h"
#include "Scenes/Collection/SceneCard/SceneCardMenu.h"
#include "Scenes/Collection/ServerStoreDataManager.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Tutorial/TutorialManager.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes::Collection {

namespace {

using Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
using Zavel::Scenes::Common::Voice::VoiceManager;

}  // namespace

CollectionScene::CollectionScene() = default;
CollectionScene::~CollectionScene() = default;

CharaCard::CharaCardMenu* CollectionScene::CharaCardMenu() const {
    return charaCardMenu.Get();
}

SceneCard::SceneCardMenu* CollectionScene::SceneCardMenu() const {
    return sceneCardMenu.Get();
}

// The scene component sits on an object of its own, while its UI goes under the canvas; uiRoot is
// the link between the two, and LoadResources places no template without it.
void CollectionScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::Collection), "Collection", [] {
        engine::SceneObject* canvas =
            SceneCanvas::Create("CollectionCanvas", SceneCamera::Create({0.93f, 0.91f, 0.96f, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* scene =
            engine::SceneObject::Create("CollectionScene")->AddComponent<CollectionScene>();
        scene->uiRoot = Zavel::Common::Extensions::CreateStretchedChild("UIRoot", *canvas);
    });
}

engine::Task CollectionScene::LoadResources(std::shared_ptr<SceneDataPack> pack) {
    // A visit that ended without its leaving step (a scene change from elsewhere) must not
    // hand its caches, reports or listeners to this one.
    Common::CollectionSpriteManager::Destroy();
    CollectionRewardNetMsgManager::Destroy();
    ServerStoreDataManager::Destroy();
    // The cast gives null for a pack of another type, and the scene cannot go on without the
    // server's answer.
    dataPack = CastDataPack<CollectionSceneDataPack>(pack);
    if (!dataPack) {
        throw std::logic_error("the collection opens only on a CollectionSceneDataPack");
    }
    // Both menus share this one record, so what they set in it is what finalize writes back.
    saveData = std::make_shared<CollectionSaveData>(CollectionSaveData::Load());
    // Without the key the optional stays empty, and the chara menu is told of no main-deck card.
    if (SavePrefs::HasKey(SaveKey::MainDeckCharaCardId)) {
        mainDeckCharaCardId = SavePrefs::Get<std::string>(SaveKey::MainDeckCharaCardId);
    }
    // One card for the check, the sheet and the voice, or the voice of another card than
    // the loaded sheet's would be asked for and nothing would play.
    moveVoiceCharaCardId = dataPack->GetResponse().currentCharaCardId;
    // Needs a current card and at least one unlocked cue for it. The flag decides both the sheet
    // load below and the playing in OnTransitionOpened, so the voice is not played without its
    // sheet having been asked for.
    isPlayMoveVoice =
        !moveVoiceCharaCardId.empty() &&
        !VoiceManager::Instance()
             .GetUnlockCueNameDictionary(moveVoiceCharaCardId, CharaCardVoiceType::move_collection)
             .empty();
    // Gathers the templates, the sounds and the voice sheet into one wait. The placing calls get a
    // bare pointer, so this local must live until the wait is over; the two menus' callbacks keep
    // shares of their own.
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    if (uiRoot) {
        engine::Ref<CollectionScene> self(this);
        Scenes::Common::PlaceTemplate<CharaCard::CharaCardMenu>(
            AssetPath(AssetBundleItem::Scenes__Collection__UITemplates__CharaCardMenu),
            checker.get(), *uiRoot, [self, checker](CharaCard::CharaCardMenu& menu) {
                // Placing may end after the scene is gone, so the handle is tested before anything
                // is touched.
                if (!self) {
                    return;
                }
                self->charaCardMenu = &menu;
                const auto& list = self->dataPack->GetResponse().charaCollectionList;
                // An answer without a collection list gives the menu an empty one. The checker
                // goes along so that the menu's own loads can join the same wait.
                menu.Initialize(
                    list ? *list : std::vector<CharaCard::CharaCardMenu::CollectionData>{},
                    self->saveData, self->mainDeckCharaCardId, checker.get(), *self.Get());
            });
        Scenes::Common::PlaceTemplate<SceneCard::SceneCardMenu>(
            AssetPath(AssetBundleItem::Scenes__Collection__UITemplates__SceneCardMenu),
            checker.get(), *uiRoot, [self, checker](SceneCard::SceneCardMenu& menu) {
                if (!self) {
                    return;
                }
                self->sceneCardMenu = &menu;
                // Hidden as soon as it is placed, so it does not show over the chara side while
                // the rest is still loading.
                menu.Owner().SetActive(false);
                menu.Initialize(self->saveData, checker, *self.Get());
            });
        Scenes::Common::PlaceTemplate<CollectionFooter>(
            AssetPath(AssetBundleItem::Scenes__Collection__UITemplates__CollectionFooter),
            checker.get(), *uiRoot, [self](CollectionFooter& footer) {
                if (!self) {
                    return;
                }
                self->collectionFooter = &footer;
                // The footer knows nothing of the scene but these two actions: one for a changed
                // side, one for the way back.
                footer.Initialize(
                    [self](CollectionFooter::Mode mode) {
                        if (self) {
                            self->onChangeCollectionMode(mode);
                        }
                    },
                    [self] {
                        if (self) {
                            self->onPressBackButton();
                        }
                    });
            });
    }
    static constexpr std::array inBuildCues{InBuildSoundCueName::zvl_se_common_tap_001,
                                            InBuildSoundCueName::zvl_se_common_tap_003,
                                            InBuildSoundCueName::zvl_se_common_tap_back};
    static constexpr std::array cues{SoundCueName::zvl_bgm_menu};
    // The first in-build cue is the one the footer plays on a switch; the music is started in
    // PrepareTransitionOpen.
    SoundManager::Instance()->LoadCueSheets(inBuildCues, cues, checker);
    if (isPlayMoveVoice) {
        const std::array<std::string, 1> cards{moveVoiceCharaCardId};
        const std::array<CharaCardVoiceType, 1> types{CharaCardVoiceType::move_collection};
        VoiceManager::Instance().LoadCueSheets(cards, types, checker);
    }
    co_await checker->AllLoadWait();
    // Done after the wait, since a template placed later would otherwise end up above the footer.
    if (collectionFooter) {
        // Drawn above both sides.
        collectionFooter->Owner().SetAsLastSibling();
    }
}

void CollectionScene::Initialize(std::shared_ptr<SceneDataPack>) {
    // Agrees with the footer, whose mode also starts on the chara side; a change to one start
    // needs the other.
    if (charaCardMenu) {
        charaCardMenu->Owner().SetActive(true);
    }
    if (sceneCardMenu) {
        sceneCardMenu->Owner().SetActive(false);
    }
}

void CollectionScene::PrepareTransitionOpen() {
    SceneBase::PrepareTransitionOpen();
    SoundManager::Instance()->PlayBgm(SoundCueName::zvl_bgm_menu);
}

void CollectionScene::OnTransitionOpened() {
    SceneBase::OnTransitionOpened();
    if (isPlayMoveVoice) {
        // Played once the transition has opened, when the wait in LoadResources has long covered
        // its sheet.
        VoiceManager::Instance().PlayVoice(moveVoiceCharaCardId,
                                           CharaCardVoiceType::move_collection);
    }
    Scenes::Common::Tutorial::TutorialManager::TryCreateTutorialAdvicePopup(
        Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId::tutorial_034, {}, {});
}

void CollectionScene::onChangeCollectionMode(CollectionFooter::Mode mode) {
    const bool isSceneSide = mode == CollectionFooter::Mode::SceneCollection;
    // Before its chapters have come the scene-card side cannot show: both sides stay, and so
    // do the pictures the shown side holds.
    if (isSceneSide && (!sceneCardMenu || !sceneCardMenu->IsInitialized())) {
        return;
    }
    // Cleared before the sides change: done afterwards, it would also throw away any picture the
    // arriving side had just put there.
    Common::CollectionSpriteManager::Instance().ClearCache();
    if (charaCardMenu) {
        charaCardMenu->Owner().SetActive(!isSceneSide);
    }
    if (sceneCardMenu) {
        // The scene-card menu handles its own showing, while the chara menu is simply switched on
        // or off.
        sceneCardMenu->SetSideShown(isSceneSide);
    }
}

void CollectionScene::onPressBackButton() {
    if (isLeaving) {
        return;
    }
    // Never set back, since leaving is final for this scene object.
    isLeaving = true;
    ServerStoreDataManager& store = ServerStoreDataManager::Instance();
    // With nothing to report the scene leaves at once. Otherwise finalize waits for the answer,
    // and it must not run earlier because it destroys the store that sends the report.
    if (!store.HasDisplayedCollectionIds()) {
        finalize();
        return;
    }
    engine::Ref<CollectionScene> self(this);
    store.SendStoreDisplayedCollectionIdsMsg([self](const ServerStoreDataManager::Response&) {
        if (self) {
            self->finalize();
        }
    });
}

// The order counts: the record is saved first, the visit's managers go next, and the return action
// comes last because it leads out of this scene.
void CollectionScene::finalize() {
    if (saveData) {
        saveData->Save();
    }
    Common::CollectionSpriteManager::Destroy();
    CollectionRewardNetMsgManager::Destroy();
    ServerStoreDataManager::Destroy();
    if (dataPack && dataPack->SceneReturnAction()) {
        // The first call fetches the action, the second pair of brackets runs it.
        dataPack->SceneReturnAction()();
    }
}

}  // namespace Zavel::Scenes::Collection
