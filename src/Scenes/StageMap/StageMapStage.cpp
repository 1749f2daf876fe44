/*
 * Runs one stage of the map: its closed or open look, stars, labels, friend button, pictures and
 * animations. Initialize copies the stage's data, draws it as it was before the last play's news,
 * and wires the buttons. PlayOpenAnimation and then PlayStarGetAnimation bring the drawing up to
 * date with that news. The mascot's coming and going turns the stage upright or back and moves the
 * unlock label. Template parts are optional, so a null part is skipped, and the tap checks the
 * drawn look instead of the data.
 */
#include "Scenes/StageMap/StageMapStage.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/SetActiveIfPresent.h"
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeCalculator.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/StageMap/StageMapBossFigure.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "Scenes/StageMap/StageMapSceneStageRipple.h"
#include "Scenes/StageMap/StageMapSecretUnlockText.h"
#include "Scenes/StageMap/StageMapStageFriendPopup.h"
#include "Scenes/StageMap/StageMapStageRippleMaterial.h"
#include "Scenes/StageMap/StageMapUtility.h"
#include "engine/animation/tweens.h"
#include "engine/core/scene_object.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageMap {

namespace {

using ChallengeType = Zavel::Common::Master::Data::StageChallengeMaster::ChallengeType;
using StageType = Zavel::Common::Master::Data::StageMaster::StageType;
using Zavel::Common::Sounds::SoundCueName;

constexpr double kTurnSeconds = 0.2;

// A stage without a master counts as normal, so callers can compare types without a null test of
// their own.
StageType TypeOf(const StageMapStage::StageData& data) {
    return data.stageMaster ? data.stageMaster->stageType : StageType::normal;
}

void PlayStageSe(SoundCueName cue) {
    Zavel::Common::Sounds::SoundManager::Instance()->LoadAndPlaySe(cue, nullptr);
}

void SetText(const engine::Ref<Zavel::Common::UIComponents::UIText::UIText>& text,
             const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void ShowFriendButton(const engine::Ref<Zavel::Common::UIComponents::UIButton>& button,
                      bool shown) {
    if (button) {
        button->Owner().SetActive(shown);
    }
}

bool IsStar(const StageMapStage::StageData::StageChallengeData& challenge) {
    return challenge.stageChallengeMaster &&
           challenge.stageChallengeMaster->challengeType == ChallengeType::star;
}

// "type,stageId[,…]": the stage is the second field; a parameter without one names none.
bool NamesStage(const std::string& unlockParameter, const std::string& stageId) {
    const std::size_t comma = unlockParameter.find(',');
    if (comma == std::string::npos) {
        return false;
    }
    // For "1,s12,5" the commas are at 1 and 5, so 3 characters from index 2 are compared: "s12".
    // Without a second comma the rest of the string is taken.
    const std::size_t end = unlockParameter.find(',', comma + 1);
    return unlockParameter.substr(comma + 1, end == std::string::npos ? end : end - comma - 1) ==
           stageId;
}

}  // namespace

void StageMapStage::Initialize(StageData data, const Response& response,
                               Zavel::Common::Utility::LoadChecker* loadChecker,
                               std::function<void(StageMapStage&)> tap,
                               std::function<void(StageMapStage&)> replay) {
    // Has to come first: the steps below, StageId() among them, read the member and not the
    // argument.
    stageData = std::move(data);
    onTap = std::move(tap);
    onReplay = std::move(replay);
    // A newly opened stage is drawn closed here; PlayOpenAnimation turns it to the open look.
    showLook(stageData.isOpen && !stageData.isNewOpen);
    showStars();
    // The opening and ending the map adds for their replay have no name.
    const std::string name =
        stageData.stageMaster
            ? Common::Utility::MessageTextOrEmpty(stageData.stageMaster->stageNameMsgId)
            : std::string();
    SetText(normalStageNoText, name);
    SetText(disableStageNoText, name);
    fillStarGauges();
    setFriend(response, loadChecker);
    setUnlockLabel(response);
    if (normalButton) {
        engine::Ref<StageMapStage> self(this);
        normalButton->SetOnClickAction([self] {
            // The look is asked at the tap, not now, so a stage that opens during the visit
            // becomes tappable without new wiring. The ref guards against a tap that comes after
            // the stage is gone.
            if (self && self->onTap && self->IsOpenLook()) {
                self->onTap(*self);
            }
        });
    }
    if (replayButton) {
        // Hidden until ChangeReplayEffectMode shows it.
        replayButton->Owner().SetActive(false);
        engine::Ref<StageMapStage> self(this);
        replayButton->SetOnClickAction([self] {
            if (self && self->onReplay) {
                self->onReplay(*self);
            }
        });
    }
    Zavel::Common::Utility::SetActiveIfPresent(openEffectObject, false);
    loadPictures(loadChecker);
    if (bossFigure) {
        bossFigure->Initialize(stageData, loadChecker);
    }
    setLock(response);
    if (rippleMaterial && (stageData.isCleared || stageData.isNewClear)) {
        // The task runs for as long as the material lives, so it is started once, here.
        StartTask(PlayClearRandomRipple(rippleMaterial));
    }
    // Comes after the steps that switch parts on and off, because it notes which children are
    // active at this moment.
    holdBackUntilShown();
    // A viewer stage stands once it is open: a closed ending is not drawn at all.
    if (TypeOf(stageData) == StageType::viewer) {
        // An ending that is not open switches off the whole object; PlayOpenAnimation switches it
        // on again if it is newly opened.
        Owner().SetActive(stageData.isOpen);
    }
    if (response.lastPlayStageId == StageId()) {
        EnterFubo();
    }
}

void StageMapStage::holdBackUntilShown() {
    // A stage that was already shown before keeps its parts. One not shown yet, or shown for the
    // first time, has its children hidden while its own object stays as it is.
    if (stageData.isShow && !stageData.isNewShow) {
        return;
    }
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        engine::SceneObject* child = Owner().Child(i);
        if (child->ActiveSelf()) {
            // Only children that were active are noted, so showHeldBack does not switch on parts
            // that are off for another reason, such as the closed look's counterpart.
            heldBackChildren.emplace_back(child);
            child->SetActive(false);
        }
    }
}

void StageMapStage::showHeldBack() {
    for (const auto& child : heldBackChildren) {
        Zavel::Common::Utility::SetActiveIfPresent(child, true);
    }
    heldBackChildren.clear();
}

void StageMapStage::fillStarGauges() {
    // StarsGot has one entry for each star challenge, got or not, so its size is the number of
    // stars the stage offers. With two of them the first two gauges show and the third is hidden.
    const std::size_t stars = StarsGot().size();
    for (std::size_t star = 0; star < kStarCount; ++star) {
        Zavel::Common::Utility::SetActiveIfPresent(starGaugeObjectList[star], star < stars);
    }
    // Without a gauge image or a challenge list there is nothing to fill, so the progress is not
    // calculated.
    if (std::none_of(starGaugeImageList.begin(), starGaugeImageList.end(),
                     [](const auto& gauge) { return gauge != nullptr; }) ||
        !stageData.challengeList) {
        return;
    }
    using Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeCalculator;
    const auto progress = PuzzleChallengeCalculator::CalculateProgressData(stageData, nullptr);
    // Counts star challenges only, so it stays in step with the gauges when other challenges stand
    // between them in the list.
    std::size_t star = 0;
    for (const auto& challenge : *stageData.challengeList) {
        if (!IsStar(challenge)) {
            continue;
        }
        if (star < kStarCount && starGaugeImageList[star]) {
            // A star got in the last play fills in on the next visit, after its star-get.
            const std::int32_t percentage =
                challenge.isNewClear || star >= progress.starChallengeDataList.size()
                    ? 0
                    : progress.starChallengeDataList[star].Percentage;
            // The percentage becomes a share of 0 to 1: 45 fills 0.45, and 130 is held at 1.
            starGaugeImageList[star]->SetFillAmount(
                static_cast<float>(std::clamp(percentage, 0, 100)) / 100.0f);
        }
        ++star;
    }
}

// The stage's parent is the layer that turns. Upwards the chain is stage, rotation layer, place on
// the road, road; the position and tilt methods depend on this nesting.
engine::SceneObject* StageMapStage::rotationLayer() const {
    return Owner().Parent();
}

engine::SceneObject* StageMapStage::placeOnRoad() const {
    engine::SceneObject* layer = rotationLayer();
    return layer ? layer->Parent() : nullptr;
}

engine::Vec2 StageMapStage::GetOnLayerPosition() const {
    const engine::SceneObject* place = placeOnRoad();
    if (!place) {
        return {0, 0};
    }
    const engine::Vec3 at = place->GetTransform().LocalPosition();
    // The road itself may stand off the layer's origin.
    const engine::SceneObject* road = place->Parent();
    const engine::Vec3 offset = road ? road->GetTransform().LocalPosition() : engine::Vec3{};
    // Adds two local positions without a rotation or scale, so the sum is right as long as the
    // road itself is neither turned nor scaled.
    return {at.x + offset.x, at.y + offset.y};
}

bool StageMapStage::standsInLeftHalf() const {
    return GetOnLayerPosition().x < 0;
}

engine::Vec2 StageMapStage::GetOnLayerFuboPosition() const {
    const bool isBeside = leftFubo && rightFubo;
    // The mascot stands on the side towards the middle of the road: right of a stage in the left
    // half, left of one in the right half, where x = 0 counts as right. A template without both
    // side places uses the centre one. A stage at (-200, 300) with a right place at (120, 0) gives
    // (-80, 300).
    const engine::Ref<engine::SceneObject>& stand =
        isBeside ? (standsInLeftHalf() ? rightFubo : leftFubo) : centerFuboPosition;
    engine::Vec2 at = GetOnLayerPosition();
    if (stand) {
        const engine::Vec3 offset = stand->GetTransform().LocalPosition();
        at.x += offset.x;
        at.y += offset.y;
    }
    return at;
}

float StageMapStage::placeTilt() const {
    const engine::SceneObject* place = placeOnRoad();
    return place ? place->GetTransform().EulerAngles().z : 0;
}

void StageMapStage::EnterFubo() {
    // Brings the tilt into -180 to 180, so the layer takes the short way to upright: a place at
    // 350 degrees starts from -10 and turns 10 degrees, not 350.
    float tilt = std::fmod(placeTilt(), 360.0f);
    if (tilt > 180) {
        tilt -= 360;
    } else if (tilt < -180) {
        tilt += 360;
    }
    // A viewer stage starts and ends at 0, so it stands upright at once without a tween.
    turnUpright(TypeOf(stageData) == StageType::viewer ? 0 : tilt, 0);
    // Set before the label is refreshed, because showUnlockLabel reads it.
    isOnFubo = true;
    showUnlockLabel();
}

void StageMapStage::OutOfFubo() {
    isOnFubo = false;
    showUnlockLabel();
    const float tilt = placeTilt();
    if (TypeOf(stageData) == StageType::viewer) {
        // Equal ends again: a viewer stage takes its place's tilt at once.
        turnUpright(tilt, tilt);
        return;
    }
    // Upright is written as 360 for a tilt past 180, so a place at 350 turns from 360 down to 350;
    // a place at 10 turns from 0 to 10.
    turnUpright(std::fmod(tilt, 360.0f) > 180 ? 360 : 0, tilt);
}

void StageMapStage::turnUpright(float from, float to) {
    if (turn) {
        // A turn still running is stopped first, or two tweens would write the same rotation in
        // turn.
        turn->Kill();
        turn.reset();
    }
    engine::SceneObject* layer = rotationLayer();
    if (!layer) {
        return;
    }
    // The setter can still be called after the layer is gone, so it holds a ref and tests it.
    const engine::Ref<engine::SceneObject> held(layer);
    const auto set = [held](float z) {
        if (held) {
            held->GetTransform().SetRotation(engine::Quat::AboutZ(z));
        }
    };
    set(from);
    if (from == to) {
        return;
    }
    turn = engine::Tweens::Value<float>([from] { return from; }, set, to, kTurnSeconds, layer);
}

void StageMapStage::loadPictures(Zavel::Common::Utility::LoadChecker* loadChecker) {
    namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
    // The scene picture needs the master's map id and the name picture the stage id, so without a
    // master neither is loaded.
    if (!stageData.stageMaster) {
        return;
    }
    if (normalSceneImage) {
        IdLoader::StageMapIdLoader::LoadStageMapSceneStageSceneImage(
            stageData.stageMaster->stagemapId, StageId(), loadChecker,
            Common::ShowSpriteOnArrival(normalSceneImage));
    }
    // The name comes when it comes: the map does not wait for it.
    if (stageNameImage) {
        IdLoader::StageIdLoader::LoadStageMapMovieStageName(
            StageId(), nullptr, Common::ShowSpriteOnArrival(stageNameImage));
    }
}

void StageMapStage::setLock(const Response& response) {
    if (!lockButton) {
        return;
    }
    // Worked out once and kept in a member, since the tap comes later than this response. A
    // missing stage list is passed as an empty one, and a condition that names a stage then gives
    // the general text.
    lockText = StageMapSecretUnlockText(stageData,
                                        response.stageDataList.value_or(std::vector<StageData>{}));
    engine::Ref<StageMapStage> self(this);
    lockButton->SetOnClickAction([self] {
        if (self) {
            Zavel::Common::Dialog::SystemDialog::CreateOkDialog(self->lockText.c_str(), [] {});
        }
    });
}

void StageMapStage::PlayInAnimation() {
    StartTask(inAnimation());
}

engine::Task StageMapStage::inAnimation() {
    // The stage can go away while the clip plays. The ref is tested before bossFigure, which is a
    // member and must not be read after that.
    engine::Ref<StageMapStage> self(this);
    // A viewer stage not open has nothing to come in.
    if (Owner().ActiveInHierarchy()) {
        co_await playClip("Default");
    }
    if (self && bossFigure) {
        // Told even if no clip ran. onLayerY is the value of the latest OnScroll, so scrolling
        // during the clip is taken into account. The flag is true while the stage is newly opened
        // or still held back.
        bossFigure->NoticeInAnimationFinish(onLayerY, stageData.isNewOpen || IsHeldBack());
    }
}

void StageMapStage::OnScroll(float scrollValue, float y) {
    onLayerY = y;
    if (bossFigure) {
        bossFigure->OnScroll(scrollValue, y, stageData.isNewOpen || IsHeldBack());
    }
}

engine::Task StageMapStage::playClip(const char* clip) {
    if (!PlayClipOrReport(stageAnimationPlayer.Get(), clip, "a stage map stage")) {
        co_return;
    }
    // The wait uses a local ref and no member, so it can end cleanly even if the stage goes away
    // meanwhile. Callers that go on afterwards test their own ref to the stage.
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> player = stageAnimationPlayer;
    while (player && player->IsPlay()) {
        co_await engine::NextFrame();
    }
}

const std::string& StageMapStage::StageId() const {
    // Static, so that the returned reference stays valid when there is no master to take the id
    // from.
    static const std::string none;
    return stageData.stageMaster ? stageData.stageMaster->stageId : none;
}

// Tells what is drawn, which lags behind the data until the opening has played. A template without
// normalObject never looks open.
bool StageMapStage::IsOpenLook() const {
    return normalObject && normalObject->ActiveSelf();
}

bool StageMapStage::IsUnlockLabelShown() const {
    return (unlockNormalObject && unlockNormalObject->ActiveSelf()) ||
           (unlockNormalOnFuboObject && unlockNormalOnFuboObject->ActiveSelf()) ||
           (unlockDisableObject && unlockDisableObject->ActiveSelf());
}

// One entry for each star challenge, in list order. A star got in the last play still reads as not
// got, so that PlayStarGetAnimation has something to change: an old star, a new one and a missing
// one give true, false, false.
std::vector<bool> StageMapStage::StarsGot() const {
    std::vector<bool> got;
    for (const auto& challenge :
         stageData.challengeList.value_or(std::vector<StageData::StageChallengeData>{})) {
        if (IsStar(challenge)) {
            got.push_back(challenge.isCleard && !challenge.isNewClear);
        }
    }
    return got;
}

bool StageMapStage::IsStatusChangeWait() const {
    if (!stageData.challengeList) {
        return false;
    }
    // Looks at all challenges, not only the stars. PlayStarGetAnimation clears these flags at its
    // end, and the answer is false from then on.
    for (const auto& challenge : *stageData.challengeList) {
        if (challenge.isNewClear) {
            return true;
        }
    }
    return false;
}

bool StageMapStage::IsReplayButtonShown() const {
    return replayButton && replayButton->Owner().ActiveSelf();
}

void StageMapStage::ChangeReplayEffectMode(bool isReplayMode) {
    const StageType type = TypeOf(stageData);
    // A viewer stage tells its opening or ending again once it is open; a closed ending has
    // nothing to tell yet.
    const bool isCleared =
        type == StageType::viewer ? stageData.isOpen : stageData.isCleared || stageData.isNewClear;
    // A cleared stage shows its replay button in replay mode and leaves the normal button alone.
    // Any other stage, and a boss_normal stage even when cleared, only has its normal button
    // locked until the mode ends.
    if (type != StageType::boss_normal && isCleared) {
        if (replayButton) {
            replayButton->Owner().SetActive(isReplayMode);
        }
        return;
    }
    if (normalButton) {
        normalButton->SetInteractable(!isReplayMode);
    }
}

// Plays up to two steps: a stage shown for the first time appears, then a newly opened one opens.
// Run it before PlayStarGetAnimation, which clears isNewOpen; in the other order the stage would
// take the open look without its clip.
engine::Task StageMapStage::PlayOpenAnimation() {
    engine::Ref<StageMapStage> self(this);
    const bool isSecret = StageMapUtility::IsSecretStage(TypeOf(stageData));
    if (stageData.isNewShow) {
        // The held-back children have to be active again before the clips run, or the stage would
        // animate unseen.
        showHeldBack();
        if (isSecret) {
            PlayStageSe(SoundCueName::zvl_se_menu_stagemap_secretopen);
            co_await playClip("Show");
        }
    }
    // The wait for the Show clip may have outlived the stage, so the ref is tested before the
    // data.
    if (!self || !stageData.isNewOpen) {
        co_return;
    }
    // Needed for a viewer stage, which Initialize switched off while it was not open.
    Owner().SetActive(true);
    if (!isSecret) {
        Zavel::Common::Utility::SetActiveIfPresent(openEffectObject, true);
    }
    PlayStageSe(isSecret ? SoundCueName::zvl_se_menu_stagemap_secretopen
                         : SoundCueName::zvl_se_menu_stagemap_stageopen);
    co_await playClip("Open");
    if (!self) {
        co_return;
    }
    Zavel::Common::Utility::SetActiveIfPresent(openEffectObject, false);
    // The clip leaves the open look; a template without it still opens.
    showLook(true);
}

engine::Task StageMapStage::PlayStarGetAnimation() {
    // Told as known from here: the stage must then look open, or it would stay closed, and
    // untappable, for the whole visit.
    if (stageData.isNewOpen) {
        stageData.isNewOpen = false;
        stageData.isOpen = true;
        showLook(true);
    }
    if (!stageData.challengeList) {
        co_return;
    }
    std::size_t star = 0;
    for (std::size_t i = 0; i < stageData.challengeList->size(); ++i) {
        if (!IsStar((*stageData.challengeList)[i])) {
            continue;
        }
        if ((*stageData.challengeList)[i].isNewClear) {
            co_await playStarEffect(star);
            // Looked up again after the wait; a reference taken before it might no longer fit the
            // list. The data changes together with the icons, once the effect has ended.
            auto& challenge = (*stageData.challengeList)[i];
            challenge.isNewClear = false;
            challenge.isCleard = true;
            // A star past the last icon still has its flags settled, but there is nothing to draw
            // for it.
            if (star < kStarCount) {
                Zavel::Common::Utility::SetActiveIfPresent(starOnObjectList[star], true);
                Zavel::Common::Utility::SetActiveIfPresent(starOffObjectList[star], false);
            }
        }
        // Advances for old and missing stars too, so a new third star plays the third effect and
        // cue even when the second is not got.
        ++star;
    }
    // The clear challenge's news is the result's; the map has nothing to play for it.
    for (auto& challenge : *stageData.challengeList) {
        challenge.isNewClear = false;
    }
}

engine::Task StageMapStage::playStarEffect(std::size_t star) {
    static constexpr SoundCueName kCues[] = {SoundCueName::zvl_se_menu_stage_star1,
                                             SoundCueName::zvl_se_menu_stage_star2,
                                             SoundCueName::zvl_se_menu_stage_star3};
    // A found effect means star is below kStarCount, so with equal sizes kCues[star] is in range.
    static_assert(std::size(kCues) == kStarCount);
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> effect =
        star < kStarCount ? starEffectAnimationPlayerList[star] : nullptr;
    if (!effect) {
        co_return;
    }
    // showStars left the effect's object switched off; it is on only while the effect plays.
    effect->Owner().SetActive(true);
    if (effect->HasClip("Default")) {
        effect->Play("Default");
    } else {
        // A missing clip is reported and the sound is still played; only a missing player skips
        // both.
        ReportOnce("a stage map star effect has no clip Default");
    }
    PlayStageSe(kCues[star]);
    while (effect && effect->IsPlay()) {
        co_await engine::NextFrame();
    }
    if (effect) {
        effect->Owner().SetActive(false);
    }
}

void StageMapStage::showLook(bool open) {
    Zavel::Common::Utility::SetActiveIfPresent(normalObject, open);
    Zavel::Common::Utility::SetActiveIfPresent(disableObject, !open);
    // Comes last, because the label is chosen by the state normalObject has just been given.
    showUnlockLabel();
}

// The label follows the look; on the open look it moves clear of the mascot standing there,
// where the template has a place for that.
void StageMapStage::showUnlockLabel() {
    if (!isUnlockExist) {
        return;
    }
    const bool open = IsOpenLook();
    const bool aside = open && isOnFubo && unlockNormalOnFuboObject;
    // At most one of the three labels is on. Without a label for the mascot's case, aside is false
    // and the normal one stays in place.
    Zavel::Common::Utility::SetActiveIfPresent(unlockNormalObject, open && !aside);
    Zavel::Common::Utility::SetActiveIfPresent(unlockNormalOnFuboObject, aside);
    Zavel::Common::Utility::SetActiveIfPresent(unlockDisableObject, !open);
}

void StageMapStage::showStars() {
    const std::vector<bool> got = StarsGot();
    for (std::size_t star = 0; star < kStarCount; ++star) {
        // An icon pair past the stage's star count is hidden altogether, both the got and the
        // not-got picture.
        const bool has = star < got.size();
        Zavel::Common::Utility::SetActiveIfPresent(starOnObjectList[star], has && got[star]);
        Zavel::Common::Utility::SetActiveIfPresent(starOffObjectList[star], has && !got[star]);
        if (starEffectAnimationPlayerList[star]) {
            starEffectAnimationPlayerList[star]->Owner().SetActive(false);
        }
    }
}

void StageMapStage::setUnlockLabel(const Response& response) {
    Zavel::Common::Utility::SetActiveIfPresent(unlockNormalObject, false);
    Zavel::Common::Utility::SetActiveIfPresent(unlockNormalOnFuboObject, false);
    Zavel::Common::Utility::SetActiveIfPresent(unlockDisableObject, false);
    // A cleared stage no longer announces what it unlocks, so its labels stay off.
    if (stageData.isNewClear || stageData.isCleared || !response.stageMapUnlockMasterList) {
        return;
    }
    for (const auto& unlock : *response.stageMapUnlockMasterList) {
        // The first entry that has a name and names this stage gives the text; later matches are
        // not looked at.
        if (unlock.unlockNameMsgId.empty() || !NamesStage(unlock.unlockParameter, StageId())) {
            continue;
        }
        // Set before the call, since showUnlockLabel does nothing while it is false.
        isUnlockExist = true;
        showUnlockLabel();
        const auto& messages = Zavel::Common::Master::MasterManager::Instance();
        const std::string text =
            engine::Format(messages.GetMessageMasterText("G_stage_system_unlock"),
                           messages.GetMessageMasterText(unlock.unlockNameMsgId));
        SetText(unlockNormalText, text);
        SetText(unlockNormalOnFuboText, text);
        SetText(unlockDisableText, text);
        return;
    }
}

void StageMapStage::setFriend(const Response& response,
                              Zavel::Common::Utility::LoadChecker* loadChecker) {
    // A response without the map and a stage without an entry both come out as null, and together
    // with an empty list they hide both buttons.
    const std::vector<FriendInfo>* list =
        response.stageFriendInfoMap ? response.stageFriendInfoMap->Find(StageId()) : nullptr;
    if (!list || list->empty()) {
        ShowFriendButton(friendNormalButton, false);
        ShowFriendButton(friendOnFuboButton, false);
        return;
    }
    using Zavel::Common::Utility::SetActiveIfPresent;
    // Copied, because the popup reads the list at the tap, after this call has ended.
    friends = *list;
    const bool isMulti = friends.size() > 1;
    SetActiveIfPresent(friendNormalMultiObject, isMulti);
    SetActiveIfPresent(friendOnFuboMultiObject, isMulti);
    const FriendInfo& first = friends.front();
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ProfileIconIdLoader::LoadIcon(
        first.profielIconId, loadChecker,
        [normal = Common::SetSpriteOnArrival(friendNormalProfielIcon),
         onFubo = Common::SetSpriteOnArrival(friendOnFuboProfielIcon)](
            std::shared_ptr<const engine::Sprite> sprite) {
            // One load serves both icons. The first gets a copy and the second takes the pointer
            // over, so the move has to stay last.
            normal(sprite);
            onFubo(std::move(sprite));
        });
    SetActiveIfPresent(friendNormalUsedIcon, first.isPuzzleItemUsed);
    SetActiveIfPresent(friendOnFuboUsedIcon, first.isPuzzleItemUsed);
    // Placed once, by where the mascot stands as the map opens; its later moves leave it. On a
    // scene-card stage the mascot stands beside the picture, over the usual place only on the
    // left half of the road.
    const bool isAside =
        response.lastPlayStageId == StageId() &&
        (!StageMapUtility::IsSceneCardStage(TypeOf(stageData)) || standsInLeftHalf());
    // Exactly one of the two buttons is shown. Both are wired below all the same, with the same
    // action.
    ShowFriendButton(friendNormalButton, !isAside);
    ShowFriendButton(friendOnFuboButton, isAside);
    engine::Ref<StageMapStage> self(this);
    for (const auto& button : {friendNormalButton, friendOnFuboButton}) {
        if (button) {
            button->SetOnClickAction([self] {
                if (self) {
                    StageMapStageFriendPopup::Open(self->friends);
                }
            });
        }
    }
}

// Swaps each part reference for its counterpart in the clone, so that a clone does not drive the
// template's parts. A new part member needs a line here as well. What Initialize sets up is not
// handled, so a clone needs its own Initialize call.
void StageMapStage::OnCloned(const engine::CloneMap& map) {
    normalObject = map.Remap(normalObject);
    disableObject = map.Remap(disableObject);
    normalButton = map.Remap(normalButton);
    replayButton = map.Remap(replayButton);
    normalStageNoText = map.Remap(normalStageNoText);
    disableStageNoText = map.Remap(disableStageNoText);
    for (std::size_t star = 0; star < kStarCount; ++star) {
        starOnObjectList[star] = map.Remap(starOnObjectList[star]);
        starOffObjectList[star] = map.Remap(starOffObjectList[star]);
        starEffectAnimationPlayerList[star] = map.Remap(starEffectAnimationPlayerList[star]);
    }
    friendNormalButton = map.Remap(friendNormalButton);
    friendNormalMultiObject = map.Remap(friendNormalMultiObject);
    friendNormalProfielIcon = map.Remap(friendNormalProfielIcon);
    friendNormalUsedIcon = map.Remap(friendNormalUsedIcon);
    friendOnFuboButton = map.Remap(friendOnFuboButton);
    friendOnFuboMultiObject = map.Remap(friendOnFuboMultiObject);
    friendOnFuboProfielIcon = map.Remap(friendOnFuboProfielIcon);
    friendOnFuboUsedIcon = map.Remap(friendOnFuboUsedIcon);
    unlockNormalObject = map.Remap(unlockNormalObject);
    unlockNormalOnFuboObject = map.Remap(unlockNormalOnFuboObject);
    unlockDisableObject = map.Remap(unlockDisableObject);
    unlockNormalText = map.Remap(unlockNormalText);
    unlockNormalOnFuboText = map.Remap(unlockNormalOnFuboText);
    unlockDisableText = map.Remap(unlockDisableText);
    stageAnimationPlayer = map.Remap(stageAnimationPlayer);
    openEffectObject = map.Remap(openEffectObject);
    normalSceneImage = map.Remap(normalSceneImage);
    stageNameImage = map.Remap(stageNameImage);
    rippleMaterial = map.Remap(rippleMaterial);
    bossFigure = map.Remap(bossFigure);
    lockButton = map.Remap(lockButton);
    centerFuboPosition = map.Remap(centerFuboPosition);
    leftFubo = map.Remap(leftFubo);
    rightFubo = map.Remap(rightFubo);
    for (std::size_t star = 0; star < kStarCount; ++star) {
        starGaugeImageList[star] = map.Remap(starGaugeImageList[star]);
        starGaugeObjectList[star] = map.Remap(starGaugeObjectList[star]);
    }
}

}  // namespace Zavel::Scenes::StageMap
