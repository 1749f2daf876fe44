/*
 * Builds the shop's four dialogs in code and registers each under its asset path. A builder makes
 * the frame, adds the dialog component to it, and fills that component's fields with the parts it
 * places, so the dialog finds its parts through those pointers. Rows, bands and columns come from
 * shared helpers. Positions are measured from the parent's centre with y upwards, so moving a
 * parent takes its parts along.
 */
#include "Scenes/Shop/ShopTemplates.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Shop/UIAgeVerificationButton.h"
#include "Scenes/Shop/UIShopAgeVerificationDialog.h"
#include "Scenes/Shop/UIShopFuboGemDialog.h"
#include "Scenes/Shop/UIShopFuboGemItem.h"
#include "Scenes/Shop/UIShopTradeDetailsDialog.h"
#include "Scenes/Shop/UIShopTradeDialog.h"
#include "Scenes/Shop/UIShopTradeItem.h"
#include "Scenes/Shop/UITradeItemQtyDetails.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::Shop {
namespace {

namespace Parts = Scenes::Common::Dialog::TemplateParts;
using Scenes::Common::Dialog::AssetBundleItem;
using Scenes::Common::Dialog::AssetPath;

using ShopTemplateLook::kBandColor;
using ShopTemplateLook::kNormalColor;
using ShopTemplateLook::kSaleColor;
constexpr engine::Color kBonusBandColor{0.95f, 0.3f, 0.25f, 1};
constexpr engine::Color kIconFrameColor{1, 1, 1, 1};

// The button's own caption stays empty because two texts share its plate: the age covers 3 to 47
// above the centre, the price 8 to 48 below it.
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
    // Bands 120 high at steps of 150 leave gaps of 30; the lowest ends at -280, inside the frame's
    // lower edge at -360.
    dialog->buttonAgeHigh = buildBand(root, "ButtonAgeHigh", 80);
    dialog->buttonAgeMiddle = buildBand(root, "ButtonAgeMiddle", -70);
    dialog->buttonAgeLow = buildBand(root, "ButtonAgeLow", -220);
    return &root;
}

// Works for a component type that has the fields set below; the sale and the normal product use
// it, and what only one of them has is added by the caller.
template <class View>
View* buildProduct(engine::SceneObject& parent, const char* name, engine::Color color) {
    auto* plateImage = Parts::Panel(parent, name, {0, 0}, {540, 110}, color);
    auto& plate = plateImage->Owner();
    auto* view = plate.AddComponent<View>();
    view->button = plate.AddComponent<Zavel::Common::UIComponents::UIButton>();
    // The plate is a plain panel, so the button is added to it and told which image is its
    // graphic.
    view->button->SetTargetGraphic(plateImage);
    view->imageItemIcon =
        Parts::Panel(plate, "ImageItemIcon", {-210, 0}, {80, 80}, kIconFrameColor);
    // Icon and bonus band take no touches of their own, so that a tap on them still reaches the
    // plate's button.
    view->imageItemIcon->SetRaycastTarget(false);
    view->imageBonusBand =
        Parts::Panel(plate, "ImageBonusBand", {-240, 40}, {60, 24}, kBonusBandColor);
    view->imageBonusBand->SetRaycastTarget(false);
    // The count runs from -160 to 100 and the price from 100 to 260: they meet without
    // overlapping, so widening one needs the other moved.
    view->textTotalCount = Parts::Text(plate, "TextTotalCount", {-30, 20}, {260, 40}, 28);
    view->textBonusCount = Parts::Text(plate, "TextBonusCount", {-30, -25}, {260, 30}, 20);
    view->textPrice = Parts::Text(plate, "TextPrice", {180, 10}, {160, 44}, 26);
    return view;
}

// The frames sit kDialogDrop below the screen's centre; their header goes over the screen.
constexpr float kDialogDrop = 40;
// Undoes the frame's drop: the frame lies at -40 and this root at +40 within it, which puts the
// header back on the screen's centre. Changing the constant moves both together.
engine::SceneObject* headerRoot(engine::SceneObject& dialog) {
    return Parts::Child(dialog, "HeaderRoot", {0, kDialogDrop}, {640, 1136});
}

// A column that only places its children: control and expansion are off on both axes, so rows keep
// the size they were built with and are stacked from the top, 10 apart.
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

// The text is written to `label`, a reference to the dialog's own field, so one call fills both
// the button and its text. Centres at -140 and 140 with a width of 264 leave 16 between the two
// buttons.
Zavel::Common::UIComponents::UIButton* lawButton(
    engine::SceneObject& parent, const char* name, float x,
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText>& label) {
    auto* button =
        Parts::Button(parent, name, {x, -370}, {264, 56}, ShopTemplateLook::kLawButtonColor, "");
    label = Parts::Text(button->Owner(), "Text", {0, 0}, {252, 48}, 18);
    return button;
}

engine::SceneObject* buildFuboGem(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "ShopFuboGemDialog", {0, -kDialogDrop}, {600, 820}, Parts::FrameColor)
            ->Owner();
    auto* dialog = root.AddComponent<UIShopFuboGemDialog>();
    dialog->textTitle = Parts::Text(root, "TextTitle", {0, 370}, {460, 48}, 32);
    dialog->buttonClose =
        Parts::Button(root, "ButtonClose", {256, 370}, {64, 64}, Parts::CancelColor, "×");
    dialog->textInfo = Parts::Text(root, "TextInfo", {0, 320}, {540, 40}, 20);
    dialog->headerRoot = headerRoot(root);
    auto* list = Parts::Child(root, "ScrollView", {0, 0}, {560, 640});
    // The group sits on the parent of both columns, so one setting acts on sale and normal
    // products alike.
    dialog->canvasGroupScrollView = list->AddComponent<engine::CanvasGroup>();
    // The two columns fill the 640 of the list exactly: sale from 320 down to 80, normal from 80
    // down to -320. A change to one height or place has to be matched in the other.
    dialog->contentRootSale = contentRoot(*list, "ContentRootSale", 200, 240);
    dialog->contentRootNormal = contentRoot(*list, "ContentRootNormal", -120, 400);
    dialog->buttonSpecifiedCommercialTransactionsLaw =
        lawButton(root, "ButtonSpecifiedCommercialTransactionsLaw", -140,
                  dialog->textSpecifiedCommercialTransactionsLaw);
    dialog->buttonFundSettlementLaw =
        lawButton(root, "ButtonFundSettlementLaw", 140, dialog->textFundSettlementLaw);
    auto* sale =
        buildProduct<UIShopFuboGemItemSale>(*dialog->contentRootSale, "ItemBaseSale", kSaleColor);
    // Only the sale view has this text, so it is added after the shared build, below the price.
    sale->textSaleSetCount =
        Parts::Text(sale->Owner(), "TextSaleSetCount", {180, -32}, {160, 28}, 18);
    dialog->itemBaseSale = sale;
    dialog->itemBaseNormal = buildProduct<UIShopFuboGemItemNormal>(*dialog->contentRootNormal,
                                                                   "ItemBaseNormal", kNormalColor);
    return &root;
}

// Shared by the plain and the limited trade row; `Row` must offer the fields set here. Their types
// differ: the sale frame is kept as a scene object, the icons as images.
template <class Row>
Row* buildTradeRow(engine::SceneObject& parent, const char* name) {
    auto* plateImage =
        Parts::Panel(parent, name, {0, 0}, {540, 100}, ShopTemplateLook::kTradeRowColor);
    auto& plate = plateImage->Owner();
    auto* row = plate.AddComponent<Row>();
    // No field is set for this button; code that needs it has to get it from the row's object.
    plate.AddComponent<Zavel::Common::UIComponents::UIButton>()->SetTargetGraphic(plateImage);
    row->saleFrameRoot =
        &Parts::Panel(plate, "SaleFrame", {-240, 36}, {50, 22}, kBonusBandColor)->Owner();
    row->itemIconImage = Parts::Panel(plate, "ItemIcon", {-210, 0}, {72, 72}, kIconFrameColor);
    row->itemQtyText = Parts::Text(plate, "ItemQtyText", {-40, 16}, {240, 40}, 28);
    row->bonusItemQtyText = Parts::Text(plate, "BonusItemQtyText", {-40, -26}, {240, 28}, 18);
    row->moneyItemIconImage =
        Parts::Panel(plate, "MoneyItemIcon", {120, 0}, {48, 48}, kIconFrameColor);
    row->moneyItemQtyText = Parts::Text(plate, "MoneyItemQtyText", {200, 0}, {110, 40}, 26);
    return row;
}

engine::SceneObject* buildTradeList(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "ShopTradeDialog", {0, -kDialogDrop}, {600, 820}, Parts::FrameColor)
            ->Owner();
    auto* dialog = root.AddComponent<UIShopTradeDialog>();
    dialog->titleText = Parts::Text(root, "TitleText", {0, 370}, {460, 48}, 32);
    dialog->closeButton =
        Parts::Button(root, "CloseButton", {256, 370}, {64, 64}, Parts::CancelColor, "×");
    dialog->headerRoot = headerRoot(root);
    // Reaches from 340 down to -380, so its top stays just under the title, whose lower edge is at
    // 346.
    auto* list = contentRoot(root, "ScrollView", -20, 720);
    dialog->scrollCanvasGroup = list->AddComponent<engine::CanvasGroup>();
    dialog->uiShopTradeItem = buildTradeRow<UIShopTradeItem>(*list, "ShopTradeItem");
    auto* limited = buildTradeRow<UIShopLimitTradeItem>(*list, "ShopLimitTradeItem");
    // The row's plate was made inside the helper, so it is reached through the component's owner.
    limited->limitQtyText =
        Parts::Text(limited->Owner(), "LimitQtyText", {200, -34}, {110, 24}, 16);
    dialog->uIShopLimitTradeItem = limited;
    return &root;
}

// One line of the confirmation, name, old amount, arrow, new amount, packed into the full 500 of
// the plate: the name starts at -250 and the last number ends at 250, so a wider part needs the
// others shifted.
UITradeItemQtyDetails* buildQtyRow(engine::SceneObject& parent) {
    auto& plate = Parts::Panel(parent, "TradeItemQtyDetails", {0, 0}, {500, 56},
                               ShopTemplateLook::kTradeRowColor)
                      ->Owner();
    auto* row = plate.AddComponent<UITradeItemQtyDetails>();
    row->itemNameText = Parts::Text(plate, "ItemNameText", {-160, 0}, {180, 40}, 20);
    row->fromItemIconImage =
        Parts::Panel(plate, "FromItemIcon", {-40, 0}, {40, 40}, kIconFrameColor);
    row->fromItemQtyText = Parts::Text(plate, "FromItemQtyText", {30, 0}, {90, 40}, 22);
    // The arrow never changes, so its text is set here and no field keeps it.
    Parts::Text(plate, "Arrow", {95, 0}, {30, 40}, 22)->SetText("→");
    row->toItemIconImage = Parts::Panel(plate, "ToItemIcon", {140, 0}, {40, 40}, kIconFrameColor);
    row->toItemQtyText = Parts::Text(plate, "ToItemQtyText", {205, 0}, {90, 40}, 22);
    return row;
}

engine::SceneObject* buildTradeDetails(engine::SceneObject& parent) {
    // The list's own frame and place, so that the confirmation covers the list it opens over
    // (a smaller one left the list's title and close button standing above it).
    auto& root = Parts::Panel(parent, "ShopTradeDetailsDialog", {0, -kDialogDrop}, {600, 820},
                              Parts::FrameColor)
                     ->Owner();
    auto* dialog = root.AddComponent<UIShopTradeDetailsDialog>();
    // Placed on the root, unlike the lists' groups, so that it also covers the title and both
    // buttons.
    dialog->contentsCanvasGroup = root.AddComponent<engine::CanvasGroup>();
    dialog->titleText = Parts::Text(root, "TitleText", {0, 370}, {500, 48}, 32);
    dialog->descriptionText = Parts::Text(root, "DescriptionText", {0, 280}, {500, 70}, 22);
    dialog->fromItemIconImage =
        Parts::Panel(root, "FromItemIcon", {-190, 170}, {64, 64}, kIconFrameColor);
    dialog->fromItemQtyText = Parts::Text(root, "FromItemQtyText", {-100, 170}, {120, 40}, 24);
    Parts::Text(root, "Arrow", {0, 170}, {40, 40}, 28)->SetText("→");
    dialog->toItemIconImage =
        Parts::Panel(root, "ToItemIcon", {80, 170}, {64, 64}, kIconFrameColor);
    dialog->toItemQtyText = Parts::Text(root, "ToItemQtyText", {180, 170}, {120, 40}, 24);
    // Of the 240 height, three rows of 56 with their gaps take 188; a fourth would need 254.
    auto* rows = contentRoot(root, "DetailsRoot", -20, 240);
    dialog->tradeItemQtyDetails = buildQtyRow(*rows);
    dialog->cancelButton = Parts::Button(root, "CancelButton", {-130, -310}, {200, 72},
                                         Parts::CancelColor, "キャンセル");
    dialog->okButton =
        Parts::Button(root, "OkButton", {130, -310}, {200, 72}, Parts::OkColor, "OK");
    return &root;
}

}  // namespace

// Pairs each asset path with a builder that takes the parent to build under and returns the root
// it made; a new dialog needs its own pair here.
void RegisterShopTemplates(engine::TemplateRegistry& templates) {
    templates.Register(
        AssetPath(
            AssetBundleItem::
                Scenes__Shop__ShopAgeVerificationDialog__UITemplates__ShopAgeVerificationDialog),
        buildAgeVerification);
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__Shop__ShopFuboGem__UITemplates__ShopFuboGemDialog),
        buildFuboGem);
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__Shop__ShopTradeDialog__UITemplates__ShopTradeDialog),
        buildTradeList);
    templates.Register(
        AssetPath(AssetBundleItem::
                      Scenes__Shop__ShopTradeDetailsDialog__UITemplates__ShopTradeDetailsDialog),
        buildTradeDetails);
}

}  // namespace Zavel::Scenes::Shop
