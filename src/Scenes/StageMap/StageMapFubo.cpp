/*
 * Builds the stage map's mascot from its template and a separately loaded figure, then moves it
 * between stages. Create is a chain of loads: the template is placed, the figure goes under it,
 * and dress adds icons and clips, all counted on one checker whose finish hands the mascot over.
 * Initialize comes next and sets the stage that later moves start from. The moves ask the mediator
 * for positions and tell it which stage is left and entered. They shift the mascot's own transform
 * while clips move the figure inside it, so the two do not disturb each other.
 */
#include "Scenes/StageMap/StageMapFubo.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Fubo/FuboAnimationFactory.h"
#include "Scenes/Common/Icon/ItemIcon.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/StageMap/IStageMapFuboMediator.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::StageMap {

void StageMapFubo::Create(IStageMapFuboMediator& mediator, engine::SceneObject& layer,
                          std::shared_ptr<const StageMapDataPack> dataPack,
                          Zavel::Common::Utility::LoadChecker* loadChecker,
                          std::function<void(StageMapFubo&)> onMade) {
    using Factory = Common::Fubo::FuboAnimationFactory;
    // The finish callback is built before the mascot exists, so both callbacks share this box: the
    // template's fills it and the finish reads it.
    auto made = std::make_shared<engine::Ref<StageMapFubo>>();
    // One count on the caller's checker until the figure and all it wears have come.
    Zavel::Common::Utility::LoadChecker* whole =
        Common::Icon::WholeIconChecker(loadChecker, [made, onMade = std::move(onMade)] {
            StageMapFubo* fubo = made->Get();
            // The box is still empty when the template never came. A mascot that came without its
            // figure is destroyed here, so no half-built one stays in the layer.
            if (!fubo || !fubo->figure) {
                ReportOnce("the stage map mascot has no figure");
                if (fubo) {
                    engine::SceneObject::Destroy(&fubo->Owner());
                }
                return;
            }
            if (onMade) {
                onMade(*fubo);
            }
        });
    IStageMapFuboMediator* stages = &mediator;
    Common::PlaceTemplate<StageMapFubo>(
        Common::Dialog::AssetPath(
            Common::Dialog::AssetBundleItem::Scenes__StageMap__StageMapFubo__StageMapFubo),
        whole, layer, [made, whole, stages, dataPack](StageMapFubo& fubo) {
            *made = &fubo;
            // Set before the mascot is handed over, because Initialize and the moves ask the
            // mediator for positions.
            fubo.mediator = stages;
            const auto& answer = dataPack->StageMapResponse;
            // An empty card id is passed on as no card at all, not as a card whose id is empty.
            const std::optional<std::string> card = answer.currentCharaCardId.empty()
                                                        ? std::nullopt
                                                        : std::optional(answer.currentCharaCardId);
            engine::Ref<StageMapFubo> self(&fubo);
            Factory::LoadFuboAnimation(
                kFigureTemplateId, card, std::nullopt, *whole,
                [self, whole,
                 icon = answer.profielIconId](std::shared_ptr<Factory::FuboData> figure) {
                    // When the mascot has gone the parent passed is null. The lines below use self
                    // without a test, so they rely on PlaceUnder returning false in that case.
                    if (!Factory::PlaceUnder(figure, self ? &self->Owner() : nullptr)) {
                        return;
                    }
                    self->figure = figure->fuboObject;
                    self->animationPlayer = figure->animationPlayer;
                    // The panels are found by name, so these strings must match the figure's
                    // children exactly as spelt. A panel that is not found stays empty and is
                    // skipped wherever panels are used.
                    self->leftPanel = self->figure->Find("PannelLeft");
                    self->rightPanel = self->figure->Find("PannelRight");
                    // Called inside the figure's callback so that the icons and clips join the
                    // same count as the figure.
                    self->dress(*whole, icon);
                });
        });
}

void StageMapFubo::dress(Zavel::Common::Utility::LoadChecker& checker,
                         const std::string& profileIconId) {
    namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
    std::vector<std::function<void(std::shared_ptr<const engine::Sprite>)>> icons;
    // A panel that is missing, or has no ProfileIcon child, adds no entry, so the list holds zero
    // to two setters.
    for (const auto& panel : {leftPanel, rightPanel}) {
        engine::SceneObject* icon = panel ? panel->Find("ProfileIcon") : nullptr;
        if (icon) {
            icons.push_back(Common::ShowSpriteOnArrival(icon->GetComponent<engine::Image>()));
        }
    }
    // The sprite is requested once and given to each panel found, rather than loaded per panel.
    Common::ChromeLoads::Current().Sprite(IdLoader::ProfileIconIdLoader::GetPath(profileIconId),
                                          &checker,
                                          [icons](std::shared_ptr<const engine::Sprite> sprite) {
                                              for (const auto& show : icons) {
                                                  show(sprite);
                                              }
                                          });
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> player = animationPlayer;
    for (const char* clip : {kMoveClip, kJumpClip, kFallClip, kJumpAndFallClip}) {
        Common::Fubo::FuboAnimationFactory::LoadFuboAnimationClip(
            clip, checker, [player, clip](engine::ClipPtr loaded) {
                // A clip that fails to load, or comes after the player has gone, is dropped. The
                // name can be captured as a bare pointer because it points to a constant string
                // that lives as long as the program.
                if (player && loaded) {
                    player->AddClip(clip, std::move(loaded));
                }
            });
    }
}

void StageMapFubo::Initialize(const std::string& startStageId) {
    stageId = startStageId;
    const auto at = mediator ? mediator->GetOnLayerFuboPosition(stageId) : std::nullopt;
    // Hiding the mascot also turns off its moves: JumpTo and WalkTo return at once when IsShown is
    // false.
    if (!at || !figure) {
        // No place: the map goes without a mascot.
        Owner().SetActive(false);
        return;
    }
    // Must be read before any clip plays, since a clip may shift the figure. StopFuboAnimation
    // puts the figure back to this position.
    figureRest = engine::RectTransform::Of(*figure).AnchoredPosition();
    standAt(*at);
    showPanelFor(stageId);
}

// Tells the mascot's own switch only, whether or not the layer above it is active.
bool StageMapFubo::IsShown() const {
    return Owner().ActiveSelf();
}

bool StageMapFubo::IsRightPanel() const {
    return rightPanel && rightPanel->ActiveSelf();
}

// The id is taken by value because the coroutine still reads it after it has been suspended. The
// hop starts from the stand point but aims at the stage's own position, which are two different
// lookups in the mediator.
engine::Task StageMapFubo::JumpTo(std::string targetStageId) {
    const auto stand = mediator ? mediator->GetOnLayerFuboPosition(stageId) : std::nullopt;
    const auto target = mediator ? mediator->GetOnLayerPosition(targetStageId) : std::nullopt;
    if (!IsShown() || !stand || !target) {
        co_return;
    }
    engine::Ref<StageMapFubo> self(this);
    if (targetStageId == stageId) {
        // Onto the stage itself while the hop plays, and back to where it stood; the stage is
        // not told. The clip plays on until the caller stops it.
        const double seconds =
            playClip(kJumpAndFallClip) ? animationPlayer->GetTotalTime() : kJumpSeconds;
        // The glide lasts as long as the clip: a clip of 0.8 seconds gives 0.8, and without the
        // clip it takes kJumpSeconds, 0.4.
        co_await move(*stand, *target, seconds);
        if (self) {
            co_await waitClip();
        }
        if (self) {
            standAt(*stand);
        }
        co_return;
    }
    // Sent while stageId still names the stage being left.
    mediator->OutOfFubo(stageId);
    // Put on the other stage, falling onto it, then at its stand point.
    standAt(*target);
    if (playClip(kFallClip)) {
        co_await waitClip();
    }
    if (!self) {
        co_return;
    }
    // Changed before EnterFubo, so a mediator that reads StageId() during that call gets the new
    // stage.
    stageId = targetStageId;
    mediator->EnterFubo(stageId);
    standAt(*mediator->GetOnLayerFuboPosition(stageId));
    showPanelFor(stageId);
}

// Both ends are stand points, unlike JumpTo's. A walk to the stage it already stands on does
// nothing, so that stage is not told of a leave and an enter.
engine::Task StageMapFubo::WalkTo(std::string targetStageId) {
    const auto from = mediator ? mediator->GetOnLayerFuboPosition(stageId) : std::nullopt;
    const auto to = mediator ? mediator->GetOnLayerFuboPosition(targetStageId) : std::nullopt;
    if (!IsShown() || !from || !to || targetStageId == stageId) {
        co_return;
    }
    engine::Ref<StageMapFubo> self(this);
    mediator->OutOfFubo(stageId);
    // The result is not used: without the clip the mascot still glides to the other stage.
    playClip(kMoveClip);
    Zavel::Common::Sounds::SoundManager::Instance()->LoadAndPlaySe(
        Zavel::Common::Sounds::SoundCueName::zvl_se_menu_stagemap_stageopen_fubojump, nullptr);
    co_await move(*from, *to, kWalkSeconds);
    if (!self) {
        co_return;
    }
    // The move clip is not tied to the walk's length, so it is stopped here, which also undoes any
    // shift it left on the figure.
    StopFuboAnimation();
    stageId = targetStageId;
    mediator->EnterFubo(stageId);
    showPanelFor(stageId);
}

void StageMapFubo::standAt(engine::Vec2 at) {
    engine::RectTransform::Of(Owner()).SetAnchoredPosition(at);
}

// Glides in a straight line, with t as the share of the way done. Over 0.4 seconds with frames of
// 0.1, t goes 0.25, 0.5, 0.75, 1, so x from 100 to 300 passes 150, 200, 250 and 300.
engine::Task StageMapFubo::move(engine::Vec2 from, engine::Vec2 to, double seconds) {
    standAt(from);
    double t = 0;
    while (t < 1) {
        co_await engine::NextFrame{};
        // The cap at 1 keeps a long last frame from overshooting the target. A length of zero or
        // less skips the division and arrives after one frame.
        t = seconds > 0 ? std::min(1.0, t + engine::Time::DeltaTime() / seconds) : 1.0;
        const auto r = static_cast<float>(t);
        standAt({from.x + (to.x - from.x) * r, from.y + (to.y - from.y) * r});
    }
}

bool StageMapFubo::playClip(const char* clip) {
    return PlayClipOrReport(animationPlayer.Get(), clip, "the stage map mascot");
}

// Returns at once when there is no player or nothing is playing.
engine::Task StageMapFubo::waitClip() {
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> player = animationPlayer;
    co_await engine::WaitWhile{[player] { return player && player->IsPlay(); }};
}

// The clip is stopped first, so it no longer drives the figure when the rest position is put back.
void StageMapFubo::StopFuboAnimation() {
    if (animationPlayer) {
        animationPlayer->Stop();
    }
    if (figure) {
        engine::RectTransform::Of(*figure).SetAnchoredPosition(figureRest);
    }
}

// Uses the mediator without a test, because callers get here only after it has given them a
// position. For example, a stand point at x 100 and a stage at x 140 show the left panel. When
// either position is missing the right panel shows.
void StageMapFubo::showPanelFor(const std::string& standStageId) {
    const auto stand = mediator->GetOnLayerFuboPosition(standStageId);
    const auto stage = mediator->GetOnLayerPosition(standStageId);
    // Standing left of its stage it shows the left panel; equal x keeps the right one.
    const bool right = !stand || !stage || stand->x >= stage->x;
    if (rightPanel) {
        rightPanel->SetActive(right);
    }
    if (leftPanel) {
        leftPanel->SetActive(!right);
    }
}

}  // namespace Zavel::Scenes::StageMap
