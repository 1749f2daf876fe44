/*
 * Builds the object trees of the play screen, its overlays and its pause dialogs, and registers a
 * builder for each under a template name. A builder creates its root under the given parent and
 * returns it, while the helpers hang parts below. Dialogs receive most of their parts through
 * fields, but the canvases store no references, so their parts can be told apart only by name and
 * position in the tree. Renaming or regrouping an object is therefore a change to what other code
 * can find. Alternative looks are often stacked on one spot and left active.
 */
#include "Scenes/Game/UI/HudTemplates.h"

#include <string>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIDigitFixNumber/CountNumber.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberImageInt.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberImageLong.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextInt.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextLong.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Game/UI/Continue/ContinueDialogTemplate.h"
#include "Scenes/Game/UI/HudClips.h"
#include "Scenes/Game/UI/HudTemplateParts.h"
#include "Scenes/Game/UI/MultiHudTemplates.h"
#include "Scenes/Game/UI/Pause/CharaPuzzlePauseDialog.h"
#include "Scenes/Game/UI/Pause/PauseDialog.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/particle_system_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zavel::Scenes::Game::UI::HudTemplates {
namespace {

namespace Parts = Common::Dialog::TemplateParts;
using namespace HudTemplateParts;
namespace Digits = Zavel::Common::UIComponents::UIDigitFixNumber;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr Color kBoard{0.16f, 0.2f, 0.32f, 1};
constexpr Color kFeverBoard{0.55f, 0.18f, 0.45f, 1};
constexpr Color kBonusBoard{0.85f, 0.65f, 0.15f, 1};
constexpr Color kBand{0.1f, 0.12f, 0.2f, 1};
constexpr Color kFeverBand{0.95f, 0.4f, 0.75f, 1};
constexpr Color kPlate{0.05f, 0.06f, 0.1f, 1};
constexpr Color kTimeGauge{0.3f, 0.8f, 0.95f, 1};
constexpr Color kFeverGauge{1.0f, 0.45f, 0.8f, 1};
constexpr Color kCoin{0.98f, 0.8f, 0.2f, 1};
constexpr Color kStandIn{0.3f, 0.3f, 0.35f, 1};
constexpr Color kClearText{1.0f, 0.95f, 0.6f, 1};
constexpr Color kClearPlate{0.9f, 0.35f, 0.2f, 1};
constexpr Color kBossGauge{0.9f, 0.2f, 0.25f, 1};
constexpr Color kChallengeGauge{0.4f, 0.85f, 1.0f, 1};
constexpr Color kStar{1.0f, 0.85f, 0.1f, 1};
constexpr Color kTotalStar{0.6f, 1.0f, 0.5f, 1};
// The only see-through colour of this list: 0.6 alpha darkens the screen but lets 40 percent of it
// show.
constexpr Color kFade{0, 0, 0, 0.6f};
constexpr Color kSkillGauge{0.35f, 0.9f, 0.45f, 1};
constexpr Color kCardFrame{0.85f, 0.75f, 0.3f, 1};
constexpr Color kCardFace{0.6f, 0.6f, 0.7f, 1};
constexpr Color kNotUse{0.25f, 0.25f, 0.25f, 1};
constexpr Color kLock{0.4f, 0.4f, 0.45f, 1};

SceneObject* layer(SceneObject& game, const char* name) {
    return CanvasRoot(game, name);
}

// A layer with buttons takes taps.
SceneObject* tappableLayer(SceneObject& game, const char* name) {
    SceneObject* root = layer(game, name);
    root->AddComponent<engine::GraphicRaycaster>();
    return root;
}

// The default, fever and bonus boards each fill the same 640 by 1136 area and all start active, so
// one hides the others until something switches them.
void buildBackground(SceneObject& game) {
    auto* bg = Parts::Child(*layer(game, "Bg"), "BG", {0, 0}, {640, 1136});
    auto* normal = Parts::Child(*bg, "Default", {0, 0}, {640, 1136});
    Parts::Panel(*normal, "PanGameColor01", {0, 0}, {640, 1136}, kBoard);
    Parts::Panel(*bg, "Fever", {0, 0}, {640, 1136}, kFeverBoard);
    Parts::Panel(*bg, "OodamaBonus", {0, 0}, {640, 1136}, kBonusBoard);
    auto* center = Parts::Child(*bg, "Center", {0, -40}, {600, 700});
    auto* centerCanvas = center->AddComponent<engine::Canvas>();
    // Lets the centre be sorted apart from the background canvas it sits in. No sorting order is
    // chosen here.
    centerCanvas->SetOverrideSorting(true);
}

// The stem goes into the picture names: "Header" gives PanGameHeaderColor01 under Default and
// again under Cover. A search by name alone would be ambiguous, so the parent has to be part of
// the path.
void buildBand(SceneObject& bands, const char* name, float y, const char* stem) {
    auto* band = Parts::Child(bands, name, {0, y}, {640, 150});
    const std::string s = stem;
    auto* normal = Parts::Child(*band, "Default", {0, 0}, {640, 150});
    // The joined string lives until the end of this statement, so the pointer is good for the call
    // but not beyond it.
    Parts::Panel(*normal, ("PanGame" + s + "Color01").c_str(), {0, 0}, {640, 150}, kBand);
    Parts::Panel(*band, "Fever", {0, 0}, {640, 150}, kFeverBand);
    Parts::Panel(*band, "OodamaBonus", {0, 0}, {640, 150}, kBonusBoard);
    auto* cover = Parts::Child(*band, "Cover", {0, 0}, {640, 150});
    Parts::Panel(*cover, ("PanGame" + s + "01").c_str(), {0, 0}, {640, 150}, kPlate);
    Parts::Panel(*cover, ("PanGame" + s + "Color01").c_str(), {0, 0}, {640, 150}, kPlate);
    // The footer's second cover is spelt with a small p in the layout's names.
    const std::string second = (s == "Footer" ? "panGame" : "PanGame") + s + "Color02";
    Parts::Panel(*cover, second.c_str(), {0, 0}, {640, 150}, kPlate);
}

void buildClearCircle(SceneObject& game) {
    auto* target = layer(game, "TargetClear01");
    // Made with a plain Create, since a particle effect is given no interface size or position
    // here.
    auto* ripple = SceneObject::Create("circle_ripple", target);
    ripple->AddComponent<engine::ParticleSystem>();
    ripple->AddComponent<engine::ParticleSystemRenderer>();
}

// Three faces share one 300 by 44 place: the target score in digits, the boss gauge with its icon,
// and the clear banner. All are built active, so this function does not decide which one is seen.
void buildClearTarget(SceneObject& fg) {
    auto* target = Parts::Child(fg, "TargetScore", {150, 455}, {300, 44});
    auto* score = Parts::Child(*target, "Score", {0, 0}, {300, 44});
    auto* scoreBase = Parts::Child(*score, "Base", {0, 0}, {300, 44});
    Art(*scoreBase, "PanTargetScoreBase01", {0, 0}, {300, 44}, kPlate);
    Art(*scoreBase, "TxtTargetClear01", {-100, 0}, {90, 30}, kClearText);
    // Ten places of 28 * 0.62 = 17.36 units make 173.6, running from about -47 to 127, clear of
    // the label that ends at -55.
    TextDigits<Digits::UIDigitFixNumberTextLong>(*score, "TargetScoreText", {40, 0}, 10, 28);

    auto* boss = Parts::Child(*target, "Boss", {0, 0}, {300, 44});
    Art(*Parts::Child(*boss, "Base", {0, 0}, {300, 44}), "PanTargetScoreBase01", {0, 0}, {300, 44},
        kPlate);
    auto* gauge = Parts::Child(*boss, "Gauge", {25, 0}, {230, 20});
    Art(*gauge, "Base", {0, 0}, {230, 20}, kStandIn);
    // Two units smaller on each side than the base, which stays visible as a rim.
    Filled(*gauge, "Gauge", {0, 0}, {226, 16}, kBossGauge);
    auto* icon = Parts::Child(*boss, "TargetIcon", {-122, 0}, {40, 40});
    Parts::Panel(*icon, "Image", {0, 0}, {40, 40}, Color::White())->SetRaycastTarget(false);

    auto* clear = Parts::Child(*target, "Clear", {0, 0}, {300, 44});
    // The animator sits on the whole banner, so its clips can reach both the plate and the text
    // below it.
    clear->AddComponent<engine::Animator>()->SetController(HudController("ClearTarget"));
    Art(*Parts::Child(*clear, "Base", {0, 0}, {300, 44}), "PanTargetScoreBase01", {0, 0}, {300, 44},
        kClearPlate);
    Art(*Parts::Child(*clear, "Text", {0, 0}, {300, 44}), "TxtTargetClear02", {0, 0}, {200, 34},
        kClearText);
}

// Three stars over a gauge cut in thirds; each star and the gauge's plate take a tap.
void buildChallengePanel(SceneObject& fg, const char* name, Color starColor) {
    auto* panel = Parts::Child(fg, name, {0, 390}, {600, 60});
    auto* base = Parts::Child(*panel, "Base", {0, 0}, {600, 60});
    auto* plate = Art(*base, "PanGameHeaderChallengeBase01", {-60, 0}, {460, 40}, kPlate);
    // The button lives on the plate's own object and uses that picture as its target graphic.
    plate->Owner().AddComponent<Zavel::Common::UIComponents::UIButton>()->SetTargetGraphic(plate);
    Art(*base, "PanGameHeaderChallengeLine01", {-60, -22}, {460, 4}, Color::White());
    auto* gauge = Filled(*Parts::Child(*panel, "Gauge", {-60, 0}, {450, 30}),
                         "PanGameHeaderChallengeGauge01", {0, 0}, {450, 30}, kChallengeGauge);
    // Starts empty, so no progress shows before the first update.
    gauge->SetFillAmount(0);
    gauge->SetRaycastTarget(false);  // the plate beneath takes the tap
    for (int n = 1; n <= 3; ++n) {
        const std::string star = "Star" + std::to_string(n);
        // The stars stand at 205, 250 and 295, to the right of the plate, which ends at 170. The
        // last reaches 317, just inside the 320 of half a screen. The holder is fully transparent
        // and serves as the 44 by 44 tap area.
        auto* holder = Art(*panel, star.c_str(), {160.0f + 45.0f * static_cast<float>(n), 0},
                           {44, 44}, Color{1, 1, 1, 0});
        holder->Owner().AddComponent<Zavel::Common::UIComponents::UIButton>()->SetTargetGraphic(
            holder);
        // The frame and the star ignore taps so that these reach the button on the holder beneath.
        Art(holder->Owner(), "Frame", {0, 0}, {40, 40}, kPlate)->SetRaycastTarget(false);
        Art(holder->Owner(), "OthGameHeaderStar02", {0, 0}, {36, 36}, starColor)
            ->SetRaycastTarget(false);
    }
}

void buildForeground(SceneObject& game) {
    // Needs the raycaster for the pause button and for the challenge panels' buttons.
    auto* fg = tappableLayer(game, "Foreground");

    auto* fever = Parts::Child(*fg, "GaugeFever", {0, -470}, {560, 24});
    Art(*Parts::Child(*fever, "Base", {0, 0}, {560, 24}), "OthFeverGaugeBase01", {0, 0}, {560, 24},
        kPlate);
    // Four units smaller on every side than its base, so the plate frames it.
    Filled(*Parts::Child(*fever, "Gauge", {0, 0}, {552, 16}), "OthFeverGauge01", {0, 0}, {552, 16},
           kFeverGauge);

    auto* score = Parts::Child(*fg, "LabelScore", {-90, 520}, {400, 70});
    auto* scoreBase = Parts::Child(*score, "Base", {0, 0}, {400, 70});
    Art(*scoreBase, "PanGameHeaderScoreBase01", {0, 0}, {400, 70}, kPlate);
    Parts::Panel(*scoreBase, "PanGameHeaderScoreLine01", {0, -32}, {400, 6}, Color::White());
    auto* scoreText =
        TextDigits<Digits::UIDigitFixNumberTextLong>(*score, "ScoreText", {0, 0}, 12, 40);
    // The counter goes on the same object as the digits, and the number types match: long for the
    // score here, int for the coins below.
    scoreText->Owner().AddComponent<Digits::CountNumberLong>();

    auto* feverScore = Parts::Child(*fg, "FeverScore", {0, 300}, {400, 60});
    // Image digits are as wide as the width passed in, so ten places take 360 of the 400 units.
    ImageDigits<Digits::UIDigitFixNumberImageLong>(*feverScore, "FeverNumber", {0, 0}, 10, 36);

    auto* time = Parts::Child(*fg, "GaugeTime", {230, 520}, {160, 70});
    Art(*Parts::Child(*time, "Base", {0, 0}, {160, 70}), "OthTimerBase01", {0, 0}, {160, 70},
        kPlate);
    // A thin strip along the lower edge of the timer: it covers -34 to -26 in a box that ends at
    // -35.
    Filled(*Parts::Child(*time, "Gauge", {0, -30}, {150, 8}), "OthTimerGauge01", {0, 0}, {150, 8},
           kTimeGauge);
    // Two places have room for 0 to 99.
    TextDigits<Digits::UIDigitFixNumberTextInt>(*time, "TimeText", {0, 4}, 2, 44);

    auto* coin = Parts::Child(*fg, "LabelCoin", {-170, 455}, {260, 44});
    Art(*Parts::Child(*coin, "Base", {0, 0}, {260, 44}), "PanGameHeaderCoin01", {0, 0}, {260, 44},
        kPlate);
    // An empty 36 by 36 object that gets no picture here.
    Parts::Child(*coin, "Icon", {-105, 0}, {36, 36});
    auto* coinText = TextDigits<Digits::UIDigitFixNumberTextInt>(*coin, "CoinText", {20, 0}, 7, 30);
    coinText->Owner().AddComponent<Digits::CountNumberInt>();

    buildClearTarget(*fg);
    buildChallengePanel(*fg, "ChallengePanel", kStar);
    // Lies exactly on top of ChallengePanel with the same structure, so only the name and the star
    // colour tell the two apart.
    buildChallengePanel(*fg, "TotalChallengePanel", kTotalStar);
    auto* pause = Parts::Child(*fg, "ButtonPause", {280, 455}, {64, 48});
    auto* button = Parts::Button(*pause, "PauseButton", {0, 0}, {64, 48}, Color::White(), "II");
    // Added after the button has made its label, so it would come later in the child order if it
    // were not moved.
    auto* base = Parts::Child(button->Owner(), "Base", {0, 0}, {64, 48});
    base->SetAsFirstSibling();  // beneath the label
    Art(*base, "btnPuzBase01", {0, 0}, {60, 44}, kPlate);
    // Comes last, so these widgets follow the ones above in the layer's child order.
    MultiHudTemplates::BuildForegroundWidgets(*fg);
}

void buildMoving(SceneObject& game) {
    auto* moving = layer(game, "Moving");
    auto* combo = Parts::Child(*moving, "ComboCount", {200, 250}, {160, 80});
    // Placed on the parent of the digits, so a clip can move or scale the number as a whole.
    combo->AddComponent<engine::Animator>()->SetController(HudController("Combo"));
    ImageDigits<Digits::UIDigitFixNumberImageInt>(*combo, "Number", {0, 0}, 4, 40);
    MultiHudTemplates::BuildLog(*moving);
}

// A card's size on the bars, and where its two slots sit on its bar.
constexpr Vec2 kCard{130, 130};
// With cards 130 wide the slots cover -135 to -5 and 5 to 135, which leaves a gap of 10 and fits
// the 300 wide bars.
constexpr float kSlotX[] = {-70, 70};

// The object whose clips a card bar's opening or a card button plays, with the receiver of
// their end events.
void animated(SceneObject& object, const char* controller) {
    object.AddComponent<engine::Animator>()->SetController(HudController(controller));
    object.AddComponent<engine::AnimationEventReceiver>();
}

// A button's own canvas, so that its entrance draws above the other cards.
SceneObject* buttonObject(SceneObject& parent, const std::string& name, float x) {
    auto* o = Parts::Child(parent, name.c_str(), {x, 0}, kCard);
    o->AddComponent<engine::Canvas>()->SetOverrideSorting(true);
    // The button's canvas is nested in the layer's, so it gets its own raycaster for the graphics
    // on it to take touches.
    o->AddComponent<engine::GraphicRaycaster>();
    return o;
}

// A fill of the gauge colour that rises from the bottom.
void cardGauge(SceneObject& slot) {
    Art(*Parts::Child(slot, "Frame", {0, 0}, kCard), "PanCardBackFrame01", {0, 0}, kCard, kPlate);
    auto* fill = Filled(*Parts::Child(slot, "Gauge", {0, 0}, {120, 120}), "PanCardBackGauge01",
                        {0, 0}, {120, 120}, kSkillGauge);
    // Replaces the horizontal direction that Filled has just set, so this must come after that
    // call.
    fill->SetFillMethod(engine::Image::FillMethod::Vertical);
    // Starts uncharged; an amount of 0.5 would fill 60 of the 120 units.
    fill->SetFillAmount(0);
}

// The touch surface of a card: the frame beneath, the card, and an overlay the clips light up.
SceneObject* cardFace(SceneObject& button, const char* name, const char* imagePath,
                      const char* overlayImage) {
    auto* face = Parts::Panel(button, name, {0, 0}, kCard, Color::White());
    // Zero alpha hides the panel but keeps a graphic of the card's full size for the touch area to
    // work with.
    face->SetColor({1, 1, 1, 0});
    face->Owner().AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    Art(*Parts::Child(face->Owner(), "Frame", {0, 0}, kCard), "CardFrame", {0, 0}, kCard,
        kCardFrame);
    auto* image = Parts::Child(face->Owner(), "Image", {0, 0}, {116, 116});
    // An empty path puts the picture straight below Image, as Image/CardImage. A path adds one
    // level, so "SceneCard" gives Image/SceneCard/SceneImage. The path is used as a single child
    // name and is not split at slashes.
    auto* holder = std::string(imagePath).empty()
                       ? image
                       : Parts::Child(*image, imagePath, {0, 0}, {116, 116});
    Art(*holder, holder == image ? "CardImage" : "SceneImage", {0, 0}, {116, 116}, kCardFace)
        ->SetRaycastTarget(false);
    auto* overlay = Parts::Child(face->Owner(), "CardOverlay", {0, 0}, {116, 116});
    // The group's alpha hides the overlay with everything in it while the object stays active, so
    // a clip only has to raise one value.
    overlay->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    Art(*Parts::Child(*overlay, "Image02", {0, 0}, {116, 116}), overlayImage, {0, 0}, {116, 116},
        Color::White())
        ->SetRaycastTarget(false);
    return &face->Owner();
}

// Gauges and buttons hang in two separate trees, with the gauges first so that they lie beneath. A
// slot's gauge and button share the same x and must be moved together.
void buildCharaCards(SceneObject& skill) {
    auto* bar = Parts::Child(skill, "SkillCard", {-160, -385}, {300, 140});
    auto* gauges = Parts::Child(*bar, "SkillGauge", {0, 0}, {300, 140});
    auto* buttons = Parts::Child(*bar, "ButtonSkills", {0, 0}, {300, 140});
    // The opening runs on the group of buttons and each button has a controller of its own, so the
    // bar's entrance and a card's state play independently.
    animated(*buttons, "CharaCardOpening");
    for (int slot = 0; slot < 2; ++slot) {
        // Gives "00" and "01", hence Card00 and Card00Button. The fixed zero yields two digits
        // only for slots below ten.
        const std::string number = "0" + std::to_string(slot);
        auto* gauge = Parts::Child(*gauges, ("Card" + number).c_str(), {kSlotX[slot], 0}, kCard);
        cardGauge(*gauge);
        Art(*Parts::Child(*gauge, "Block", {-45, -45}, {36, 36}), "Dummy_cha_block", {0, 0},
            {36, 36}, Color::White());
        auto* notUse = Art(*Parts::Child(*gauge, "NotUse", {0, 0}, {120, 120}), "PanCardBackBase01",
                           {0, 0}, {120, 120}, kNotUse);
        // Only the image component is switched off and its object stays active, so showing it
        // means enabling the image, not activating the object.
        notUse->SetEnabled(false);
        auto* button = buttonObject(*buttons, "Card" + number + "Button", kSlotX[slot]);
        animated(*button, "CharaCardButton");
        cardFace(*button, "CardButton", "", "CardImage");
    }
}

void buildSceneCards(SceneObject& skill) {
    // Mirrors the character bar: that one covers -310 to -10 and this one 10 to 310, so they do
    // not overlap.
    auto* bar = Parts::Child(skill, "SceneCard", {160, -385}, {300, 140});
    auto* bases = Parts::Child(*bar, "SceneBase", {0, 0}, {300, 140});
    auto* buttons = Parts::Child(*bar, "ButtonSkills", {0, 0}, {300, 140});
    animated(*buttons, "SceneCardOpening");
    for (int slot = 0; slot < 2; ++slot) {
        const std::string number = "0" + std::to_string(slot);
        auto* base =
            Parts::Child(*bases, ("Scene" + number + "Base").c_str(), {kSlotX[slot], 0}, kCard);
        cardGauge(*base);
        Art(*Parts::Child(*base, "Base", {0, 0}, kCard), "PanSceneCardLock01", {0, 0}, {60, 60},
            kLock);
        auto* button = buttonObject(*buttons, "Scene" + number + "Button", kSlotX[slot]);
        auto* face = cardFace(*button, "SceneButton", "SceneCard", "SceneImage02");
        // Here the controller sits on the card's face, while the character cards have it on the
        // button object one level higher. Clip paths that start at the animator differ
        // accordingly.
        animated(*face, "SceneCardButton");
        // A second picture of the card that lies over the face. It comes after the frame, picture
        // and overlay in the child order and takes no touches itself.
        auto* end = Parts::Child(*face, "SceneButton_end", {0, 0}, kCard);
        auto* endImage = Parts::Child(*end, "Image", {0, 0}, {116, 116});
        Art(*Parts::Child(*endImage, "SceneCard", {0, 0}, {116, 116}), "SceneImage", {0, 0},
            {116, 116}, kCardFace)
            ->SetRaycastTarget(false);
        // The whole object is off at first, unlike NotUse, where just the image is disabled.
        end->SetActive(false);
    }
}

void buildSkill(SceneObject& game) {
    auto* skill = tappableLayer(game, "Skill");
    buildCharaCards(*skill);
    buildSceneCards(*skill);
}

// The root and Game are plain objects without a canvas; each layer below brings its own. The
// layers are created from back to front in the order of the calls, from the background to the
// skill cards.
SceneObject* buildGameCanvas(SceneObject& parent) {
    auto* root = SceneObject::Create("GameCanvas", &parent);
    auto* game = SceneObject::Create("Game", root);
    buildBackground(*game);
    auto* bands = layer(*game, "HeaderFooter");
    // At 493 with a height of 150 the header ends at 568, half of the 1136 high screen, and the
    // footer mirrors it at the bottom.
    buildBand(*bands, "HeaderCircle", 493, "Header");
    buildBand(*bands, "FooterCircle", -493, "Footer");
    buildClearCircle(*game);
    buildForeground(*game);
    buildMoving(*game);
    buildSkill(*game);
    return root;
}

SceneObject* buildCountdown(SceneObject& parent) {
    auto* root = CanvasRoot(parent, "CountdownCanvas");
    auto* screen = Parts::Child(*root, "CountdownSCreen", {0, 100}, {300, 300});
    // All five numbers lie on one spot, and each object is named after its digit.
    for (const char* number : {"5", "4", "3", "2", "1"}) {
        auto* text = Parts::Text(*screen, number, {0, 0}, {300, 300}, 200);
        text->SetText(number);
        text->SetColor(Color::White());
        // Every number starts invisible through a group of its own, so the clip can fade each one
        // separately.
        text->Owner().AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    }
    auto* player = screen->AddComponent<engine::ClipPlayer>();
    // Building the canvas must not start the countdown; it waits until it is told to play.
    player->SetAutoPlay(false);
    player->AddClip(std::string(engine::ClipPlayer::kDefaultClipName), HudClip("Countdown"));
    return root;
}

SceneObject* buildLastBonus(SceneObject& parent) {
    auto* root = CanvasRoot(parent, "LastBonusCanvas");
    auto* banner = Parts::Panel(*root, "LastBonus", {0, 150}, {560, 120}, kCoin);
    auto* text = Parts::Text(banner->Owner(), "Label", {0, 0}, {560, 120}, 56);
    text->SetText("ラストボーナス");
    // On the banner rather than the canvas root, so the label moves along with it.
    banner->Owner().AddComponent<engine::Animator>()->SetController(HudController("LastBonus"));
    return root;
}

engine::TemplateBuilder fade(const char* name) {
    // The lambda keeps the bare pointer and runs later, so the name must outlive the registration.
    // The string literals passed in Register do, but a temporary string's c_str() would not.
    return [name](SceneObject& parent) {
        auto* root = CanvasRoot(parent, name);
        // Twice the 640 by 1136 screen in both directions, so the edges stay covered on other
        // screen shapes. Taps pass through to what lies beneath.
        Parts::Panel(*root, "Fade", {0, 0}, {1280, 2272}, kFade)->SetRaycastTarget(false);
        return root;
    };
}

// Adds no canvas, so the parent has to be inside one. Every part the dialog uses is handed over
// through a field, and the returned object is the one that carries the dialog component.
SceneObject* buildPauseDialogChara(SceneObject& parent) {
    auto* frame = Parts::Panel(parent, "PauseDialogChara", {0, 0}, {560, 760}, Parts::FrameColor);
    auto& root = frame->Owner();
    auto* dialog = root.AddComponent<Pause::CharaPuzzlePauseDialog>();
    dialog->textTitle = Parts::Text(root, "TitleText", {0, 330}, {500, 56}, 40);
    dialog->textStageName = Parts::Text(root, "StageNameText", {0, 270}, {500, 44}, 30);
    dialog->imageBg = Parts::Panel(root, "CharaImage", {0, 90}, {300, 300}, Color::White());
    dialog->textTarget = Parts::Text(root, "TargetText", {0, -90}, {500, 40}, 28);
    dialog->textScore = Parts::Text(root, "ScoreText", {0, -150}, {500, 48}, 34);
    dialog->buttonResume =
        Parts::Button(root, "ResumeButton", {0, -250}, {300, 70}, Parts::OkColor, "つづける");
    dialog->buttonQuit =
        Parts::Button(root, "QuitButton", {-140, -335}, {240, 64}, Parts::CancelColor, "やめる");
    dialog->buttonRetry =
        Parts::Button(root, "RetryButton", {140, -335}, {240, 64}, Parts::CancelColor, "リトライ");
    return &root;
}

// One star challenge's row: its star, its description's place and "progress/norm".
void challengeItem(SceneObject& view, int n, float y) {
    auto* item = Parts::Child(view, std::to_string(n).c_str(), {0, y}, {500, 52});
    auto* star = Parts::Child(*item, "StarIcon", {-225, 0}, {44, 44});
    Art(*star, "Frame", {0, 0}, {44, 44}, kPlate);
    Art(*star, "Star", {0, 0}, {38, 38}, kStar);
    // A fixed sample text; the score text beside it is left unset.
    Parts::Text(*item, "ChallengeText", {-50, 0}, {300, 44}, 22)->SetText("チャレンジ");
    Parts::Text(*item, "ScoreText", {180, 0}, {140, 44}, 24);
}

// The star challenges, on a "Clear" side and a "NotClear" side.
void challengePannel(SceneObject& dialog, const char* name, Color tint) {
    // Both sides fill this same rectangle and have the same rows, so a part is identified by side
    // and number, as in Clear/Challenge/2.
    auto* panel = Parts::Child(dialog, name, {0, -160}, {520, 200});
    for (const char* side : {"Clear", "NotClear"}) {
        // Only the Clear side takes the tint of the panel; the other is light grey in either
        // panel.
        auto* o = Parts::Panel(*panel, side, {0, 0}, {520, 200},
                               std::string(side) == "Clear" ? tint : Color{0.9f, 0.9f, 0.9f, 1});
        auto* view = Parts::Child(o->Owner(), "Challenge", {0, 0}, {520, 200});
        for (int n = 1; n <= 3; ++n) {
            // Gives 62, 0 and -62 for the three rows, which are 52 high and so stand 10 apart.
            challengeItem(*view, n, 62.0f - 62.0f * static_cast<float>(n - 1));
        }
    }
}

SceneObject* buildPauseDialog(SceneObject& parent) {
    auto* frame = Parts::Panel(parent, "PauseDialog", {0, 0}, {580, 940}, Parts::FrameColor);
    auto& root = frame->Owner();
    auto* dialog = root.AddComponent<Pause::PauseDialog>();
    dialog->titleText = Parts::Text(root, "TitleText", {0, 420}, {520, 56}, 40);
    dialog->stageNumText = Parts::Text(root, "StageNumText", {0, 365}, {520, 40}, 28);
    dialog->areaNameText = Parts::Text(root, "AreaNameText", {0, 325}, {520, 40}, 28);
    // The normal and the boss picture occupy the same place, each in an object of its own, and the
    // dialog gets both object and image so that it can switch the one and fill the other.
    auto* normal = Parts::Child(root, "CharacterNormal", {-150, 190}, {220, 220});
    dialog->characterNormalObj = normal;
    dialog->characterNormalImage =
        Parts::Panel(*normal, "Image", {0, 0}, {220, 220}, Color::White());
    auto* boss = Parts::Child(root, "CharacterBoss", {-150, 190}, {220, 220});
    dialog->characterBossObj = boss;
    dialog->characterBossImage = Parts::Panel(*boss, "Image", {0, 0}, {220, 220}, Color::White());
    auto* clear = Parts::Panel(root, "ClearIcon", {150, 220}, {180, 70}, kClearPlate);
    Parts::Text(clear->Owner(), "Label", {0, 0}, {180, 70}, 32)->SetText("クリア");
    // The field takes the object and not the image, so the label goes on and off together with the
    // plate.
    dialog->clearIcon = &clear->Owner();
    dialog->scoreText = Parts::Text(root, "ScoreText", {120, 120}, {300, 48}, 32);
    // An empty container: nothing is placed in it here.
    dialog->mainMissionRoot = Parts::Child(root, "MainMission", {0, 30}, {520, 60});
    // The names come from the dialog's own constants, which keeps the tree and the dialog in step.
    // No field is set for these panels, and the two lie on the same spot.
    challengePannel(root, Pause::PauseDialog::NormalPanelPath, kStar);
    challengePannel(root, Pause::PauseDialog::TotalPanelPath, kTotalStar);
    dialog->resumeButton =
        Parts::Button(root, "ResumeButton", {0, -320}, {320, 72}, Parts::OkColor, "つづける");
    dialog->quitButton =
        Parts::Button(root, "QuitButton", {-140, -405}, {240, 64}, Parts::CancelColor, "リタイア");
    dialog->retryButton =
        Parts::Button(root, "RetryButton", {140, -405}, {240, 64}, Parts::CancelColor, "リトライ");
    return &root;
}

}  // namespace

// Nothing is built here: the registry only receives functions that make a tree when they are given
// a parent.
void Register(engine::TemplateRegistry& templates) {
    templates.Register(std::string(GameCanvas), buildGameCanvas);
    templates.Register(std::string(CountdownCanvas), buildCountdown);
    templates.Register(std::string(LastBonusCanvas), buildLastBonus);
    // The three fades share one builder and differ only in the name of their root, which is passed
    // apart from the template name.
    templates.Register(std::string(FadeMovieCanvas), fade("FadeMovieCanvas"));
    templates.Register(std::string(FadeSkillCanvas), fade("FadeSkillCanvas"));
    templates.Register(std::string(FadePauseCanvas), fade("FadePauseCanvas"));
    templates.Register(std::string(PauseDialog), buildPauseDialog);
    templates.Register(std::string(PauseDialogChara), buildPauseDialogChara);
    templates.Register(std::string(ContinueDialog), Continue::BuildContinueDialog);
    templates.Register(std::string(MultiStartCanvas), MultiHudTemplates::BuildStartCanvas);
    templates.Register(std::string(BigBlockAlertCanvas),
                       MultiHudTemplates::BuildBigBlockAlertCanvas);
}

}  // namespace Zavel::Scenes::Game::UI::HudTemplates
