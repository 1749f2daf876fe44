/*
 * Assembles the card result popup in code and registers that builder under the popup's asset path,
 * so a request for that path gets this tree. The builder creates the root and window, then the
 * parts, storing each in the popup component's fields as it goes, and attaches the animator last.
 * Object names and parentage matter as well as the fields, since the animation clips address parts
 * of the tree. Positions are relative to the immediate parent.
 */
#include "Scenes/Common/DeckEdit/ResultEffectPopupTemplate.h"

#include "Common/Scene/ClipFile.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Scenes/Common/DeckEdit/CardResultEffectPopup.h"
#include "Scenes/Common/DeckEdit/UIExpGaugeAnimation.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::DeckEdit {
namespace {

namespace Parts = Scenes::Common::Dialog::TemplateParts;

constexpr engine::Color kGaugeBase{0.2f, 0.2f, 0.25f, 1};
constexpr engine::Color kGaugeFill{0.3f, 0.85f, 0.4f, 1};
constexpr engine::Color kHeadline{0.95f, 0.55f, 0.16f, 1};

// The clip file is read on the first call and kept for the rest of the run, so building further
// popups reuses it.
const Zavel::Common::Scene::ClipFile& clips() {
    static const Zavel::Common::Scene::ClipFile file("animation/card_result.anim");
    return file;
}

// The headlines share one position and size, so they overlap if shown together. The owning object
// is returned, not the label, so that the whole headline can be switched on or off.
engine::SceneObject* headline(engine::SceneObject& parent, const char* name, const char* text) {
    auto* label = Parts::Text(parent, name, {0, 380}, {540, 60}, 40);
    label->SetColor(kHeadline);
    label->SetText(text);
    return &label->Owner();
}

// A gauge: its base, and over it the fill its animation drives.
UIExpGaugeAnimation* gauge(engine::SceneObject& parent, const char* name, engine::Image*& fill) {
    auto* base = Parts::Panel(parent, name, {0, -180}, {440, 32}, kGaugeBase);
    fill = Parts::Panel(base->Owner(), "Fill", {0, 0}, {440, 32}, kGaugeFill);
    // A filled image draws a share of its width without being resized: at a fill amount of 0.25
    // the 440 wide bar shows 110.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    auto* animation = base->Owner().AddComponent<UIExpGaugeAnimation>();
    animation->gauge = fill;
    return animation;
}

engine::SceneObject* build(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "ResultEffectPopup", {0, 0}, {640, 1136});
    auto* popup = root->AddComponent<CardResultEffectPopup>();
    auto& window = Parts::Panel(*root, "Window", {0, 0}, {600, 900}, Parts::FrameColor)->Owner();
    popup->expUp = headline(window, "ExpUp", "EXP UP");
    popup->levelUp = headline(window, "LevelUp", "LEVEL UP");
    popup->rankUp = headline(window, "RankUp", "RANK UP");
    popup->unlock = headline(window, "Unlock", "UNLOCK");
    // Between the headline and the gauge: a large chara card with its mascot, turned as it
    // is, stands about 540 tall, so the area takes it a little smaller.
    popup->cardArea = Parts::Child(window, "CardArea", {0, 93}, {360, 360});
    // The scale shrinks whatever is placed inside as well as the area: 360 by 0.85 gives 306 on
    // screen, while children still lay themselves out against 360.
    popup->cardArea->GetTransform().SetLocalScale({0.85f, 0.85f, 1});
    engine::Image* levelFill = nullptr;
    engine::Image* rankFill = nullptr;
    // Both gauges are built at the same place in the window, one over the other. The fill comes
    // back through the reference argument because the popup keeps the image as well as its
    // animation.
    popup->levelGaugeAnimation = gauge(window, "LevelGauge", levelFill);
    popup->rankGaugeAnimation = gauge(window, "RankGauge", rankFill);
    popup->levelGaugeImage = levelFill;
    popup->rankGaugeImage = rankFill;
    popup->maxIcon = &Parts::Text(window, "MaxIcon", {250, -180}, {80, 40}, 26)->Owner();
    // This hangs from the root, unlike the max icon, but the window is centred on the root, so
    // both use matching coordinates. The gauge reaches 220 to either side; this icon, 40 wide at
    // -250, ends at -230, just clear of it.
    popup->lockIcon = &Parts::Panel(*root, "LockIcon", {-250, -180}, {40, 40},
                                    Icon::UIBeforeAfterText::ColorAfterChange)
                           ->Owner();
    popup->updateTargetText = Parts::Text(window, "UpdateTargetText", {-120, -240}, {240, 40}, 26);
    auto* texts = Parts::Child(window, "BeforeAfterText", {120, -240}, {260, 40});
    auto* row = texts->AddComponent<Icon::UIBeforeAfterText>();
    // The two texts are placed within the 260 wide row: 120 wide at -65 and 65, they leave a gap
    // of 10 between them.
    row->beforeText = Parts::Text(*texts, "BeforeText", {-65, 0}, {120, 40}, 26);
    row->afterText = Parts::Text(*texts, "AfterText", {65, 0}, {120, 40}, 26);
    popup->beforeAfterText = row;
    auto* extra = Parts::Child(window, "ExtraArea", {0, -310}, {540, 100});
    popup->extraArea = extra;
    // The four extra texts form two columns and two rows, numbered left to right and then down.
    popup->extraText1 = Parts::Text(*extra, "ExtraText1", {-135, 25}, {260, 40}, 22);
    popup->extraText2 = Parts::Text(*extra, "ExtraText2", {135, 25}, {260, 40}, 22);
    popup->extraText3 = Parts::Text(*extra, "ExtraText3", {-135, -25}, {260, 40}, 22);
    popup->extraText4 = Parts::Text(*extra, "ExtraText4", {135, -25}, {260, 40}, 22);
    // The OK plate sits directly under the root, where the clips show it.
    popup->okButton = Parts::Button(*root, "OkButton", {0, -390}, {220, 80}, Parts::OkColor, "OK");
    // Over everything: a tap anywhere skips while the popup allows it.
    auto& area = Parts::Panel(*root, "TouchArea", {0, 0}, {640, 1136}, {0, 0, 0, 0})->Owner();
    // The panel is fully transparent and is added after the other parts, which places it on top. A
    // part added to the root below this point would cover it.
    popup->touchArea = area.AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    auto* animator = root->AddComponent<engine::Animator>();
    // The controller is looked up by name in the clip file, so the string must match the name used
    // there.
    animator->SetController(clips().GetController("ResultEffectPopup"));
    popup->effectAnimator = animator;
    return root;
}

}  // namespace

// Registration stores the builder without running it, so nothing is built until the template is
// asked for. The path comes from the same catalogue entry that loaders use.
void RegisterResultEffectPopupTemplate(engine::TemplateRegistry& templates) {
    templates.Register(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__ResultEffectPopup),
        build);
}

}  // namespace Zavel::Scenes::Common::DeckEdit
