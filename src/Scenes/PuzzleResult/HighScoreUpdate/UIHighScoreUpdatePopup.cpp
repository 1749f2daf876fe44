/*
 * Shows a new high score for a player, a fubo card or a ranking, with picture, sound, voice and
 * animation. Each Open method follows the same path: create() makes a hidden instance, commonInit
 * sets what the views share, the picture load is started, and waitAndShow reveals the popup when
 * everything on the shared checker has arrived. From there playAnimation runs the effects, and OK
 * ends the popup and calls back.
 */
#include "Scenes/PuzzleResult/HighScoreUpdate/UIHighScoreUpdatePopup.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate {

namespace {

using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;
namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;

// Used for loading, playing and unloading alike, so commonInit and onClickOk deal with the same
// set.
constexpr std::array<SoundCueName, 1> kSoundCueNames{SoundCueName::zvl_se_menu_highscore};

}  // namespace

UIHighScoreUpdatePopup* UIHighScoreUpdatePopup::create() {
    engine::SceneObject* instance = Scenes::Common::Dialog::InstantiateDownloadedTemplate(
        Scenes::Common::Dialog::AssetBundleItem::
            Scenes__PuzzleResult__HighScoreUpdate__UITemplates__HighScoreUpdate);
    auto* popup = instance->GetComponent<UIHighScoreUpdatePopup>();
    if (!popup) {
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the high-score template holds no popup");
    }
    auto* group = instance->GetComponent<engine::CanvasGroup>();
    // Invisible and not interactable until waitAndShow turns both back, so OK cannot be pressed on
    // a half-loaded popup.
    group->SetAlpha(0);
    group->SetInteractable(false);
    return popup;
}

// The loads are started before waitAndShow, since its wait is meant to cover them; a load added
// after that call could miss it.
UIHighScoreUpdatePopup* UIHighScoreUpdatePopup::OpenPlayerHighScoreView(
    const std::string& charaCardId, std::int64_t score, std::function<void()> closePopupCallback,
    const std::string& playVoiceCharaId) {
    UIHighScoreUpdatePopup* popup = create();
    popup->commonInit(score, HighScoreType::Player, std::move(closePopupCallback));
    popup->loadPicture(IdLoader::CharaCardIdLoader::GetCardMediumName(charaCardId));
    popup->StartTask(popup->waitAndShow(playVoiceCharaId));
    return popup;
}

UIHighScoreUpdatePopup* UIHighScoreUpdatePopup::OpenRankingHighScoreView(
    const std::string& bgImageId, std::int64_t score, const RankingData& rankingData,
    std::function<void()> closePopupCallback, const std::string& playVoiceCharaId) {
    UIHighScoreUpdatePopup* popup = create();
    popup->commonInit(score, HighScoreType::Ranking, std::move(closePopupCallback));
    // A ranking without a picture of its own shows the popup's plain ground.
    if (!bgImageId.empty()) {
        popup->loadPicture(IdLoader::CharaIdLoader::GetRankingHighScoreBgName(bgImageId));
    }
    // The ranking data is read here, before the method returns, so the caller's object need not
    // outlive the call.
    popup->rankingHighScoreRoot->SetData(rankingData.nameMsgId, rankingData.beforeRank,
                                         rankingData.afterRank);
    popup->StartTask(popup->waitAndShow(playVoiceCharaId));
    return popup;
}

UIHighScoreUpdatePopup* UIHighScoreUpdatePopup::OpenFuboHighScoreView(
    const std::string& charaCardId, std::int64_t score, const std::string& charaCardNameId,
    std::function<void()> closePopupCallback, const std::string& playVoiceCharaId) {
    UIHighScoreUpdatePopup* popup = create();
    popup->commonInit(score, HighScoreType::Fubo, std::move(closePopupCallback));
    popup->loadPicture(IdLoader::CharaCardIdLoader::GetCardMediumName(charaCardId));
    popup->fuboHighScoreRoot->SetData(charaCardNameId);
    popup->StartTask(popup->waitAndShow(playVoiceCharaId));
    return popup;
}

// The load is tied to the checker, so the popup stays hidden until the picture is dealt with.
void UIHighScoreUpdatePopup::loadPicture(const std::string& path) {
    Scenes::Common::ChromeLoads::Current().Sprite(
        path, checker.get(), Scenes::Common::SetSpriteOnArrival(charaCardImage));
}

void UIHighScoreUpdatePopup::commonInit(std::int64_t score, HighScoreType type,
                                        std::function<void()> callback) {
    closePopupCallback = std::move(callback);
    scoreTexture->SetNumber(score);
    // Exactly one view is active afterwards, whatever the template had switched on.
    playerHighScoreRoot->SetActive(type == HighScoreType::Player);
    fuboHighScoreRoot->Owner().SetActive(type == HighScoreType::Fubo);
    rankingHighScoreRoot->Owner().SetActive(type == HighScoreType::Ranking);
    // The click handler holds a reference it can test, so a click that comes after the popup is
    // destroyed does nothing.
    engine::Ref<UIHighScoreUpdatePopup> self = this;
    okBUtton->SetOnClickAction([self] {
        if (self) {
            self->onClickOk();
        }
    });
    SoundManager::Instance()->LoadCueSheets({}, kSoundCueNames, checker);
}

// The id is taken by value: the coroutine outlives the Open call, whose string reference may be
// gone by the time the wait ends.
engine::Task UIHighScoreUpdatePopup::waitAndShow(std::string playVoiceCharaId) {
    co_await checker->AllLoadWait();
    auto* group = Owner().GetComponent<engine::CanvasGroup>();
    group->SetAlpha(1);
    group->SetInteractable(true);
    // Started only after the popup is visible, so sound and voice begin together with the picture.
    StartTask(playAnimation(std::move(playVoiceCharaId)));
}

// An empty id means no voice. The default clip is polled once a frame until it ends, then the loop
// clip starts and is not waited for. If the default clip is missing, the loop starts at once.
engine::Task UIHighScoreUpdatePopup::playAnimation(std::string playVoiceCharaId) {
    SoundManager::Instance()->PlaySe(SoundCueName::zvl_se_menu_highscore);
    if (!playVoiceCharaId.empty()) {
        Scenes::Common::Voice::VoiceManager::Instance().PlayVoice(
            playVoiceCharaId,
            Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType::highscore);
    }
    if (playClip("Default")) {
        while (animationPlayer->IsPlay()) {
            co_await engine::NextFrame();
        }
    }
    playClip("Loop");
}

// The result tells playAnimation whether there is anything to wait for. A true result also means
// animationPlayer is set, which its polling loop relies on.
bool UIHighScoreUpdatePopup::playClip(const char* name) {
    // A template without the clip still shows its popup and takes its OK.
    if (!animationPlayer || !animationPlayer->HasClip(name)) {
        engine::Log::Warning(std::string("the high-score popup has no clip ") + name);
        return false;
    }
    animationPlayer->Play(name);
    return true;
}

void UIHighScoreUpdatePopup::onClickOk() {
    SoundManager::Instance()->UnloadCueSheets({}, kSoundCueNames);
    // The callback is moved to a local first because the popup that owns it is destroyed next. It
    // runs last, so it may open another popup without this one in the way.
    std::function<void()> callback = std::move(closePopupCallback);
    engine::SceneObject::Destroy(&Owner());
    if (callback) {
        callback();
    }
}

// After cloning, the fields must point to the clone's own parts, or the popup would change the
// template's instead.
void UIHighScoreUpdatePopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    charaCardImage = map.Remap(charaCardImage);
    scoreTexture = map.Remap(scoreTexture);
    okBUtton = map.Remap(okBUtton);
    playerHighScoreRoot = map.Remap(playerHighScoreRoot);
    fuboHighScoreRoot = map.Remap(fuboHighScoreRoot);
    rankingHighScoreRoot = map.Remap(rankingHighScoreRoot);
    animationPlayer = map.Remap(animationPlayer);
}

}  // namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate
