/*
 * Counts a use-point total up from its starting value through the gains in growthDataMap, one map
 * entry after another. Init has to come first: it stores the start and the map, draws the starting
 * state and binds the detail button. PlayUsePointAnimation then starts a task that clones a pop
 * text for an entry, runs a tween on current and redraws through show. SkipAnimation merely raises
 * a flag, which the task's loops test between frames. GetDetailTypeText supplies the words for
 * both the pop texts and the detail dialog, so the two leave out the same entries.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/UICharaCardUsePoint.h"

#include <memory>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Error/ServerLog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/CharaCard/CharaCardUtility.h"
#include "Scenes/Common/PuzzleResult/UIComponents/ResultClip.h"
#include "engine/animation/tweens.h"
#include "engine/core/scene_object.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

using Zavel::Common::Error::ServerLog;
using Zavel::Common::Master::MasterManager;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;

namespace {

// The switch has no default, so a value outside the listed enumerators reaches the nullptr at the
// end, just as areamap_fubo_tapped does through its break.
const char* detailTypeMessageId(UICharaCardUsePoint::DetailType type) {
    using T = UICharaCardUsePoint::DetailType;
    switch (type) {
        case T::normal_stage_played:
        case T::chara_stage_played:
            return "G_CharaCard_UsePoint_ResultMsg_001";
        case T::puzzle_stage_cleaerd:
            return "G_CharaCard_UsePoint_ResultMsg_002";
        case T::puzzle_skill_used:
            return "G_CharaCard_UsePoint_ResultMsg_003";
        case T::puzzle_item_used:
            return "G_CharaCard_UsePoint_ResultMsg_008";
        case T::puzzle_score_bonus:
            return "G_CharaCard_UsePoint_ResultMsg_004";
        case T::puzzle_exp_bonus:
            return "G_CharaCard_UsePoint_ResultMsg_006";
        case T::puzzle_coin_bonus:
            return "G_CharaCard_UsePoint_ResultMsg_005";
        case T::puzzle_prop_used:
            return "G_CharaCard_UsePoint_ResultMsg_007";
        case T::areamap_fubo_tapped:
            break;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> UICharaCardUsePoint::GetDetailTypeText(DetailType type) {
    if (const char* id = detailTypeMessageId(type)) {
        return MasterManager::Instance().GetMessageMasterText(id);
    }
    // The server sent a reason this screen has no words for: its points still count, its line
    // is left out, rather than ending the result.
    ServerLog::SendError(ServerLog::Request::Tag::NotHandleException,
                         type == DetailType::areamap_fubo_tapped
                             ? "不正なタイプです"
                             : "該当するDetailTypeタイプがありません。追加してください",
                         ServerLog::ExcludeType::TagAndMessageEqual);
    return std::nullopt;
}

void UICharaCardUsePoint::Init(std::int64_t fromUsePoint,
                               const std::optional<GainDetails>& usePointGainDetatils) {
    fromGrowthUsePoint = fromUsePoint;
    // A missing map is stored as an empty one, so growthDataMap holds a value from here on.
    // openDetailDialog relies on that when it dereferences the map, and PlayUsePointAnimation
    // takes it as the sign that Init has run.
    growthDataMap = usePointGainDetatils ? usePointGainDetatils : GainDetails{};
    show(fromGrowthUsePoint);
    if (usePointGaugePopup) {
        usePointGaugePopup->SetActive(false);
    }
    // This pop text is the model that playUsePointAnimation clones, so it stays hidden itself and
    // the copies are activated instead.
    if (popTextItem) {
        popTextItem->Owner().SetActive(false);
    }
    if (!growthDetailButton) {
        growthDetailButton = Owner().GetComponent<Zavel::Common::UIComponents::UIButton>();
    }
    if (growthDetailButton) {
        // The click action may be called after this component is gone, so it captures a Ref and
        // tests it rather than using a bare this.
        engine::Ref<UICharaCardUsePoint> self = this;
        growthDetailButton->SetOnClickAction([self] {
            if (self) {
                self->openDetailDialog();
            }
        });
    }
    isAnimation = false;
}

// The gauge gets the remainder within the current heart and the text gets the whole value: 250
// points fill the gauge to 50 / 100 = 0.5.
void UICharaCardUsePoint::show(std::int64_t usePoint) {
    if (usePointGauge) {
        // 64-bit all the way: a full heart shows as an empty one again.
        usePointGauge->SetFillAmount(static_cast<float>(usePoint % HeartPoint) /
                                     static_cast<float>(HeartPoint));
    }
    if (pointText) {
        pointText->SetText(Scenes::Common::CharaCard::MakeUsePointText(usePoint, MaxViewPoint));
    }
}

void UICharaCardUsePoint::openDetailDialog() const {
    const auto& master = MasterManager::Instance();
    const std::string title = master.GetMessageMasterText("G_CharaCard_UsePoint_DetailTitle");
    const std::string line = master.GetMessageMasterText("G_CharaCard_UsePoint_DetailMsg");
    std::string body;
    // The body is rebuilt from the map on every call, one formatted line for an entry that has a
    // text. It stays empty when there were no gains.
    for (const auto& [type, points] : *growthDataMap) {
        const std::optional<std::string> text = GetDetailTypeText(type);
        if (!text) {
            continue;
        }
        body += engine::Format(line, *text, points);
    }
    Zavel::Common::Dialog::SystemDialog::CreateOkDialog(title.c_str(), body.c_str(), nullptr);
}

void UICharaCardUsePoint::PlayUsePointAnimation() {
    // Cleared at the start, so a skip requested before this play does not cut it short.
    isSkipAnimation = false;
    if (growthDataMap) {
        // Raised before the task starts, so IsAnimation() already answers true when this call
        // returns.
        isAnimation = true;
        StartTask(playUsePointAnimation());
    }
}

// Both loops walk growthDataMap itself, and the second one suspends in the middle of its walk.
// Init replaces that map, so it must not run until IsAnimation() is false again.
engine::Task UICharaCardUsePoint::playUsePointAnimation() {
    if (usePointGaugePopup) {
        usePointGaugePopup->SetActive(true);
    }
    co_await PlayClipToEnd(animationPlayer.Get(),
                           Zavel::Common::Animation::AnimationPlayer::DefaultClipName,
                           isSkipAnimation);
    // Shared with the pop texts' callbacks, which run on their own tasks.
    auto pending = std::make_shared<int>(0);
    current = fromGrowthUsePoint;
    // The final value is summed up before the counting begins, so that a skip can show it without
    // walking the remaining entries. A start of 80 with gains of 30 and 15 gives 125.
    std::int64_t total = fromGrowthUsePoint;
    for (const auto& [type, points] : *growthDataMap) {
        total += points;
    }
    engine::Ref<UICharaCardUsePoint> self = this;
    for (const auto& [type, points] : *growthDataMap) {
        // An entry without a text gets no pop text, but its points are still counted by the tween
        // below.
        if (const std::optional<std::string> text = GetDetailTypeText(type); text && popTextItem) {
            engine::SceneObject& element = popTextItem->Owner();
            engine::SceneObject* made = engine::SceneObject::Instantiate(element, element.Parent());
            made->SetActive(true);
            engine::Ref<engine::SceneObject> pop = made;
            // Counted before the task starts, so a callback that comes early cannot take the
            // number below zero.
            ++*pending;
            StartTask(made->GetComponent<UICharaCardUsePointPopText>()->PlayAnimation(
                *text, points, [pending, pop] {
                    --*pending;
                    if (pop) {
                        engine::SceneObject::Destroy(pop.Get());
                    }
                }));
        }
        // Each entry starts where the last one ended: from 80, gains of 30 and 15 give the targets
        // 110 and then 125.
        const std::int64_t target = current + points;
        auto finished = std::make_shared<bool>(false);
        // Remembers the value of the previous tween step, so that the setter can tell when a heart
        // boundary was crossed between two steps.
        auto before = std::make_shared<std::int64_t>(current);
        ++*pending;
        const auto tween = engine::Tweens::Value<std::int64_t>(
            [self] { return self ? self->current : 0; },
            [self, before](std::int64_t value) {
                if (!self) {
                    return;
                }
                self->current = value;
                self->show(value);
                // Whole hearts are compared by integer division. A step from 98 to 103 goes from 0
                // to 1 and plays the cue, one from 103 to 110 stays at 1 and is silent. A step
                // across several boundaries plays it once.
                if (*before / HeartPoint < value / HeartPoint) {
                    if (SoundManager* sound = SoundManager::Instance()) {
                        sound->PlaySe(SoundCueName::zvl_se_menu_gameresult_closenessmax);
                    }
                }
                *before = value;
            },
            target, GrowthAnimationTime, &Owner());
        tween->OnComplete([pending, finished] {
            --*pending;
            *finished = true;
        });
        while (!*finished) {
            if (isSkipAnimation) {
                // The gauge is put on this entry's target explicitly, so current and the display
                // agree whatever value the tween had reached.
                tween->Kill(true);
                current = target;
                show(current);
                break;
            }
            co_await engine::NextFrame();
        }
        // The remaining entries get neither a tween nor a pop text; their points are already part
        // of total.
        if (isSkipAnimation) {
            break;
        }
    }
    // Pop texts can outlast the tweens, and isAnimation stays true until their callbacks have run.
    // On a skip the final total is drawn while they finish.
    while (*pending > 0) {
        if (isSkipAnimation) {
            show(total);
        }
        co_await engine::NextFrame();
    }
    isAnimation = false;
}

// Without the remapping a copied row would go on driving the template's own gauge and texts.
void UICharaCardUsePoint::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    usePointGaugePopup = map.Remap(usePointGaugePopup);
    growthDetailButton = map.Remap(growthDetailButton);
    pointText = map.Remap(pointText);
    usePointGauge = map.Remap(usePointGauge);
    popTextItem = map.Remap(popTextItem);
    animationPlayer = map.Remap(animationPlayer);
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
