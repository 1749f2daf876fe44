#include "Scenes/Common/CharaCard/CharaCardTemplates.h"

#include <string>

#include "Scenes/Common/CharaCard/UICharaCardFubo.h"
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"
#include "Scenes/Common/CharaCard/UICharaCardLevelUnlockConfirm.h"
#include "Scenes/Common/DeckEdit/GrowthConfirmDialog.h"
#include "Scenes/Common/DeckEdit/ResultEffectPopupTemplate.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::CharaCard {
namespace {

namespace Parts = Scenes::Common::Dialog::TemplateParts;

constexpr engine::Vec2 kCardSize{360, 504};
constexpr engine::Vec2 kFuboSize{128, 128};
constexpr engine::Color kSilhouette{0.05f, 0.05f, 0.1f, 0.85f};
constexpr engine::Color kTappable{1.0f, 0.9f, 0.4f, 0.35f};

// A picture: white until its sprite comes, and never in the way of a tap.
engine::Image* Picture(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                       engine::Vec2 size, engine::Color color = engine::Color::White()) {
    engine::Image* image = Parts::Panel(parent, name, position, size, color);
    image->SetRaycastTarget(false);
    return image;
}

engine::SceneObject* buildLarge(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UICharaCardLarge", {0, 0}, kCardSize);
    auto* view = root->AddComponent<UICharaCardLarge>();
    auto* area = Parts::Child(*root, "CardArea", {0, 0}, kCardSize);
    view->cardArea = area;
    view->cardImage = Picture(*area, "CardImage", {0, 0}, kCardSize);
    view->frameImage = Picture(*area, "FrameImage", {0, 0}, kCardSize);
    view->charaNameImage = Picture(*area, "CharaNameImage", {0, -206}, {300, 60});
    auto& silhouette = Picture(*area, "CardSilhouette", {0, 0}, kCardSize, kSilhouette)->Owner();
    silhouette.SetActive(false);
    view->cardSilhouette = &silhouette;
    auto& tappable = Picture(*area, "TappableFrame", {0, 0}, kCardSize, kTappable)->Owner();
    tappable.SetActive(false);
    view->tappableFrame = &tappable;
    return root;
}

engine::SceneObject* buildFubo(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UICharaCardFubo", {0, 0}, kFuboSize);
    auto* view = root->AddComponent<UICharaCardFubo>();
    auto* area = Parts::Child(*root, "FuboArea", {0, 0}, kFuboSize);
    view->fuboArea = area;
    view->fuboMaskImage = Picture(*area, "FuboMaskImage", {0, 0}, kFuboSize);
    view->fuboImage = Picture(*area, "FuboImage", {0, 0}, kFuboSize);
    auto& silhouette = Picture(*area, "FuboSilhouette", {0, 0}, kFuboSize, kSilhouette)->Owner();
    silhouette.SetActive(false);
    view->fuboSilhouette = &silhouette;
    return root;
}

engine::SceneObject* buildGrowthConfirm(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "GrowthConfirmDialog", {0, 0}, {600, 760}, Parts::FrameColor)->Owner();
    auto* dialog = root.AddComponent<DeckEdit::GrowthConfirmDialog>();
    dialog->titelText = Parts::Text(root, "TitelText", {0, 330}, {540, 48}, 32);
    dialog->topText = Parts::Text(root, "TopText", {0, 260}, {540, 64}, 24);
    dialog->middleArea = Parts::Child(root, "MiddleArea", {0, 30}, {540, 380});
    auto* bottomArea = Parts::Child(root, "BottomTextArea", {0, -200}, {540, 56});
    dialog->bottomTextArea = bottomArea;
    dialog->bottomText = Parts::Text(*bottomArea, "BottomText", {0, 0}, {540, 56}, 20);
    dialog->cancelButton = Parts::Button(root, "CancelButton", {-140, -310}, {220, 80},
                                         Parts::CancelColor, "キャンセル");
    dialog->okButton =
        Parts::Button(root, "OkButton", {140, -310}, {220, 80}, Parts::OkColor, "OK");
    return &root;
}

engine::SceneObject* buildLevelUnlockConfirm(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UICharaCardLevelUnlockConfirm", {0, 0}, {540, 380});
    auto* content = root->AddComponent<UICharaCardLevelUnlockConfirm>();
    content->cardArea = Parts::Child(*root, "CardArea", {-150, 90}, {180, 200});
    auto* texts = Parts::Child(*root, "BeforeAfterText", {110, 90}, {300, 60});
    auto* row = texts->AddComponent<Icon::UIBeforeAfterText>();
    row->beforeText = Parts::Text(*texts, "BeforeText", {-75, 0}, {150, 40}, 24);
    row->afterText = Parts::Text(*texts, "AfterText", {75, 0}, {150, 40}, 24);
    content->beforeAfterText = row;
    content->coinQtyArea = Parts::Child(*root, "CoinQtyArea", {0, -110}, {500, 120});
    return root;
}

}  // namespace

void RegisterCharaCardTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(UICharaCardLarge::TemplatePath), buildLarge);
    templates.Register(std::string(UICharaCardFubo::TemplatePath), buildFubo);
    templates.Register(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__GrowthConfirmDialog),
        buildGrowthConfirm);
    templates.Register(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::
                Scenes__Common__CharaCard__UITemplates__UICharaCardLevelUnlockConfirm),
        buildLevelUnlockConfirm);
    DeckEdit::RegisterResultEffectPopupTemplate(templates);
}

}  // namespace Zavel::Scenes::Common::CharaCard
