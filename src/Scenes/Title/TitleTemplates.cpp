/*
 * Builds the object trees of the title canvas, the terms dialog and the account take-over dialog
 * in code, and registers each builder under its template path. A builder creates its root under
 * the given parent, adds the behaviour components, then creates the visible parts and stores them
 * in the behaviours' public fields, which is how those reach their parts. On the canvas, creation
 * order also decides what lies on top, so the touch panel has to come before the buttons.
 */
#include "Scenes/Title/TitleTemplates.h"

#include <array>
#include <string>

#include "Common/Scene/ClipFile.h"
#include "Common/Scene/OverlayCanvas.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Title/Dialog/AccountMigrationDialog.h"
#include "Scenes/Title/Dialog/TitleDialog.h"
#include "Scenes/Title/OpeningPlayer.h"
#include "Scenes/Title/TitleAnimationController.h"
#include "Scenes/Title/TitleAssetBundleDownloder.h"
#include "Scenes/Title/TitleSceneController.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Title {

namespace {

using Zavel::Common::Animation::AnimationPlayer;
using Zavel::Common::Scene::OverlayCanvas;
using Zavel::Common::UIComponents::UIButton;
using Zavel::Common::UIComponents::UIText::UIText;
namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;

constexpr engine::Color kInk{0.2f, 0.15f, 0.3f, 1};

// The clip file is opened on the first call and kept for the rest of the program, so later calls
// only look up a name in it.
engine::ClipPtr titleClip(std::string_view name) {
    static const Zavel::Common::Scene::ClipFile file("animation/title.anim");
    return file.Get(name);
}

// Auto play is off, so the object rests until something starts its player. The named clip becomes
// the player's default one, so callers can start it without knowing its name.
AnimationPlayer* animate(engine::SceneObject& object, std::string_view clip) {
    auto* player = object.AddComponent<AnimationPlayer>();
    player->SetDefaultClip(titleClip(clip));
    player->SetAutoPlay(false);
    return player;
}

// The six characters stand in a row as coloured name plates until their pictures exist.
constexpr std::array<std::pair<const char*, engine::Color>, 6> kCharacters{{
    {"orlea", {0.93f, 0.55f, 0.35f, 1}},
    {"ebrin", {0.35f, 0.65f, 0.9f, 1}},
    {"tivna", {0.55f, 0.8f, 0.4f, 1}},
    {"vemara", {0.85f, 0.45f, 0.7f, 1}},
    {"quessa", {0.95f, 0.8f, 0.3f, 1}},
    {"wenra", {0.6f, 0.5f, 0.85f, 1}},
}};

// One of the three buttons in a row beneath the prompt; their labels of up to seven full-width
// characters take a smaller size than the dialogs' so that each stays on one line.
UIButton* titleButton(engine::SceneObject& root, const char* name, float x, const char* label) {
    // A full-width character is about as wide as the font size, so seven take 7 x 24 = 168 of the
    // button's 180 units; at 28 they would need 196 and wrap.
    constexpr int kLabelSize = 24;
    auto* button = Parts::Button(root, name, {x, -420}, {180, 56}, Parts::CancelColor, label);
    // The result is used unchecked, which relies on Parts::Button placing a UIText beneath the
    // button.
    button->Owner().GetComponentInChildren<UIText>(true)->SetFontSize(kLabelSize);
    return button;
}

engine::SceneObject* buildCanvasTitle(engine::SceneObject& parent) {
    auto* root = engine::SceneObject::Create("CanvasTitle", &parent);
    // Anchors at opposite corners tie the root to its parent's full area; the parts below are then
    // placed by offsets from the middle.
    engine::RectTransform::Of(*root).SetAnchors({0, 0}, {1, 1});
    auto* animation = root->AddComponent<TitleAnimationController>();

    // Alpha 0 keeps this box unseen; it only groups the characters so that one clip can move them
    // together.
    auto* main = OverlayCanvas::Box("Main", root, {0, 0}, {640, 1136}, {0.93f, 0.90f, 0.84f, 0});
    animation->mainAnimationPlayer = animate(main->Owner(), "TitleMain");
    for (std::size_t i = 0; i < kCharacters.size(); ++i) {
        const auto& [name, color] = kCharacters[i];
        // Centres the row: index 0 stands at -250 and index 5 at 250, with 10 units between the
        // 90-wide places. Another character needs a new start value, and an entry in
        // characterAnimationPlayers, which shares this index.
        const float x = -250.0f + 100.0f * static_cast<float>(i);
        // The clip moves the plate inside its place, which holds it in the row.
        auto* place = Parts::Child(main->Owner(), name, {x, -140}, {90, 220});
        auto* plate = OverlayCanvas::Box("Plate", place, {0, 0}, {90, 220}, color);
        // The plate is only a picture, so it is kept out of touch handling.
        plate->SetRaycastTarget(false);
        animation->characterAnimationPlayers[i] = animate(plate->Owner(), "TitleCharacter");
    }
    auto* logo = OverlayCanvas::Label("Name", root, {0, 120}, {600, 120}, 64, kInk);
    logo->SetText("Zavel");
    animation->logoAnimationPlayer = animate(logo->Owner(), "TitleLogo");
    auto* prompt = OverlayCanvas::Label("TapToStart", root, {0, -360}, {600, 60}, 32, kInk);
    prompt->SetText("TAP TO START");
    animation->tapToStartAnimationPlayer = animate(prompt->Owner(), "TitleTapToStart");
    animation->toIntroductionAnimator = root->AddComponent<engine::Animator>();
    auto* leadIn = engine::SceneObject::Create("ToIntroduction", root);
    engine::RectTransform::Of(*leadIn).SetAnchors({0, 0}, {1, 1});
    auto* toIntroduction = leadIn->AddComponent<ToIntroductionAnimation>();
    // The behaviour sits on the child, but its player sits on the canvas root, so the clip works
    // from the root and can reach the whole title.
    toIntroduction->animationPlayer = animate(*root, "TitleToIntroduction");
    animation->toIntroductionAnimation = toIntroduction;

    // The controller's openingPlayer field is private and is not filled here, unlike the public
    // ones below.
    root->AddComponent<OpeningPlayer>();
    auto* controller = root->AddComponent<TitleSceneController>();
    controller->animationController = animation;
    controller->assetBundleDownloder = root->AddComponent<TitleAssetBundleDownloder>();
    // The whole screen takes the tap to start; the buttons lie over it.
    auto* panel = OverlayCanvas::Box("TouchPanel", root, {0, 0}, {640, 1136}, {1, 1, 1, 0});
    controller->touchPanel =
        panel->Owner().AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    // The buttons stand 200 apart and are 180 wide, which leaves 20 units between neighbours.
    controller->toInquiryButton = titleButton(*root, "InquiryButton", -200, "お問い合わせ");
    controller->accountMigrationButton =
        titleButton(*root, "AccountMigrationButton", 0, "データ引き継ぎ");
    controller->cacheClearButton = titleButton(*root, "CacheClearButton", 200, "キャッシュ削除");
    // Below the buttons and below the terms dialog's frame, which leaves it in sight.
    controller->appVersionText = OverlayCanvas::Label("AppVersionText", root, {0, -515}, {600, 40},
                                                      24, {0.25f, 0.2f, 0.3f, 1});
    return root;
}

// Title and body stay without text here; the dialog gets them through its fields. The frame is 960
// high around the middle and so ends at -480, while the title's version label starts at -495.
// Making the frame taller would cover that label.
engine::SceneObject* buildTitleDialog(engine::SceneObject& parent) {
    auto* root =
        &Parts::Panel(parent, "TitleDialog", {0, 0}, {600, 960}, Parts::FrameColor)->Owner();
    auto* dialog = root->AddComponent<Dialog::TitleDialog>();
    dialog->titleUIText = Parts::Text(*root, "TitleText", {0, 430}, {540, 56}, 32);
    dialog->bodyUIText = Parts::Text(*root, "BodyText", {0, 20}, {540, 740}, 22);
    // Long terms start at the box's top left corner, whatever their length.
    dialog->bodyUIText->SetAlignment(engine::Alignment::UpperLeft);
    dialog->closeButton =
        Parts::Button(*root, "CloseButton", {0, -420}, {200, 72}, Parts::OkColor, "閉じる");
    return root;
}

// The title's take-over dialog: two entry rows that open the text input, then cancel and
// game start.
engine::SceneObject* buildAccountMigrationDialog(engine::SceneObject& parent) {
    auto* root =
        &Parts::Panel(parent, "MigrationAccountInputDialog", {0, 0}, {580, 680}, Parts::FrameColor)
             ->Owner();
    auto* dialog = root->AddComponent<Dialog::AccountMigrationDialog>();
    dialog->titleText = Parts::Text(*root, "TitleText", {0, 300}, {540, 48}, 32);
    dialog->messageText = Parts::Text(*root, "MessageText", {0, 220}, {540, 80}, 22);
    dialog->notesText = Parts::Text(*root, "NotesText", {0, 140}, {540, 60}, 18);
    // Points at the dialog's own fields, so that one loop can build both entry rows and fill the
    // right field in each.
    struct Row {
        engine::Ref<UIText>* label;
        engine::Ref<UIButton>* button;
        engine::Ref<UIText>* guide;
        engine::Ref<UIText>* text;
        float y;
    };
    // With a height of 64, the upper row spans 8 to 72 and the lower -92 to -28, which clears the
    // notes that end at 110.
    const Row rows[] = {
        {&dialog->migrationLabelText, &dialog->numberButton, &dialog->migrationGuideText,
         &dialog->migrationStringText, 40},
        {&dialog->passwordLabelText, &dialog->passwordButton, &dialog->passwordGuideText,
         &dialog->passwordStringText, -60},
    };
    for (const Row& row : rows) {
        *row.label = Parts::Text(*root, "Label", {-180, row.y}, {180, 64}, 22);
        // The label ends at -90 and this field begins at -80. Guide and entered text share the
        // same spot inside it, so they would overlap if both showed.
        auto* field = Parts::Panel(*root, "Field", {80, row.y}, {320, 64}, {1, 1, 1, 1});
        auto* button = field->Owner().AddComponent<UIButton>();
        // The button sits on the field's panel and uses it as its graphic, so the entire field
        // responds as the button.
        button->SetTargetGraphic(field);
        *row.button = button;
        *row.guide = Parts::Text(field->Owner(), "Guide", {0, 0}, {300, 64}, 20);
        (*row.guide)->SetColor({0.55f, 0.5f, 0.45f, 1});
        *row.text = Parts::Text(field->Owner(), "Text", {0, 0}, {300, 64}, 26);
    }
    dialog->cancelButton = Parts::Button(*root, "CancelButton", {-130, -240}, {200, 72},
                                         Parts::CancelColor, "キャンセル");
    dialog->gameStartButton = Parts::Button(*root, "GameStartButton", {130, -240}, {200, 72},
                                            Parts::OkColor, "ゲーム開始");
    return root;
}

}  // namespace

// The dialog paths come from the dialog classes themselves, so a path changed there carries over
// to its registration here.
void RegisterTitleTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(CanvasTitleTemplatePath), buildCanvasTitle);
    templates.Register(std::string(Dialog::TitleDialog::TemplatePath), buildTitleDialog);
    templates.Register(std::string(Dialog::AccountMigrationDialog::TemplatePath),
                       buildAccountMigrationDialog);
}

}  // namespace Zavel::Scenes::Title
