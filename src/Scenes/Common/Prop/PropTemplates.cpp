/*
 * Builds the prop picture in two sizes and the prop detail popup, and registers each under the
 * path it is looked up by. The detail popup does not contain its picture: it gets an empty area
 * and the path of the small picture template, which PropDetailPopup instantiates there when it is
 * filled. The two deck edit widgets are attached to the blocks on which PropDetailViews looks for
 * them. Texts that stay empty here are set at that same time.
 */
#include "Scenes/Common/Prop/PropTemplates.h"

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Prop/PropDetailPopup.h"
#include "Scenes/Common/Prop/UIPropImage.h"
#include "Scenes/DeckEdit/Prop/UIPropDesignatedInfo.h"
#include "Scenes/DeckEdit/Prop/UIPropSkillInfo.h"

namespace Zavel::Scenes::Common::Prop {
namespace {

namespace Parts = Dialog::TemplateParts;

constexpr engine::Color kGauge{0.3f, 0.7f, 0.95f, 1};
constexpr engine::Color kMax{0.95f, 0.8f, 0.2f, 1};

// The size is a template argument so that each size is a plain function that can be registered
// directly.
template <int Size>
engine::SceneObject* buildImage(engine::SceneObject& parent) {
    constexpr float frame = Size;
    // Whole-number arithmetic, multiplied before it is divided: 140 gives 840 / 7 = 120, and 280
    // gives 240. A size that is not a multiple of 7 loses its fraction.
    constexpr float picture = Size * 6 / 7;
    auto* root = Parts::Child(parent, "UIPropImage", {0, 0}, {frame, frame});
    auto* image = root->AddComponent<UIPropImage>();
    image->itemImage = Parts::Panel(*root, "ItemImage", {0, 0}, {picture, picture}, {1, 1, 1, 1});
    // Larger than the picture on all sides, by 10 at size 140, and partly transparent, so the
    // picture shows through where they overlap.
    image->frameImage = Parts::Panel(*root, "FrameImage", {0, 0}, {frame, frame}, {1, 1, 1, 0.6f});
    return root;
}

engine::SceneObject* buildDetail(engine::SceneObject& parent) {
    auto& root = Parts::Panel(parent, "DetailProp", {0, 0}, {580, 700}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<PropDetailPopup>();
    // Matches the 140 square of the small picture, which therefore fills the area exactly.
    popup->imageArea = Parts::Child(root, "ImageArea", {-180, 230}, {140, 140});
    popup->propImageTemplate = PropImageTemplatePath;
    popup->nameText = Parts::Text(root, "NameText", {80, 280}, {360, 44}, 28);
    popup->rankLabel = Parts::Text(root, "RankLabel", {0, 220}, {100, 36}, 22);
    popup->rankNumText = Parts::Text(root, "RankNumText", {90, 220}, {80, 36}, 26);
    // The gauge's background, at the same place and size, seen where the gauge is not filled.
    // Nothing changes it later, so no reference is kept.
    Parts::Panel(root, "ExpBack", {80, 180}, {300, 16}, {0.6f, 0.6f, 0.6f, 1});
    auto* gauge = Parts::Panel(root, "SkillExpGauge", {80, 180}, {300, 16}, kGauge);
    gauge->SetSprite(Parts::PlainSprite(engine::Color::White()));
    // These two settings turn the popup's SetFillAmount into a bar of changing width: 0.45 covers
    // 135 of the 300.
    gauge->SetType(engine::Image::Type::Filled);
    gauge->SetFillMethod(engine::Image::FillMethod::Horizontal);
    popup->skillExpGauge = gauge;
    popup->skillMaxIcon = Parts::Panel(root, "SkillMaxIcon", {250, 180}, {48, 28}, kMax);
    popup->designatedInfo = Parts::Child(root, "DesignatedInfo", {80, 130}, {360, 40});
    // RedrawDesignatedInfo finds the block by this component and would leave the block untouched
    // without it.
    auto* designated =
        popup->designatedInfo->AddComponent<Scenes::DeckEdit::Prop::UIPropDesignatedInfo>();
    designated->designatedCharaImage = Parts::Panel(*popup->designatedInfo, "DesignatedCharaImage",
                                                    {-160, 0}, {36, 36}, {1, 1, 1, 1});
    designated->designatedCharaText =
        Parts::Text(*popup->designatedInfo, "DesignatedCharaText", {20, 0}, {300, 40}, 22);
    // Each skill's name and value beside its label, over its description.
    popup->skillInfo = Parts::Child(root, "SkillInfo", {60, 0}, {400, 320});
    auto* skills = popup->skillInfo->AddComponent<Scenes::DeckEdit::Prop::UIPropSkillInfo>();
    skills->mainSkillNameText =
        Parts::Text(*popup->skillInfo, "MainSkillNameText", {-60, 80}, {260, 36}, 22);
    skills->mainSkillParamText =
        Parts::Text(*popup->skillInfo, "MainSkillParamText", {140, 80}, {120, 36}, 22);
    skills->subSkillNameText =
        Parts::Text(*popup->skillInfo, "SubSkillNameText", {-60, -80}, {260, 36}, 22);
    skills->subSkillParamText =
        Parts::Text(*popup->skillInfo, "SubSkillParamText", {140, -80}, {120, 36}, 22);
    // Labels and descriptions belong to the root because the popup sets them itself, while the
    // names and values above are the skill widget's.
    popup->mainSkillLabel = Parts::Text(root, "MainSkillLabel", {-200, 80}, {140, 36}, 22);
    popup->mainSkillDesc = Parts::Text(root, "MainSkillDesc", {60, 40}, {400, 100}, 20);
    popup->subSkillLabel = Parts::Text(root, "SubSkillLabel", {-200, -80}, {140, 36}, 22);
    popup->subSkillDesc = Parts::Text(root, "SubSkillDesc", {60, -120}, {400, 100}, 20);
    // Only the look is made here; initWith gives the button its action.
    popup->closeButton =
        Parts::Button(root, "CloseButton", {0, -290}, {200, 72}, Parts::CancelColor, "閉じる");
    return &root;
}

}  // namespace

// The paths must be the ones the users ask for: PropDetailPopup::Create builds the detail path
// from the same item, and buildDetail passes on PropImageTemplatePath.
void RegisterPropTemplates(engine::TemplateRegistry& templates) {
    templates.Register(PropImageTemplatePath, buildImage<140>);
    templates.Register(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::Scenes__Common__Prop__UITemplates__UIPropImageLarge),
        buildImage<280>);
    templates.Register(
        Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Common__Prop__UITemplates__DetailProp),
        buildDetail);
}

}  // namespace Zavel::Scenes::Common::Prop
