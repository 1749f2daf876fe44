/*
 * Builds the object tree of the member list in code and wires its parts into the public fields of
 * the UI components. BuildPuzzleMemberList makes the backdrop and the layout column, then asks
 * buildRow for one row, which in turn calls buildFuboExp and buildUsePoint. Each of these builders
 * puts its component on the root it makes, fills in the fields and returns the component for its
 * caller to store. Positions count from the parent's centre, so moving a root moves what hangs
 * under it. No clip is played and no member data is filled in here.
 */
#include "Scenes/Common/PuzzleResult/PuzzleMemberListTemplate.h"

#include <string>

#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/PuzzleResult/ResultViewClips.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::Common::PuzzleResult {
namespace {

namespace Parts = Dialog::TemplateParts;
using Zavel::Common::Animation::AnimationPlayer;

constexpr engine::Color kRowColor{0.97f, 0.94f, 0.86f, 1};
constexpr engine::Color kCardColor{0.8f, 0.85f, 0.95f, 1};
constexpr engine::Color kGaugeBaseColor{0.35f, 0.3f, 0.28f, 1};
constexpr engine::Color kGaugeColor{0.3f, 0.75f, 0.95f, 1};
constexpr engine::Color kHeartColor{0.95f, 0.35f, 0.5f, 1};
// Alpha is 0, so the glow cannot be seen at rest although its object is active.
constexpr engine::Color kGlowColor{1, 1, 0.6f, 0};
constexpr engine::Color kBadgeColor{0.45f, 0.45f, 0.5f, 1};
constexpr engine::Color kSupportColor{0.3f, 0.65f, 0.35f, 1};
constexpr engine::Color kLockColor{0.55f, 0.35f, 0.75f, 1};

// A player on `owner` holding `clip` as its "Default", left at rest until played.
AnimationPlayer* defaultPlayer(engine::SceneObject& owner, const char* clip) {
    auto* player = owner.AddComponent<AnimationPlayer>();
    player->SetAutoPlay(false);
    // Registered under the player's default name and not under its name in the clip file, so a
    // caller plays it as the default clip.
    player->AddClip(std::string(AnimationPlayer::DefaultClipName), ResultViewClip(clip));
    return player;
}

engine::Image* filledGauge(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                           engine::Vec2 size, engine::Color color) {
    engine::Image* gauge = Parts::Panel(parent, name, position, size, color);
    gauge->SetType(engine::Image::Type::Filled);
    // A starting value: the caller may change it on the returned image, as buildUsePoint does for
    // its heart.
    gauge->SetFillMethod(engine::Image::FillMethod::Horizontal);
    return gauge;
}

UIComponents::UIFuboLevelUpEffect* buildLevelUpEffect(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "LevelUpEffect", {0, 0}, {300, 60});
    auto* effect = root->AddComponent<UIComponents::UIFuboLevelUpEffect>();
    engine::Image* glowImage = Parts::Panel(*root, "Glow", {0, 0}, {300, 60}, kGlowColor);
    // The glow stays over the gauge once played: taps go through to the cap mark below.
    glowImage->SetRaycastTarget(false);
    auto& glow = glowImage->Owner();
    effect->glowAnimationPlayer = defaultPlayer(glow, "LevelUpGlow");
    auto* label = Parts::Text(*root, "LvUpText", {-60, 30}, {160, 30}, 22);
    label->SetText("LEVEL UP!");
    auto& text = label->Owner();
    text.AddComponent<engine::CanvasGroup>();
    effect->lvUpTextAnimationPlayer = defaultPlayer(text, "LevelUpText");
    // One holder for both score texts, so a single canvas group and a single player act on the
    // pair.
    auto* score = Parts::Child(*root, "Score", {0, 0}, {300, 60});
    score->AddComponent<engine::CanvasGroup>();
    // On the row's score line, right of its score: the level line below stays readable.
    effect->beforeScoreText = Parts::Text(*score, "BeforeScore", {70, 50}, {80, 30}, 20);
    // In row coordinates the pair sits at height -20 + 50 = 30, the same as ScoreText. Across, the
    // first text spans 90 to 170 (60 + 70, 40 to each side) and the second 180 to 280, clear of
    // ScoreText's right edge at 30 and inside the row's edge at 300.
    effect->afterScoreText = Parts::Text(*score, "AfterScore", {170, 50}, {100, 30}, 24);
    effect->scoreAnimationPlayer = defaultPlayer(*score, "LevelUpScore");
    return effect;
}

UIComponents::UIFuboExp* buildFuboExp(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "FuboExp", {60, -20}, {300, 60});
    auto* exp = root->AddComponent<UIComponents::UIFuboExp>();
    // One line: level mark, level, experience gained, then the cap mark at the right end.
    exp->lvIcon = Parts::Panel(*root, "LvIcon", {-130, 20}, {36, 24}, kGaugeBaseColor);
    // Across the 300-wide root the mark spans -148 to -112, the level -110 to -70, the gain -60 to
    // 80 and the cap mark 90 to 150. The gaps are small, so widening one part soon runs it into
    // its neighbour.
    exp->lvText = Parts::Text(*root, "LvText", {-90, 20}, {40, 28}, 22);
    exp->getExpText = Parts::Text(*root, "GetExpText", {10, 20}, {140, 28}, 20);
    exp->expGaugeBase = Parts::Panel(*root, "ExpGaugeBase", {0, -15}, {280, 14}, kGaugeBaseColor);
    // Same place and size as the base, which shows wherever the gauge is not filled.
    exp->expGauge = filledGauge(*root, "ExpGauge", {0, -15}, {280, 14}, kGaugeColor);
    auto* lockRoot = Parts::Child(*root, "FuboExpLock", {120, 20}, {60, 28});
    auto* lock = lockRoot->AddComponent<UIComponents::UIFuboExpLock>();
    // UnLock and MaxLevel share one place and size, so they are alternatives: with both active,
    // one would cover the other. The button sits on UnLock's own object, so switching that object
    // off takes the button away with it.
    engine::Image* unLock = Parts::Panel(*lockRoot, "UnLock", {0, 0}, {60, 28}, kLockColor);
    lock->unLockRoot = &unLock->Owner();
    lock->unLockButton = unLock->Owner().AddComponent<Zavel::Common::UIComponents::UIButton>();
    lock->unLockButton->SetTargetGraphic(unLock);
    lock->maxLevelRoot =
        &Parts::Panel(*lockRoot, "MaxLevel", {0, 0}, {60, 28}, kGaugeBaseColor)->Owner();
    exp->fuboExpLock = lock;
    exp->levelUpEffect = buildLevelUpEffect(*root);
    return exp;
}

// The heart is gauge, button graphic and root in one object. The popup and the pop text are its
// children, so hiding or moving the heart does the same to them.
UIComponents::UICharaCardUsePoint* buildUsePoint(engine::SceneObject& parent) {
    engine::Image* heart =
        filledGauge(parent, "CharaCardUsePoint", {-230, 40}, {44, 40}, kHeartColor);
    // Replaces the horizontal method filledGauge has just set, so the heart fills along its
    // height.
    heart->SetFillMethod(engine::Image::FillMethod::Vertical);
    auto& root = heart->Owner();
    auto* usePoint = root.AddComponent<UIComponents::UICharaCardUsePoint>();
    usePoint->usePointGauge = heart;
    usePoint->growthDetailButton = root.AddComponent<Zavel::Common::UIComponents::UIButton>();
    usePoint->growthDetailButton->SetTargetGraphic(heart);
    // Placed from the heart, not the row: 40 + 40 puts the popup's centre 80 above the row's
    // centre, past the row's top edge at 55. It therefore stands over whatever lies above the row,
    // and the pop text, at 40 + 80 = 120, higher still.
    auto& popup =
        Parts::Panel(root, "UsePointGaugePopup", {0, 40}, {120, 36}, Parts::FrameColor)->Owner();
    usePoint->usePointGaugePopup = &popup;
    usePoint->animationPlayer = defaultPlayer(popup, "UsePointPopup");
    usePoint->pointText = Parts::Text(popup, "PointText", {0, 0}, {116, 32}, 20);
    auto& pop = *Parts::Child(root, "PopText", {0, 80}, {220, 30});
    pop.AddComponent<engine::CanvasGroup>();
    auto* popText = pop.AddComponent<UIComponents::UICharaCardUsePointPopText>();
    popText->getUsePointText = Parts::Text(pop, "GetUsePointText", {0, 0}, {220, 30}, 18);
    defaultPlayer(pop, "UsePointPopText");
    usePoint->popTextItem = popText;
    return usePoint;
}

UIComponents::UIPuzzleMember* buildRow(engine::SceneObject& parent) {
    auto& row = Parts::Panel(parent, "PuzzleMember", {0, 0}, {600, 110}, kRowColor)->Owner();
    auto* member = row.AddComponent<UIComponents::UIPuzzleMember>();
    member->charaCardImage = Parts::Panel(row, "CharaCardImage", {-230, 0}, {90, 100}, kCardColor);
    // Reaches 3 units past the card on each side and is mostly clear, so the card below it shows
    // through.
    member->charaCardFrameImage =
        Parts::Panel(row, "CharaCardFrameImage", {-230, 0}, {96, 106}, {1, 1, 1, 0.2f});
    member->blockImage = Parts::Panel(row, "BlockImage", {-140, 20}, {50, 50}, {1, 1, 1, 1});
    member->scoreText = Parts::Text(row, "ScoreText", {-30, 30}, {120, 32}, 24);
    member->fuboExp = buildFuboExp(row);
    // Shares its place and size with SupportImage, so showing both would put one over the other.
    member->unacquiredImage =
        Parts::Panel(row, "UnacquiredImage", {200, -20}, {120, 30}, kBadgeColor);
    member->supportImage = Parts::Panel(row, "SupportImage", {200, -20}, {120, 30}, kSupportColor);
    member->charaCardUsePoint = buildUsePoint(row);
    return member;
}

}  // namespace

UIComponents::UIPuzzleMemberList* BuildPuzzleMemberList(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "PuzzleMemberList", {0, 0}, {600, 518});
    // The list shows over the steps before it, the rewards included, down to the footer;
    // between its rows nothing of them peeks through.
    auto* backdrop = root->AddComponent<engine::Image>();
    backdrop->SetColor(ColorConstants::BackgroundBlue);
    backdrop->SetRaycastTarget(false);
    // With size control and forced expansion off, the column places the rows but leaves them their
    // own 600 by 110, so the {0, 0} given in buildRow does not decide where a row lands. Four rows
    // need 4 * 110 + 3 * 8 = 464 of the root's 518, and each further one adds 118.
    auto* column = root->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetChildAlignment(engine::Alignment::UpperCenter);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    auto* list = root->AddComponent<UIComponents::UIPuzzleMemberList>();
    list->listElement = buildRow(*root);
    return list;
}

}  // namespace Zavel::Scenes::Common::PuzzleResult
