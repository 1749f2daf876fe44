/*
 * Runs one tappable mascot from its loading to its removal. Create places the position template
 * and adds the component, and Initialize loads the figure under it with the extras its action
 * needs, then opens it to a tap. The tap sends one request; the answer's status, not the local
 * action, decides which show playShow runs, and the mascot's object is destroyed afterwards.
 * Loads, request and show finish at their own times, so the callbacks hold checked references and
 * the show tolerates any missing part.
 */
#include "Scenes/AreaMap/Implement/Hierarchy/Fubo/AreaMapFubo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Error/ServerLog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/AreaMapFuboTapRequest.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/AreaMapIdLoaders.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberImageInt.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/AreaMap/Implement/Utility/AreaMapPlacement.h"
#include "Scenes/Common/CharaCard/CharaCardUsePointUpResultDialog.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::AreaMap {

namespace {

using Zavel::Common::Animation::AnimationPlayer;
using Zavel::Scenes::Common::Fubo::FuboAnimationFactory;
using FuboAction = AreaMapFubo::FuboData::ActionType;
using TapStatus = AreaMapFubo::TapResponse::ResultStatus;

// Each name serves both for loading the clip and for playing it, so the two have to match. The
// first belongs to the figure's player, the other two to the player on "iconanimation".
constexpr const char* kFuboTapClip = "tap";
constexpr const char* kHeartInClip = "IconHeart_tap1";
constexpr const char* kHeartOutClip = "IconHeart_tap2";

// Both `none` and a value outside the enumeration reach the default after the switch. With no
// default label, a compiler can still warn when a new action isn't handled.
const char* FuboTemplateId(FuboAction action) {
    switch (action) {
        case FuboAction::characardusepoint:
            return "areamap_use_point";
        case FuboAction::playSkit:
            return "areamap_skit";
        case FuboAction::none:
            break;
    }
    return FuboAnimationFactory::DefaultTemplateId;
}

// Accepts null so that the result of a Find can be passed straight in.
AnimationPlayer* PlayerOf(engine::SceneObject* object) {
    return object ? object->GetComponent<AnimationPlayer>() : nullptr;
}

void Hide(engine::SceneObject& root, const char* path) {
    if (engine::SceneObject* child = root.Find(path)) {
        child->SetActive(false);
    }
}

// Waits while the clip plays; at once when there is no player or no such clip.
engine::Task PlayAndWait(engine::Ref<AnimationPlayer> player, const char* clip) {
    // The clip check also covers a tap that comes before the clip has loaded: the step is skipped
    // instead of waiting for it.
    if (!player || !player->HasClip(clip)) {
        co_return;
    }
    player->Play(clip);
    co_await engine::WaitWhile{[player] { return player && player->IsPlay(); }};
}

}  // namespace

void AreaMapFubo::Create(engine::SceneObject& layer, const FuboData& fuboData,
                         LoadChecker& loadChecker) {
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::AreaMapFuboAnimationPosIdLoader;
    // The layer may be destroyed while the template loads, so the callback holds a reference
    // instead of the pointer.
    engine::Ref<engine::SceneObject> target(&layer);
    // The checker outlives the load: the scene holds it until everything counted has ended.
    LoadChecker* checker = &loadChecker;
    AreaMapFuboAnimationPosIdLoader::LoadAreaMapFuboPositionTemplate(
        fuboData.animationPosId, checker,
        [target, fuboData, checker](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            // The component is added only to a placed template; if placing fails, no mascot exists
            // and there is nothing to tap.
            engine::SceneObject* made = PlaceUnderLayer(target, asset);
            if (!made) {
                return;
            }
            made->AddComponent<AreaMapFubo>()->Initialize(fuboData, *checker);
        });
}

// Starts the figure's load and returns; the rest happens in its callback. The skit or the
// use-point clips are requested from there, since they depend on the figure being present.
void AreaMapFubo::Initialize(const FuboData& fuboData, LoadChecker& loadChecker) {
    data = fuboData;
    const char* templateId = FuboTemplateId(data.action);
    engine::Ref<AreaMapFubo> self(this);
    LoadChecker* checker = &loadChecker;
    FuboAnimationFactory::LoadFuboAnimation(
        templateId, data.charaCardId, data.animationId, loadChecker,
        [self, checker, templateId](std::shared_ptr<FuboAnimationFactory::FuboData> made) {
            if (!self) {
                // The new figure hasn't been put under a parent yet, so nothing else would remove
                // it once its mascot is gone.
                if (made && made->fuboObject) {
                    engine::SceneObject::Destroy(made->fuboObject.Get());
                }
                return;
            }
            if (!made || !made->fuboObject) {
                // Leaving here means no touch area is added, so the mascot can't be tapped and
                // sends no request.
                self->reportTemplateMissing(templateId);
                return;
            }
            self->fubo = made;
            made->fuboObject->SetParent(&self->Owner(), false);
            if (self->data.action == FuboAction::playSkit) {
                Zavel::Common::Resource::AssetBundle::Loader::LoadAsync<
                    engine::ObjectTemplateAsset>(
                    skitTemplatePath + self->data.areamapFuboId, checker,
                    [self](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                        engine::SceneObject* skit =
                            self ? PlaceUnderLayer(&self->Owner(), asset) : nullptr;
                        if (skit) {
                            // Stays hidden until playSkit; it hangs under the mascot's object and
                            // goes with it.
                            skit->SetActive(false);
                            self->skitFubo = skit;
                        }
                    });
            } else if (self->data.action == FuboAction::characardusepoint) {
                engine::Ref<AnimationPlayer> body = made->animationPlayer;
                engine::Ref<AnimationPlayer> heart =
                    PlayerOf(made->fuboObject->Find("iconanimation"));
                for (const char* clip : {kFuboTapClip, kHeartInClip, kHeartOutClip}) {
                    // Compares addresses, not text. This works because the loop lists the same
                    // constants; an equal literal written there might not match and would send the
                    // clip to the heart's player.
                    engine::Ref<AnimationPlayer> to = clip == kFuboTapClip ? body : heart;
                    FuboAnimationFactory::LoadFuboAnimationClip(
                        clip, *checker, [to, clip](engine::ClipPtr loaded) {
                            if (to && loaded) {
                                to->AddClip(clip, std::move(loaded));
                            }
                        });
                }
            }
            // Added once the figure is in place, without waiting for the extra loads started
            // above. An early tap is accepted, and the show skips whatever hasn't arrived.
            self->touchArea =
                self->Owner().AddComponent<Zavel::Common::UIComponents::UITouchArea>();
            self->touchArea->SetClickAction([self](const auto&) {
                if (self) {
                    self->onTap();
                }
            });
            self->tappable = true;
            if (made->animationPlayer) {
                made->animationPlayer->Play(AnimationPlayer::DefaultClipName);
            }
        });
}

// The gauge shows the points within the current round, so a full round reads as empty again. If
// the maximum were 100, 80 would fill 0.8, 100 would fill 0 and 250 would fill 0.5. A negative
// remainder is clamped to 0.
float AreaMapFubo::HeartFill(std::int64_t usePoint) {
    const float fill =
        static_cast<float>(usePoint % gaugeUsePointMax) / static_cast<float>(gaugeUsePointMax);
    return std::clamp(fill, 0.0f, 1.0f);
}

float AreaMapFubo::GaugeSeconds(std::int32_t addUsePoint) {
    // The time grows with the points added until gaugeDurationMax caps it, so a large gain fills
    // faster instead of taking longer. A negative gain gives 0.
    const float seconds = gaugeDurationAddUsePoint * static_cast<float>(addUsePoint);
    return std::clamp(seconds, 0.0f, gaugeDurationMax);
}

void AreaMapFubo::onTap() {
    if (!tappable) {
        return;
    }
    if (auto* sound = Zavel::Common::Sounds::SoundManager::Instance()) {
        sound->PlaySe(Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_003);
    }
    // Each mascot takes one tap, also when its answer never comes.
    tappable = false;
    touchArea->ResetClickAction();
    namespace Http = Zavel::Common::Network::Http;
    // The answer can arrive after the mascot has been destroyed with its scene; it is then
    // dropped.
    engine::Ref<AreaMapFubo> self(this);
    Http::HttpManager::SendRequest<Http::Protocol::AreaMapFuboTapRequest, TapResponse>(
        Http::Protocol::AreaMapFuboTapRequest(data.areamapFuboId),
        [self](const TapResponse& answer) {
            if (self) {
                self->onAnswer(answer);
            }
        });
}

void AreaMapFubo::onAnswer(const TapResponse& answer) {
    // A mascot that has already left gets a message and is removed without a show.
    if (answer.status == TapStatus::time_over) {
        Zavel::Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
            "G_area_dialog_fubo_leave", nullptr);
        engine::SceneObject::Destroy(&Owner());
        return;
    }
    // The show starts where the mascot's figure stands.
    if (fubo && fubo->fuboImage) {
        auto& own = engine::RectTransform::Of(Owner());
        const engine::Vec2 image =
            engine::RectTransform::Of(fubo->fuboImage->Owner()).AnchoredPosition();
        const engine::Vec3 scale = Owner().GetTransform().LocalScale();
        const engine::Vec2 at = own.AnchoredPosition();
        // The figure's offset is measured inside the mascot's object, so it is scaled before being
        // added. At (100, 50) with an offset of (20, 10) and a scale of 2, the object moves to
        // (140, 70).
        own.SetAnchoredPosition({at.x + image.x * scale.x, at.y + image.y * scale.y});
    }
    StartTask(playShow(answer));
}

// Takes the answer by value: the task goes on after onAnswer's reference has ended.
engine::Task AreaMapFubo::playShow(TapResponse answer) {
    switch (answer.status) {
        case TapStatus::usepoint:
            co_await playUsePoint(std::move(answer));
            break;
        case TapStatus::skit:
            co_await playSkit();
            break;
        case TapStatus::update_only:
        case TapStatus::time_over:
            playTap();
            // playTap doesn't wait, so this is what keeps the object from being destroyed before
            // the clip has ended.
            co_await PlayAndWait(fubo ? fubo->animationPlayer : nullptr, kFuboTapClip);
            break;
    }
    // Every status ends here; the figure and the skit are children of this object and are removed
    // with it.
    engine::SceneObject::Destroy(&Owner());
}

// Hides the idle icon and starts the figure's tap clip without waiting, so playUsePoint can run
// the heart's clip at the same time.
void AreaMapFubo::playTap() {
    if (!fubo || !fubo->fuboObject) {
        return;
    }
    Hide(*fubo->fuboObject, "iconframe");
    Hide(*fubo->fuboObject, "icon");
    if (fubo->animationPlayer && fubo->animationPlayer->HasClip(kFuboTapClip)) {
        fubo->animationPlayer->Play(kFuboTapClip);
    }
}

void AreaMapFubo::setHeartFill(std::int64_t usePoint) {
    // The heart is looked up on each call, so a figure without this path just shows no gauge.
    engine::SceneObject* heart = fubo && fubo->fuboObject
                                     ? fubo->fuboObject->Find("iconanimation/iconframe/iconHeart")
                                     : nullptr;
    if (auto* image = heart ? heart->GetComponent<engine::Image>() : nullptr) {
        image->SetFillAmount(HeartFill(usePoint));
    }
}

// Shows the heart at the old value, the points gained, the gauge running to the new value, the
// reward dialogs and the heart's exit, in that order. A missing heart or number skips its own
// step, while the rewards are still shown.
engine::Task AreaMapFubo::playUsePoint(TapResponse answer) {
    playTap();
    engine::SceneObject* icon =
        fubo && fubo->fuboObject ? fubo->fuboObject->Find("iconanimation") : nullptr;
    engine::Ref<AnimationPlayer> heart = PlayerOf(icon);
    // Set before the icon is activated, so the gauge doesn't appear with the template's fill
    // first.
    setHeartFill(answer.beforeUsePoint);
    if (icon) {
        icon->SetActive(true);
    }
    co_await PlayAndWait(heart, kHeartInClip);
    if (engine::SceneObject* number = icon ? icon->Find("IntimacygaugeNumArea/Number") : nullptr) {
        if (auto* digits =
                number->GetComponent<
                    Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberImageInt>()) {
            digits->SetValue(answer.addUsePoint, true);
        }
    }
    // Shared by the tween's getter and setter, which need the running value for as long as the
    // tween lives.
    auto counter = std::make_shared<std::int64_t>(answer.beforeUsePoint);
    auto done = std::make_shared<bool>(false);
    engine::Ref<AreaMapFubo> self(this);
    // The tween runs over the total points, and HeartFill wraps them on the way. With a maximum of
    // 100, going from 80 to 130 would fill the heart, empty it at 100 and end at 0.3.
    engine::Tweens::Value<std::int64_t>([counter] { return *counter; },
                                        [self, counter](std::int64_t value) {
                                            *counter = value;
                                            if (self) {
                                                self->setHeartFill(value);
                                            }
                                        },
                                        answer.afterUsePoint, GaugeSeconds(answer.addUsePoint),
                                        &Owner())
        ->OnComplete([done] { *done = true; });
    // The frame keeps `done` alive; the wait's condition holds a plain pointer.
    const bool* finished = done.get();
    co_await engine::WaitUntil{[finished] { return *finished; }};
    // An absent list counts as empty, so the show goes straight on to the heart's exit.
    for (const auto& reward :
         answer.rewardDatas.value_or(std::vector<Zavel::Common::Network::Http::Protocol::Data::
                                                     CharaCardUsePointUpData::RewardData>{})) {
        // A new flag for each reward: the loop waits for one dialog to close before it opens the
        // next, and a shared flag would already be true at the second.
        auto closed = std::make_shared<bool>(false);
        Zavel::Scenes::Common::CharaCard::CharaCardUsePointUpResultDialog::Open(
            answer.charaCardId, data.frameType, answer.charaCardNameMsgId, reward,
            [closed] { *closed = true; });
        const bool* isClosed = closed.get();
        co_await engine::WaitUntil{[isClosed] { return *isClosed; }};
    }
    co_await PlayAndWait(heart, kHeartOutClip);
}

// The skit takes the place of the figure. If its template hasn't been placed, the task ends at
// once and playShow removes the mascot.
engine::Task AreaMapFubo::playSkit() {
    if (fubo && fubo->fuboObject) {
        fubo->fuboObject->SetActive(false);
    }
    if (!skitFubo) {
        co_return;
    }
    // Activated before its clip is started, as it has been inactive since it was loaded.
    skitFubo->SetActive(true);
    co_await PlayAndWait(PlayerOf(skitFubo.Get()), "Default");
}

void AreaMapFubo::reportTemplateMissing(const char* templateId) const {
    using Zavel::Common::Error::ServerLog;
    // The message carries the position, animation and template ids together, as the failed load
    // depends on the last two and the first tells which place on the map was affected.
    ServerLog::SendError(ServerLog::Request::Tag::AreaMapFuboPositionIdTemplateNotFound,
                         "fuboPositionId=[" + data.animationPosId + "]fuboAnimationId=[" +
                             data.animationId + "]fuboAnimationTemplateId=[" + templateId + "]",
                         ServerLog::ExcludeType::TagAndMessageEqual);
}

}  // namespace Zavel::Scenes::AreaMap
