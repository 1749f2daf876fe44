#include "Scenes/Shop/ShopTemplates.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Shop/UIAgeVerificationButton.h"
#include "Scenes/Shop/UIShopAgeVerificationDialog.h"
#include "Scenes/Shop/UIShopFuboGemDialog.h"
#include "Scenes/Shop/UIShopFuboGemItem.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::Shop {
namespace {

namespace Parts = Scenes::Common::Dialog::TemplateParts;
using Scenes::Common::Dialog::AssetBundleItem;
using Scenes::Common::Dialog::AssetPath;

constexpr engine::Color kBandColor{0.99f, 0.93f, 0.8f, 1};
using ShopTemplateLook::kNormalColor;
using ShopTemplateLook::kSaleColor;
constexpr engine::Color kBonusBandColor{0.95f, 0.3f, 0.25f, 1};
constexpr engine::Color kIconFrameColor{1, 1, 1, 1};

UIAgeVerificationButton* buildBand(engine::SceneObject& parent, const char* name, float y) {
    auto* button = Parts::Button(parent, name, {0, y}, {480, 120}, kBandColor, "");
    auto& plate = button->Owner();
    auto* band = plate.AddComponent<UIAgeVerificationButton>();
    band->buttonAgeVerification = button;
    band->textAge = Parts::Text(plate, "TextAge", {0, 25}, {460, 44}, 28);
    band->textPrice = Parts::Text(plate, "TextPrice", {0, -28}, {460, 40}, 22);
    return band;
}

engine::SceneObject* buildAgeVerification(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "ShopAgeVerificationDialog", {0, 0}, {560, 720}, Parts::FrameColor)
            ->Owner();
    auto* dialog = root.AddComponent<UIShopAgeVerificationDialog>();
    dialog->textTitle = Parts::Text(root, "TextTitle", {0, 310}, {440, 48}, 32);
    dialog->buttonClose =
        Parts::Button(root, "ButtonClose", {236, 310}, {64, 64}, Parts::CancelColor, "×");
    dialog->textMain = Parts::Text(root, "TextMain", {0, 220}, {500, 100}, 22);
    dialog->buttonAgeHigh = buildBand(root, "ButtonAgeHigh", 80);
    dialog->buttonAgeMiddle = buildBand(root, "ButtonAgeMiddle", -70);
    dialog->buttonAgeLow = buildBand(root, "ButtonAgeLow", -220);
    return &root;
}

template <class View>
View* buildProduct(engine::SceneObject& parent, const char* name, engine::Color color) {
    auto* plateImage = Parts::Panel(parent, name, {0, 0}, {540, 110}, color);
    auto& plate = plateImage->Owner();
    auto* view = plate.AddComponent<View>();
    view->button = plate.AddComponent<Zavel::Common::UIComponents::UIButton>();
    view->button->SetTargetGraphic(plateImage);
    view->imageItemIcon =
        Parts::Panel(plate, "ImageItemIcon", {-210, 0}, {80, 80}, kIconFrameColor);
    view->imageItemIcon->SetRaycastTarget(false);
    view->imageBonusBand =
        Parts::Panel(plate, "ImageBonusBand", {-240, 40}, {60, 24}, kBonusBandColor);
    view->imageBonusBand->SetRaycastTarget(false);
    view->textTotalCount = Parts::Text(plate, "TextTotalCount", {-30, 20}, {260, 40}, 28);
    view->textBonusCount = Parts::Text(plate, "TextBonusCount", {-30, -25}, {260, 30}, 20);
    view->textPrice = Parts::Text(plate, "TextPrice", {180, 10}, {160, 44}, 26);
    return view;
}

engine::SceneObject* contentRoot(engine::SceneObject& parent, const char* name, float y,
                                 float height) {
    auto* root = Parts::Child(parent, name, {0, y}, {560, height});
    auto* column = root->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetChildAlignment(engine::Alignment::UpperCenter);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    return root;
}

engine::SceneObject* buildFuboGem(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "ShopFuboGemDialog", {0, -40}, {600, 820}, Parts::FrameColor)->Owner();
    auto* dialog = root.AddComponent<UIShopFuboGemDialog>();
    dialog->textTitle = Parts::Text(root, "TextTitle", {0, 370}, {460, 48}, 32);
    dialog->buttonClose =
        Parts::Button(root, "ButtonClose", {256, 370}, {64, 64}, Parts::CancelColor, "×");
    dialog->textInfo = Parts::Text(root, "TextInfo", {0, 320}, {540, 40}, 20);
    auto* list = Parts::Child(root, "ScrollView", {0, -30}, {560, 700});
    dialog->canvasGroupScrollView = list->AddComponent<engine::CanvasGroup>();
    dialog->contentRootSale = contentRoot(*list, "ContentRootSale", 230, 240);
    dialog->contentRootNormal = contentRoot(*list, "ContentRootNormal", -120, 440);
    auto* sale =
        buildProduct<UIShopFuboGemItemSale>(*dialog->contentRootSale, "ItemBaseSale", kSaleColor);
    sale->textSaleSetCount =
        Parts::Text(sale->Owner(), "TextSaleSetCount", {180, -32}, {160, 28}, 18);
    dialog->itemBaseSale = sale;
    dialog->itemBaseNormal = buildProduct<UIShopFuboGemItemNormal>(*dialog->contentRootNormal,
                                                                   "ItemBaseNormal", kNormalColor);
    return &root;
}

}  // namespace

void RegisterShopTemplates(engine::TemplateRegistry& templates) {
    templates.Register(
        AssetPath(
            AssetBundleItem::
                Scenes__Shop__ShopAgeVerificationDialog__UITemplates__ShopAgeVerificationDialog),
        buildAgeVerification);
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__Shop__ShopFuboGem__UITemplates__ShopFuboGemDialog),
        buildFuboGem);
}

}  // namespace Zavel::Scenes::Shop
