/*
 * Builds the stage map's objects in code and registers their builders by asset path: stages,
 * lines, the mascot, the button frame, replay bar, movie view, roads, backgrounds and stage texts.
 * Three tables drive the parts that vary: kLooks for the stage kinds, kRoads for the maps and
 * kStageTexts for the texts. A builder makes the child objects, adds the component that runs them
 * and stores the parts in its fields. RegisterStageMapTemplates ties it together and also calls
 * the popups' own registrations. The registered lambdas point into the tables, so the tables must
 * outlive the registry's use of them.
 */
#include "Scenes/StageMap/StageMapTemplates.h"

#include <string>
#include <vector>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/ChromeClips.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/StoreReviewPopup/StoreReviewPopupTemplate.h"
#include "Scenes/StageMap/StageMapBossFigure.h"
#include "Scenes/StageMap/StageMapClearExplanationPopupTemplate.h"
#include "Scenes/StageMap/StageMapClearPopupTemplate.h"
#include "Scenes/StageMap/StageMapFrame.h"
#include "Scenes/StageMap/StageMapFubo.h"
#include "Scenes/StageMap/StageMapInfoPopupTemplate.h"
#include "Scenes/StageMap/StageMapLine.h"
#include "Scenes/StageMap/StageMapMovieViewPopup.h"
#include "Scenes/StageMap/StageMapReplayFrame.h"
#include "Scenes/StageMap/StageMapStage.h"
#include "Scenes/StageMap/StageMapStageClearCutinTemplate.h"
#include "Scenes/StageMap/StageMapStageClearTextTemplate.h"
#include "Scenes/StageMap/StageMapStageFriendPopupTemplate.h"
#include "Scenes/StageMap/StageMapStageRippleMaterial.h"
#include "Scenes/StageMap/StageMapStageText.h"
#include "Scenes/StageMap/StageMapStarRewardPopupTemplate.h"
#include "engine/core/scene_object.h"
#include "engine/movie/movie_component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::StageMap {
namespace {

namespace Parts = Common::Dialog::TemplateParts;
using Item = Zavel::Common::Resource::AssetBundle::AssetBundleItem;

constexpr engine::Color kClosed{0.55f, 0.55f, 0.58f, 1};
constexpr engine::Color kStarOn{1.0f, 0.85f, 0.1f, 1};
constexpr engine::Color kStarOff{0.3f, 0.3f, 0.35f, 1};
constexpr engine::Color kStarGlow{1.0f, 0.95f, 0.6f, 1};
// Shared by the unlock labels and the menu button's new badge, so a change here recolours both.
constexpr engine::Color kLabel{0.9f, 0.15f, 0.15f, 1};
constexpr engine::Color kFigure{1.0f, 0.55f, 0.7f, 1};
constexpr engine::Color kPanel{1.0f, 1.0f, 1.0f, 1};
constexpr engine::Color kBack{0.2f, 0.36f, 0.55f, 1};
constexpr engine::Color kMode{0.6f, 0.2f, 0.3f, 1};
constexpr engine::Color kInfo{0.25f, 0.6f, 0.45f, 1};
constexpr engine::Color kCard{0.95f, 0.9f, 0.75f, 1};
constexpr engine::Color kGround{0.55f, 0.8f, 0.45f, 1};
constexpr engine::Color kFriendFrame{0.3f, 0.75f, 0.35f, 1};
constexpr engine::Color kFriendMulti{0.15f, 0.45f, 0.9f, 1};
constexpr engine::Color kFriendUsed{0.95f, 0.4f, 0.1f, 1};
constexpr engine::Color kReplay{0.2f, 0.7f, 0.85f, 1};
// Also the text colour of the stage texts on the road, not just the replay bar's.
constexpr engine::Color kReplayBar{0.12f, 0.15f, 0.3f, 1};
constexpr engine::Color kReplayEnd{0.85f, 0.3f, 0.35f, 1};
constexpr engine::Color kLock{0.75f, 0.6f, 0.15f, 1};
constexpr engine::Color kOpenGlow{1.0f, 1.0f, 0.85f, 1};

// What a stage kind's template carries beside the plate every stage has.
enum class StageKind { plain, scene, boss, bossScene, secret, movie, viewer };

// One stage kind's look: the plate's colour and size and its short mark.
struct StageLook {
    Item item;
    engine::Color color;
    // Side of the square plate. Nearly every offset in the stage builders is taken from it, so one
    // number moves the stars, labels, friend icons and stand points along with the plate's rim.
    float size;
    // Text on the open plate's button; an empty string leaves the plate unmarked.
    const char* mark;
    // Picks the extra parts in buildKindParts, the stand points in buildStandPoints and whether
    // the stage gets a "Show" clip.
    StageKind kind;
};

// Used for the normal stages' plates and for the frame's NORMAL button.
constexpr engine::Color kNormal{0.95f, 0.6f, 0.2f, 1};
constexpr engine::Color kScene{0.6f, 0.35f, 0.85f, 1};
constexpr engine::Color kHard{0.55f, 0.15f, 0.2f, 1};
constexpr engine::Color kBoss{0.85f, 0.2f, 0.25f, 1};
constexpr engine::Color kSecret{0.2f, 0.6f, 0.6f, 1};
constexpr engine::Color kMovie{0.3f, 0.5f, 0.9f, 1};
constexpr engine::Color kViewer{0.35f, 0.35f, 0.8f, 1};

// One row per stage template. The registered builders keep references to these rows, which works
// because the array lives as long as the program. The two boss rows differ in kind: the normal
// mode's is a bossScene with picture and star gauges, the hard mode's a boss with the figure
// alone.
const StageLook kLooks[] = {
    {Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__NormalStage, kNormal, 100, "",
     StageKind::plain},
    {Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__SceneStageS, kScene, 110, "S",
     StageKind::scene},
    {Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__SceneStageM, kScene, 130, "M",
     StageKind::scene},
    {Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__SceneStageL, kScene, 150, "L",
     StageKind::scene},
    {Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__SceneStageBoss, kBoss, 150, "BOSS",
     StageKind::bossScene},
    {Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__MoviePuzzleStage, kMovie, 110, "",
     StageKind::movie},
    {Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__SecretStageS, kSecret, 110, "?",
     StageKind::secret},
    {Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__OpeningStage, kViewer, 90, "OP",
     StageKind::viewer},
    {Item::Scenes__StageMap__Stage__ModeNormal__UITemplates__EndingStage, kViewer, 90, "ED",
     StageKind::viewer},
    {Item::Scenes__StageMap__Stage__ModeHard__UITemplates__NormalStage, kHard, 100, "",
     StageKind::plain},
    {Item::Scenes__StageMap__Stage__ModeHard__UITemplates__SceneStageS, kHard, 110, "S",
     StageKind::scene},
    {Item::Scenes__StageMap__Stage__ModeHard__UITemplates__SceneStageM, kHard, 130, "M",
     StageKind::scene},
    {Item::Scenes__StageMap__Stage__ModeHard__UITemplates__SceneStageL, kHard, 150, "L",
     StageKind::scene},
    {Item::Scenes__StageMap__Stage__ModeHard__UITemplates__NormalStageBoss, kBoss, 150, "BOSS",
     StageKind::boss},
};

void NoTouch(engine::Image* image) {
    image->SetRaycastTarget(false);
}

// The first friend's icon on a green frame to the stage's right, the mark for more friends at its
// top left and for a clear with items at its top right; `aside`, the place for a stage the
// mascot stood on when the map opened, is to its left.
void buildFriendIcon(StageMapStage& stage, engine::SceneObject& root, const StageLook& look,
                     bool aside) {
    // Half the plate, half the 56 wide frame and a gap of 6: a plate of 100 gives 50 + 28 + 6 =
    // 84.
    const float x = look.size / 2 + 34;
    const engine::Vec2 at{aside ? -x : x, 0};
    auto* button = Parts::Button(root, aside ? "FriendOnFuboButton" : "FriendNormalButton", at,
                                 {56, 56}, kFriendFrame, "");
    auto* icon =
        Parts::Panel(button->Owner(), "ProfielIcon", {0, 0}, {46, 46}, engine::Color::White());
    NoTouch(icon);
    // The two small marks are centred 22 out from the middle of a frame that reaches 28, so at 18
    // wide they stick out 3 past its corners.
    auto* multi = Parts::Panel(button->Owner(), "MultiObject", {-22, 22}, {18, 18}, kFriendMulti);
    NoTouch(multi);
    auto* used = Parts::Panel(button->Owner(), "UsedIcon", {22, 22}, {18, 18}, kFriendUsed);
    NoTouch(used);
    (aside ? stage.friendOnFuboButton : stage.friendNormalButton) = button;
    (aside ? stage.friendOnFuboProfielIcon : stage.friendNormalProfielIcon) = icon;
    (aside ? stage.friendOnFuboMultiObject : stage.friendNormalMultiObject) = &multi->Owner();
    (aside ? stage.friendOnFuboUsedIcon : stage.friendNormalUsedIcon) = &used->Owner();
}

// The boss's block picture above the stage's right shoulder, see-through until it fades in.
void buildBossFigure(StageMapStage& stage, engine::SceneObject& root, const StageLook& look) {
    auto* figure = Parts::Child(root, "BossFubo", {look.size / 2, look.size / 2}, {90, 90});
    auto* group = figure->AddComponent<engine::CanvasGroup>();
    // The figure is hidden twice over: the group's alpha is 0 until a clip raises it, and the
    // image below is disabled as it has no picture yet. Both must change before the boss can be
    // seen.
    group->SetAlpha(0);
    auto* image = Parts::Panel(*figure, "BossFuboImage", {0, 0}, {90, 90}, engine::Color::White());
    NoTouch(image);
    image->SetEnabled(false);
    auto* boss = figure->AddComponent<StageMapBossFigure>();
    boss->bossFuboImage = image;
    boss->bossFuboAlphaGroup = group;
    auto* player = figure->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    player->SetAutoPlay(false);
    player->AddClip("BossFadeIn", Common::ChromeClip("StageMapBossFadeIn"));
    player->AddClip("BossFadeOut", Common::ChromeClip("StageMapBossFadeOut"));
    boss->bossFuboAnimationPlayer = player;
    stage.bossFigure = boss;
}

// The stage's own picture on its open plate, under the plate's mark; a scene-card stage's
// picture ripples.
void buildSceneImage(StageMapStage& stage, const StageLook& look, bool isRipple) {
    // The picture takes 0.7 of the plate, so a plate of 110 gets a picture of 77 with a rim of
    // 16.5 around it. It is a child of the open plate's button and so needs normalButton to be set
    // already.
    auto* image = Parts::Panel(stage.normalButton->Owner(), "SceneImage", {0, 0},
                               {look.size * 0.7f, look.size * 0.7f}, engine::Color::White());
    NoTouch(image);
    // The plate shows until the picture has come.
    image->SetEnabled(false);
    // Drawn under the mark, which the button made first.
    engine::SceneObject& owner = image->Owner();
    owner.SetSiblingIndex(0);
    stage.normalSceneImage = image;
    // Without the ripple the stage's rippleMaterial is left unset, which is the case for the movie
    // and viewer kinds as well as those without a picture.
    if (isRipple) {
        auto* ripple = owner.AddComponent<StageMapStageRippleMaterial>();
        ripple->targetImage = image;
        stage.rippleMaterial = ripple;
    }
}

// Under each star, how far the scene-card stage has come towards it.
void buildStarGauges(StageMapStage& stage, engine::SceneObject& root, const StageLook& look) {
    for (std::size_t star = 0; star < StageMapStage::kStarCount; ++star) {
        // Columns line up with the stars made in buildStage: index 0 stands at -30, 1 at 0, 2 at
        // 30. The row is 18 lower than the stars: on a plate of 110 the stars are centred at -101
        // and reach down to -113, and the gauges, centred at -119, begin at -115.
        const engine::Vec2 at{(static_cast<float>(star) - 1) * 30, -look.size / 2 - 64};
        auto* holder =
            Parts::Child(root, ("StarGauge" + std::to_string(star)).c_str(), at, {26, 8});
        NoTouch(Parts::Panel(*holder, "Track", {0, 0}, {26, 8}, kStarOff));
        auto* gauge = Parts::Panel(*holder, "Fill", {0, 0}, {26, 8}, engine::Color::White());
        NoTouch(gauge);
        // The yellow comes from the sprite while the image itself stays white. With a horizontal
        // fill of 0 none of it shows, so the dark track is seen alone until an amount is set.
        gauge->SetSprite(Parts::PlainSprite(kStarOn));
        gauge->SetType(engine::Image::Type::Filled);
        gauge->SetFillMethod(engine::Image::FillMethod::Horizontal);
        gauge->SetFillAmount(0);
        stage.starGaugeImageList[star] = gauge;
        stage.starGaugeObjectList[star] = holder;
    }
}

// Where the mascot stands: above the stage, or, beside a scene-card stage's picture, on the
// side towards the road's middle.
void buildStandPoints(StageMapStage& stage, engine::SceneObject& root, const StageLook& look) {
    // Scene, bossScene and secret stages get the two side points and no centre point; plain, boss,
    // movie and viewer stages get the centre point alone. Code that places the mascot has to
    // expect the other fields to be unset.
    const bool isBeside = look.kind == StageKind::scene || look.kind == StageKind::bossScene ||
                          look.kind == StageKind::secret;
    if (!isBeside) {
        stage.centerFuboPosition =
            Parts::Child(root, "CenterFuboPosition", {0, kStageCenterFuboHeight}, {0, 0});
        return;
    }
    // A plate of 110 puts the points at -95 and 95, a plate of 150 at -115 and 115, so they stay
    // 40 clear of the rim. The points have no size; just their position counts.
    const float x = look.size / 2 + 40;
    stage.leftFubo = Parts::Child(root, "LeftFubo", {-x, 20}, {0, 0});
    stage.rightFubo = Parts::Child(root, "RightFubo", {x, 20}, {0, 0});
}

// Adds what sets one stage kind apart. It hangs parts on the stage's normalButton, normalObject
// and disableObject, so buildStage must have filled those fields first.
void buildKindParts(StageMapStage& stage, engine::SceneObject& root, const StageLook& look) {
    const engine::Vec2 size{look.size, look.size};
    auto* glow =
        Parts::Panel(root, "OpenEffect", {0, 0}, {look.size * 1.2f, look.size * 1.2f}, kOpenGlow);
    NoTouch(glow);
    // The glow is made after the plates but moved to the front of the child list, so it is drawn
    // behind them. At 1.2 times the plate it shows as a rim: 10 on each side of a plate of 100.
    glow->Owner().SetSiblingIndex(0);
    stage.openEffectObject = &glow->Owner();
    switch (look.kind) {
        case StageKind::plain:
            break;
        case StageKind::boss:
            buildBossFigure(stage, root, look);
            break;
        case StageKind::bossScene:
            buildSceneImage(stage, look, true);
            buildStarGauges(stage, root, look);
            buildBossFigure(stage, root, look);
            break;
        case StageKind::scene:
            buildSceneImage(stage, look, true);
            buildStarGauges(stage, root, look);
            break;
        case StageKind::secret:
            buildSceneImage(stage, look, true);
            buildStarGauges(stage, root, look);
            // The lock hangs under the closed look, so it is shown and hidden with it. It covers
            // 0.6 of the plate, 66 of 110, and is drawn over the grey plate made earlier.
            stage.lockButton = Parts::Button(*stage.disableObject, "LockButton", {0, 0},
                                             {size.x * 0.6f, size.y * 0.6f}, kLock, "?");
            break;
        case StageKind::movie: {
            buildSceneImage(stage, look, false);
            // Sits on the plate's upper edge: for a plate of 110 the centre is at 55 + 14 = 69 and
            // the lower side at 55. It belongs to the open look.
            auto* name =
                Parts::Panel(*stage.normalObject, "StageNameImage", {0, look.size / 2 + 14},
                             {look.size, 28}, engine::Color::White());
            // Kept off while it has no picture, as it would show as a plain white bar.
            name->SetEnabled(false);
            NoTouch(name);
            stage.stageNameImage = name;
            break;
        }
        case StageKind::viewer:
            buildSceneImage(stage, look, false);
            break;
    }
}

// What clearing the stage unlocks, above the stage; while the mascot stands on the stage the
// open look's label rises clear of it.
void buildUnlockLabels(StageMapStage& stage, engine::SceneObject& root, const StageLook& look) {
    enum class Place { normal, onFubo, disable };
    for (const Place place : {Place::normal, Place::onFubo, Place::disable}) {
        // The normal and disable labels get the same height and so lie on the same spot; nothing
        // here hides one of them, so which label shows has to be decided after the stage is built.
        const float y = look.size / 2 + (place == Place::onFubo ? kStageUnlockOnFuboLabelHeight
                                                                : kStageUnlockLabelHeight);
        auto* label = Parts::Panel(root,
                                   place == Place::normal   ? "UnlockNormal"
                                   : place == Place::onFubo ? "UnlockNormalOnFubo"
                                                            : "UnlockDisable",
                                   {0, y}, {220, 34}, kLabel);
        NoTouch(label);
        auto* text = Parts::Text(label->Owner(), "Text", {0, 0}, {210, 30}, 18);
        text->SetColor(engine::Color::White());
        // Each place fills its own pair of fields, object and text. A new Place needs a case here
        // and an entry in the loop's list, or its label would be missing or out of the stage's
        // reach.
        switch (place) {
            case Place::normal:
                stage.unlockNormalObject = &label->Owner();
                stage.unlockNormalText = text;
                break;
            case Place::onFubo:
                stage.unlockNormalOnFuboObject = &label->Owner();
                stage.unlockNormalOnFuboText = text;
                break;
            case Place::disable:
                stage.unlockDisableObject = &label->Owner();
                stage.unlockDisableText = text;
                break;
        }
    }
}

// Makes one stage from its look. The closed and open looks come first because later helpers hang
// parts on them; the stars, friend icons and labels go on the root and so don't vanish with either
// look. Children are drawn in the order they are made, which puts the replay button above both
// plates and the stars above that.
engine::SceneObject* buildStage(engine::SceneObject& parent, const StageLook& look) {
    const engine::Vec2 size{look.size, look.size};
    auto* root = Parts::Child(parent, "Stage", {0, 0}, size);
    auto* stage = root->AddComponent<StageMapStage>();
    // Closed and open looks fill the same square, and both are left active here. The stage's own
    // code has to switch between them.
    auto* closed = Parts::Child(*root, "Disable", {0, 0}, size);
    NoTouch(Parts::Panel(*closed, "Plate", {0, 0}, size, kClosed));
    stage->disableObject = closed;
    stage->disableStageNoText =
        Parts::Text(*closed, "StageNoText", {0, -look.size / 2 - 16}, {200, 28}, 20);
    auto* open = Parts::Child(*root, "Normal", {0, 0}, size);
    stage->normalObject = open;
    stage->normalButton = Parts::Button(*open, "NormalButton", {0, 0}, size, look.color, look.mark);
    stage->normalStageNoText =
        Parts::Text(*open, "StageNoText", {0, -look.size / 2 - 16}, {200, 28}, 20);
    // Over the middle of the stage, with the stage's own rim around it.
    stage->replayButton = Parts::Button(*root, "ReplayButton", {0, 0},
                                        {look.size * 0.7f, look.size * 0.4f}, kReplay, "再生");
    for (std::size_t star = 0; star < StageMapStage::kStarCount; ++star) {
        // Under the stage's name, clear of the mascot that stands above the stage.
        const engine::Vec2 at{(static_cast<float>(star) - 1) * 30, -look.size / 2 - 46};
        const std::string index = std::to_string(star);
        // Off star, on star and glow share one position and are made in this order, so the on star
        // covers the off star when active and the glow lies over both. At 24 wide and 30 apart the
        // stars leave a gap of 6; the glows, 30 wide, just touch.
        auto* off = Parts::Panel(*root, ("StarOff" + index).c_str(), at, {24, 24}, kStarOff);
        NoTouch(off);
        stage->starOffObjectList[star] = &off->Owner();
        auto* on = Parts::Panel(*root, ("StarOn" + index).c_str(), at, {24, 24}, kStarOn);
        NoTouch(on);
        stage->starOnObjectList[star] = &on->Owner();
        auto* effect = Parts::Panel(*root, ("StarEffect" + index).c_str(), at, {30, 30}, kStarGlow);
        NoTouch(effect);
        // Every star has its own player, so one star's effect can run without the others.
        auto* player = effect->Owner().AddComponent<Zavel::Common::Animation::AnimationPlayer>();
        // A player that started by itself would run the star effect as soon as the stage was made,
        // earned or not.
        player->SetAutoPlay(false);
        player->AddClip("Default", Common::ChromeClip("StageMapStarGet"));
        stage->starEffectAnimationPlayerList[star] = player;
    }
    // Two friend buttons are made, the normal one on the right and the aside one on the left, and
    // both are left active; the stage picks one through its fields.
    for (const bool aside : {false, true}) {
        buildFriendIcon(*stage, *root, look, aside);
    }
    buildUnlockLabels(*stage, *root, look);
    buildKindParts(*stage, *root, look);
    buildStandPoints(*stage, *root, look);
    auto* player = root->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    player->SetAutoPlay(false);
    player->AddClip("Default", Common::ChromeClip("StageMapStageIn"));
    player->AddClip("Open", Common::ChromeClip("StageMapStageOpen"));
    // The other kinds have no "Show" clip, so code that plays it must know it has a secret stage.
    if (look.kind == StageKind::secret) {
        player->AddClip("Show", Common::ChromeClip("StageMapStageShow"));
    }
    stage->stageAnimationPlayer = player;
    return root;
}

// The line grows from its left end.
engine::SceneObject* buildLine(engine::SceneObject& parent) {
    // The width starts at 0, so a new line can't be seen until it is given a length.
    auto* image = Parts::Panel(parent, "StageMapLine", {0, 0}, {0, 14}, engine::Color::White());
    NoTouch(image);
    // With a centred pivot a width of 100 would spread 50 to either side of the line's position;
    // with the pivot at the left middle it runs from 0 to 100. Turning the line also swings it
    // about its start, so the start stays where it was put.
    engine::RectTransform::Of(image->Owner()).SetPivot({0, 0.5f});
    auto* line = image->Owner().AddComponent<StageMapLine>();
    line->lineImage = image;
    return &image->Owner();
}

// The mascot's own object; its figure comes apart, from the mascot figures' templates.
engine::SceneObject* buildFubo(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "StageMapFubo", {0, 0}, {64, 64});
    root->AddComponent<StageMapFubo>();
    return root;
}

// The figure with its two panels, which its clips move whole. A plain body until the card's
// block picture comes.
engine::SceneObject* buildFuboFigure(engine::SceneObject& parent) {
    // The root carries the figure's template id as its name. That name and the child names below
    // are what a clip or a lookup by name would go by, so keep their spelling.
    auto* root = Parts::Child(parent, StageMapFubo::kFigureTemplateId, {0, 0}, {56, 56});
    auto* body = Parts::Panel(*root, "fubo", {0, 0}, {56, 56}, engine::Color::White());
    // The image is tinted white and the pink is in the sprite, so replacing the sprite with a
    // picture shows that picture in its own colours.
    body->SetSprite(Parts::PlainSprite(kFigure));
    NoTouch(body);
    for (const bool right : {false, true}) {
        // The panels are centred 62 from the middle: the body reaches 28 and a panel 28 back,
        // which leaves 6 between them.
        auto* panel = Parts::Panel(*root, right ? "PannelRight" : "PannelLeft",
                                   {right ? 62.0f : -62.0f, 10}, {56, 40}, kPanel);
        NoTouch(panel);
        // The player's icon, shown once it has come.
        auto* icon =
            Parts::Panel(panel->Owner(), "ProfileIcon", {0, 0}, {32, 32}, engine::Color::White());
        NoTouch(icon);
        icon->SetEnabled(false);
    }
    // Unlike the other players in these templates this one gets no clip here; clips have to be
    // added before it can play anything.
    root->AddComponent<Zavel::Common::Animation::AnimationPlayer>()->SetAutoPlay(false);
    return root;
}

// The buttons along the foot of the screen; "Default" slides them in, "Out" out.
engine::SceneObject* buildFrame(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("StageMapFrame", parent);
    auto* frame = root->AddComponent<StageMapFrame>();
    // The button positions below are relative to this bar. A button at y 70 is at -468 + 70 = -398
    // from the middle of the frame, and the upper pair at y 190 is at -278.
    auto* bar = Parts::Child(*root, "Frame", {0, -468}, {640, 140});
    frame->backButton = Parts::Button(*bar, "BackButton", {-240, 70}, {130, 90}, kBack, "");
    frame->cardButton = Parts::Button(*bar, "CardButton", {-90, 70}, {130, 110}, kCard, "");
    // This button, the NORMAL button and the grey plate after them share one place and size, and
    // all three are left active here. The grey plate comes last and covers the other two while it
    // is active.
    frame->toHardModeButton =
        Parts::Button(*bar, "ToHardModeButton", {90, 70}, {130, 80}, kMode, "HARD");
    frame->toNormalModeButton =
        Parts::Button(*bar, "ToNormalModeButton", {90, 70}, {130, 80}, kNormal, "NORMAL");
    auto* disabled =
        Parts::Panel(*bar, "DisableToHardModeButtonImage", {90, 70}, {130, 80}, kClosed);
    frame->disableToHardModeButtonImage = &disabled->Owner();
    frame->menuButton = Parts::Button(*bar, "MenuButton", {240, 70}, {130, 90}, kBack, "");
    frame->infoButton = Parts::Button(*bar, "InfoButton", {240, 190}, {110, 70}, kInfo, "INFO");
    frame->replayButton =
        Parts::Button(*bar, "ReplayButton", {-240, 190}, {110, 70}, kReplay, "回想");
    // A child of the menu button, so it moves and hides with it. It is centred near the button's
    // upper right corner and takes no touches, which leaves the whole button free to be pressed.
    auto* badge =
        Parts::Panel(frame->menuButton->Owner(), "MenuNewBadge", {52, 34}, {30, 30}, kLabel);
    NoTouch(badge);
    frame->menuNewBadge = &badge->Owner();
    // The player sits on the frame's root, above the bar, so its two clips can reach the bar with
    // all its buttons.
    auto* player = root->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    player->SetAutoPlay(false);
    player->AddClip("Default", Common::ChromeClip("StageMapFrameDefault"));
    player->AddClip("Out", Common::ChromeClip("StageMapFrameOut"));
    frame->animationPlayer = player;
    return root;
}

// A stage's movie on a black screen, drawn at 640 × 360, with its skip button below it.
engine::SceneObject* buildMovieView(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("StageMapMovieView", parent);
    // Made first, so the movie and the skip button are drawn over it.
    Parts::Panel(*root, "Shade", {0, 0}, {640, 1136}, {0, 0, 0, 1});
    auto* movie = Parts::Child(*root, "Movie", {0, 0}, {640, 360});
    auto* image = movie->AddComponent<engine::RawImage>();
    image->SetRaycastTarget(false);
    auto* controller = movie->AddComponent<engine::MovieComponent>();
    // Frames arrive through this callback, and the target it is given must be the image handed
    // over beside it. The static_cast does no check, so passing a component of another type would
    // be undefined behaviour.
    controller->SetSurface(*image, [](engine::Component& target, const engine::TexturePtr& frame) {
        static_cast<engine::RawImage&>(target).SetTexture(frame);
    });
    auto* popup = root->AddComponent<StageMapMovieViewPopup>();
    popup->movieController = controller;
    popup->skipButton =
        Parts::Button(*root, "SkipButton", {220, -420}, {160, 70}, kReplayEnd, "スキップ");
    return root;
}

// Replay mode's bar at the top of the screen: the map's title and the end button.
engine::SceneObject* buildReplayFrame(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("ReplayMode", parent);
    auto* frame = root->AddComponent<StageMapReplayFrame>();
    // Centred at 513 and 110 high, the bar ends at 513 + 55 = 568, which is the top edge of a
    // screen 1136 high.
    auto* bar = Parts::Panel(*root, "TitleBase", {0, 513}, {640, 110}, kReplayBar);
    // The title is moved left to make room for the button: it runs from -290 to 150, and the
    // button begins at 230 - 70 = 160.
    frame->titleText = Parts::Text(bar->Owner(), "TitleText", {-70, 0}, {440, 50}, 26);
    frame->titleText->SetColor(engine::Color::White());
    frame->finishButton =
        Parts::Button(bar->Owner(), "FinishButton", {230, 0}, {140, 76}, kReplayEnd, "おわる");
    return root;
}

// A map's road: its size sets the scroll range; each child, named by stage id, is where that
// stage stands and how it tilts, "ending" also for a stage without a place of its own.
struct Place {
    const char* stageId;
    engine::Vec2 position;
    // Turn about the z axis in degrees, 0 where a row leaves it out. A lean to the other side is
    // written as a full turn less the angle: 350 is the same as -10.
    float tilt = 0;
};
struct Road {
    const char* stageMapId;
    // Positions are measured from the road's middle with y going up, so a height of 1600 holds
    // places from -800 to 800. A place beyond that would lie outside the road.
    float height;
    std::vector<Place> places;
};

// Each row yields two templates, the road and its background, and the road's builder keeps a
// reference to the row. In the longer cut of stagemap_903 the places are 88 apart: from -1100 at
// stage_903_05, 25 steps reach 1100 at stage_903_30, within the 1200 that half the height allows.
const Road kRoads[] = {
    {"stagemap_001",
     1600,
     {{"opening", {-170, -640}},
      {"stage_001_01", {90, -420}},
      {"stage_001_02", {-110, -130}},
      {"ending", {120, 180}}}},
    {"stagemap_901",
     1136,
     {{"opening", {-150, -380}}, {"stage_901_01", {60, -120}}, {"ending", {120, 200}}}},
    // Its second stage is the hard map's boss.
    {"stagemap_951", 1136, {{"stage_951_01", {-60, -260}}, {"stage_951_02", {80, 0}}}},
    {"stagemap_902",
     1136,
     {{"opening", {-180, -400}},
      {"stage_902_01", {40, -260}},
      {"stage_902_02", {-100, -60}},
      {"stage_902_03", {80, 120}},
      {"ending", {-60, 300}}}},
    // Every stage kind on one tall road: a normal stage, a movie stage, a boss scene stage
    // and a secret stage, between the opening and the ending. The first two lean to either side.
    // The places from stage_903_05 on zigzag down the whole road for a longer cut of the map
    // (the stage map's benchmark stands thirty stages here); the server opens only four.
    {"stagemap_903",
     2400,
     {
         {"opening", {-170, -1000}},         {"stage_903_01", {80, -760}, 350},
         {"stage_903_02", {-120, -450}, 20}, {"stage_903_03", {100, -100}},
         {"stage_903_04", {-140, 260}},      {"ending", {60, 700}},
         {"stage_903_05", {-200, -1100}},    {"stage_903_06", {200, -1012}},
         {"stage_903_07", {-200, -924}},     {"stage_903_08", {200, -836}},
         {"stage_903_09", {-200, -748}},     {"stage_903_10", {200, -660}},
         {"stage_903_11", {-200, -572}},     {"stage_903_12", {200, -484}},
         {"stage_903_13", {-200, -396}},     {"stage_903_14", {200, -308}},
         {"stage_903_15", {-200, -220}},     {"stage_903_16", {200, -132}},
         {"stage_903_17", {-200, -44}},      {"stage_903_18", {200, 44}},
         {"stage_903_19", {-200, 132}},      {"stage_903_20", {200, 220}},
         {"stage_903_21", {-200, 308}},      {"stage_903_22", {200, 396}},
         {"stage_903_23", {-200, 484}},      {"stage_903_24", {200, 572}},
         {"stage_903_25", {-200, 660}},      {"stage_903_26", {200, 748}},
         {"stage_903_27", {-200, 836}},      {"stage_903_28", {200, 924}},
         {"stage_903_29", {-200, 1012}},     {"stage_903_30", {200, 1100}},
     }},
};

// A map's stage texts: where each stands (a child of the position list named by its stage)
// and what it says.
struct StageTextPlace {
    const char* stageMapId;
    const char* stageId;
    // Used for the position list alone; the text object itself is built at {0, 0} and has to be
    // moved to this place.
    engine::Vec2 position;
    const char* text;
};

// A row feeds two templates: its position goes into the map's list and its text into an object of
// its own. In stagemap_903 a text stands 170 across towards the other side and 40 up from its
// stage: stage_903_05 at {-200, -1100} has its text at {-30, -1060}. A moved stage needs its text
// moved by hand.
const StageTextPlace kStageTexts[] = {
    {"stagemap_001", "stage_001_01", {190, -330}, "森の入り口"},
    // Toward the middle of the road from each stage's place, the first twenty of the longer cut.
    {"stagemap_903", "stage_903_01", {-90, -720}, "洞くつの入り口"},
    {"stagemap_903", "stage_903_02", {50, -410}, "ゆらめく影"},
    {"stagemap_903", "stage_903_03", {-70, -60}, "主のねぐら"},
    {"stagemap_903", "stage_903_04", {30, 300}, "かくし通路"},
    {"stagemap_903", "stage_903_05", {-30, -1060}, "しずくの音"},
    {"stagemap_903", "stage_903_06", {30, -972}, "光るきのこ"},
    {"stagemap_903", "stage_903_07", {-30, -884}, "ひんやりした風"},
    {"stagemap_903", "stage_903_08", {30, -796}, "こうもりの巣"},
    {"stagemap_903", "stage_903_09", {-30, -708}, "水晶の柱"},
    {"stagemap_903", "stage_903_10", {30, -620}, "地底の湖"},
    {"stagemap_903", "stage_903_11", {-30, -532}, "古い足あと"},
    {"stagemap_903", "stage_903_12", {30, -444}, "ゆれるつり橋"},
    {"stagemap_903", "stage_903_13", {-30, -356}, "岩のトンネル"},
    {"stagemap_903", "stage_903_14", {30, -268}, "星の天井"},
    {"stagemap_903", "stage_903_15", {-30, -180}, "ねむる化石"},
    {"stagemap_903", "stage_903_16", {30, -92}, "まがり道"},
    {"stagemap_903", "stage_903_17", {-30, -4}, "きらめく鉱石"},
    {"stagemap_903", "stage_903_18", {30, 84}, "わき水"},
    {"stagemap_903", "stage_903_19", {-30, 172}, "大きな空洞"},
    {"stagemap_903", "stage_903_20", {30, 260}, "出口の光"},
};

// Hidden until its first "FadeIn".
engine::SceneObject* buildStageText(engine::SceneObject& parent, const StageTextPlace& place) {
    auto* root = Parts::Child(parent, "StageText", {0, 0}, {200, 40});
    // The group's alpha covers the label below as well, so the clips need to change just this one
    // value.
    root->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    auto* label = Parts::Text(*root, "Text", {0, 0}, {200, 40}, 24);
    label->SetText(place.text);
    label->SetColor(kReplayBar);
    auto* text = root->AddComponent<StageMapStageText>();
    auto* player = root->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    player->SetAutoPlay(false);
    player->AddClip("FadeIn", Common::ChromeClip("StageTextFadeIn"));
    player->AddClip("FadeOut", Common::ChromeClip("StageTextFadeOut"));
    text->animationPlayer = player;
    return root;
}

// Collects the positions for one map by going through the whole table, so a map's rows need not
// stand together. The map ids are compared by content, as the left side is a std::string. An id
// without rows would give an empty list.
engine::SceneObject* buildStageTextPositions(engine::SceneObject& parent,
                                             const std::string& stageMapId) {
    auto* root = Parts::Child(parent, "StageTextPositionList", {0, 0}, {0, 0});
    for (const StageTextPlace& place : kStageTexts) {
        if (stageMapId == place.stageMapId) {
            Parts::Child(*root, place.stageId, place.position, {0, 0});
        }
    }
    return root;
}

// The picture behind a map's road, a meadow on the whole screen, with its tone effect at
// normal.
engine::SceneObject* buildBackground(engine::SceneObject& parent) {
    auto* picture = Parts::Panel(parent, "StageMapBackground", {0, 0}, {640, 1136}, kGround);
    // The picture fills the screen, so as a raycast target it could take touches meant for the
    // map.
    NoTouch(picture);
    picture->Owner().AddComponent<engine::GraphicEffect>()->SetToneLevel(0);
    return &picture->Owner();
}

engine::SceneObject* buildRoad(engine::SceneObject& parent, const Road& road) {
    auto* root = Parts::Child(parent, "StagePositionList", {0, 0}, {640, road.height});
    for (const Place& place : road.places) {
        // A place is an empty object of no size; its name, position and turn are all it carries.
        // The z turn is set on the place itself, so whatever stands on it has to take over the
        // angle or be its child.
        Parts::Child(*root, place.stageId, place.position, {0, 0})
            ->GetTransform()
            .SetLocalEulerAngles({0, 0, place.tilt});
    }
    return root;
}

}  // namespace

// Fills the registry with every template the stage map uses from here. The table loops at the end
// make the paths from the ids, so a new stage look, map or text needs a new table row and no new
// call.
void RegisterStageMapTemplates(engine::TemplateRegistry& templates) {
    RegisterStageMapInfoPopupTemplate(templates);
    RegisterStageMapStarRewardPopupTemplate(templates);
    RegisterStageMapStageClearTextTemplate(templates);
    RegisterStageMapClearPopupTemplates(templates);
    RegisterStageMapStageClearCutinTemplates(templates);
    RegisterStageMapStageFriendPopupTemplate(templates);
    RegisterStageMapClearExplanationPopupTemplate(templates);
    Common::StoreReviewPopup::RegisterStoreReviewPopupTemplate(templates);
    for (const StageLook& look : kLooks) {
        templates.Register(
            Common::Dialog::AssetPath(look.item),
            [&look](engine::SceneObject& parent) { return buildStage(parent, look); });
    }
    templates.Register(
        Common::Dialog::AssetPath(Item::Scenes__StageMap__StageMapLine__UITemplates__StageMapLine),
        buildLine);
    templates.Register(
        Common::Dialog::AssetPath(Item::Scenes__StageMap__ReplayMode__UITemplates__ReplayMode),
        buildReplayFrame);
    templates.Register(
        Common::Dialog::AssetPath(
            Item::Scenes__StageMap__StageMapMovieViewPopup__UITemplates__StageMapMovieView),
        buildMovieView);
    templates.Register(
        Common::Dialog::AssetPath(Item::Scenes__StageMap__StageMapFubo__StageMapFubo), buildFubo);
    // This path is written out by hand, not taken from an asset item, and must match what the code
    // that loads the figure asks for.
    templates.Register("Ids/FuboAnimation/Templates/stagemap_player_icon/stagemap_player_icon",
                       buildFuboFigure);
    templates.Register(Common::Dialog::AssetPath(
                           Item::Scenes__StageMap__StageMapFrame__UITemplates__StageMapFrame),
                       buildFrame);
    for (const Road& road : kRoads) {
        // For stagemap_001 this gives "Ids/StageMap/StageMap/stagemap_001", to which the road and
        // background paths are added. The background's builder is the same for all maps.
        const std::string map = std::string("Ids/StageMap/StageMap/") + road.stageMapId;
        templates.Register(
            map + "/StagePositionList/UITemplates/StagePositionList",
            [&road](engine::SceneObject& parent) { return buildRoad(parent, road); });
        templates.Register(map + "/StageMapBackground/UITemplates/StageMapBackground",
                           buildBackground);
    }
    // Goes by text, not by map: the position list of stagemap_903 is registered once for each of
    // its twenty texts, under the same path and with a builder that gives the same list. Maps
    // without a text, such as stagemap_902, get no position list here.
    for (const StageTextPlace& place : kStageTexts) {
        const std::string map = std::string("Ids/StageMap/StageMap/") + place.stageMapId;
        templates.Register(map + "/StageTextPositionList/UITemplates/StageTextPositionList",
                           [id = std::string(place.stageMapId)](engine::SceneObject& parent) {
                               // The id is held in the lambda as its own string, and the builder
                               // looks up the rows anew each time it runs.
                               return buildStageTextPositions(parent, id);
                           });
        // One template per text, with the stage id at the end of the path, as in
        // "StageText_stage_001_01". The lambda refers to the row in kStageTexts, which stays in
        // place for the whole run.
        templates.Register(
            map + "/StageText/Templates/StageText_" + place.stageId,
            [&place](engine::SceneObject& parent) { return buildStageText(parent, place); });
    }
}

}  // namespace Zavel::Scenes::StageMap
