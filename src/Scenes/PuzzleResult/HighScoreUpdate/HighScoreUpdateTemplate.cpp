/*
 * Builds the high-score popup with its picture, banner, score digits, three alternative views, OK
 * button and animation player. The views for player, fubo and ranking lie on the same spot, and
 * UIHighScoreUpdatePopup switches on just one of them when it opens. The parts are handed over
 * through the popup's fields.
 */
#include "Scenes/PuzzleResult/HighScoreUpdate/HighScoreUpdateTemplate.h"

#include "Common/UIComponents/DigitSprites/DigitSprites.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/PuzzleResult/HighScoreUpdate/UIHighScoreUpdatePopup.h"
#include "Scenes/PuzzleResult/StageResultClips.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;

constexpr engine::Color kBackdrop{0.16f, 0.12f, 0.3f, 1};
constexpr engine::Color kBanner{0.95f, 0.35f, 0.3f, 1};
constexpr engine::Color kUp{0.3f, 0.85f, 0.4f, 1};
constexpr engine::Color kKeep{0.9f, 0.8f, 0.3f, 1};

}  // namespace

engine::SceneObject* BuildHighScoreUpdatePopup(engine::SceneObject& parent) {
    auto& root = Parts::Panel(parent, "HighScoreUpdate", {0, 0}, {600, 800}, kBackdrop)->Owner();
    // The popup's create() takes this group from the root without a check and uses it to hide the
    // popup while it loads, so it must sit on this object.
    root.AddComponent<engine::CanvasGroup>();
    auto* popup = root.AddComponent<UIHighScoreUpdatePopup>();
    popup->charaCardImage =
        Parts::Panel(root, "CharaCardImage", {0, 120}, {360, 360}, engine::Color::White());
    // One plate serves all three views, which share its position and size.
    Parts::Panel(root, "Banner", {0, 340}, {520, 80}, kBanner);
    // The digits come as an object of their own, so they are named, parented and then positioned
    // relative to the root.
    auto* score = Zavel::Common::UIComponents::UINumberTexture::Create(
        Zavel::Common::UIComponents::DigitSprites::Standard());
    score->Owner().SetName("ScoreTexture");
    score->Owner().SetParent(&root, false);
    engine::RectTransform::Of(score->Owner()).SetAnchoredPosition({0, -140});
    popup->scoreTexture = score;

    // This view's text is fixed, so a bare object is enough; the other two get components that
    // take data.
    auto& player = *Parts::Child(root, "PlayerHighScoreRoot", {0, 340}, {520, 80});
    Parts::Text(player, "Label", {0, 0}, {520, 80}, 36)->SetText("ハイスコア更新！");
    popup->playerHighScoreRoot = &player;

    auto& fuboObject = *Parts::Child(root, "FuboHighScoreRoot", {0, 340}, {520, 80});
    auto* fubo = fuboObject.AddComponent<UIFuboHighScore>();
    fubo->charaCardNameText = Parts::Text(fuboObject, "CharaCardNameText", {0, 0}, {520, 80}, 32);
    popup->fuboHighScoreRoot = fubo;

    auto& rankingObject = *Parts::Child(root, "RankingHighScoreRoot", {0, 340}, {520, 80});
    auto* ranking = rankingObject.AddComponent<UIRankingHighScore>();
    ranking->rankingNameText =
        Parts::Text(rankingObject, "RankingNameText", {-60, 0}, {380, 80}, 28);
    ranking->rankNumText = Parts::Text(rankingObject, "RankNumText", {170, 0}, {120, 80}, 32);
    // Both arrows have the same position and size, so one would cover the other if both were
    // shown.
    ranking->upRankArrow = Parts::Panel(rankingObject, "UpRankArrow", {240, 0}, {40, 40}, kUp);
    ranking->keepRankArrow =
        Parts::Panel(rankingObject, "KeepRankArrow", {240, 0}, {40, 40}, kKeep);
    popup->rankingHighScoreRoot = ranking;

    popup->okBUtton = Parts::Button(root, "OkButton", {0, -320}, {220, 80}, Parts::OkColor, "OK");
    // Auto play is off because the popup starts its clips itself once its loads are done. It asks
    // for them by name, so "Loop" must match the name used there.
    auto* animation = root.AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    animation->SetAutoPlay(false);
    animation->SetDefaultClip(StageResultClip("HighScoreDefault"));
    animation->AddClip("Loop", StageResultClip("HighScoreLoop"));
    popup->animationPlayer = animation;
    return &root;
}

}  // namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate
