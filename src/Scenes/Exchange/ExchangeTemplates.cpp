/*
 * Builds the store screen's object tree in code and registers it under the asset path that
 * ExchangeScene asks for. The builders nest: the store view holds the balances, the tab bar and
 * the goods view, which in turn holds the pick-up good and a grid cell. Each builder adds a
 * component and fills its references with the parts it creates, so the tree and the links are made
 * in one place. Positions are relative to the parent's centre, with y growing upwards.
 */
#include "Scenes/Exchange/ExchangeTemplates.h"

#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Exchange/ExchangeLooks.h"
#include "Scenes/Exchange/Store/ExchangeStoreController.h"
#include "Scenes/Exchange/Store/UIExchangeCurrency.h"
#include "Scenes/Exchange/Store/UIExchangeGoods.h"
#include "Scenes/Exchange/Store/UIExchangeStoreGoodsView.h"
#include "Scenes/Exchange/Store/UIExchangeStoreTab.h"
#include "Scenes/Exchange/Store/UIExchangeStoreView.h"
#include "engine/core/object_template.h"
#include "engine/ui/grid_layout_group.h"

namespace Zavel::Scenes::Exchange {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using namespace Store;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// Used for a good's price as well as for the balances. The icon spans x -100 to -60 and the
// quantity -50 to 110, which leaves a gap of 10 between them.
UIExchangeCurrency* buildCurrency(engine::SceneObject& parent, const char* name,
                                  engine::Vec2 position) {
    auto* object = Parts::Child(parent, name, position, {220, 44});
    auto* currency = object->AddComponent<UIExchangeCurrency>();
    currency->iconimage = Parts::Panel(*object, "Icon", {-80, 0}, {40, 40}, Looks::kIconPlate);
    currency->qtyText = Parts::Text(*object, "Qty", {30, 0}, {160, 40}, 24);
    return currency;
}

// Serves both the pick-up good and the grid's cell, so a change here shows in both places.
UIExchangeGoods* buildGoods(engine::SceneObject& parent, const char* name, engine::Vec2 position) {
    auto* cell = Parts::Child(parent, name, position, Looks::kCellSize);
    auto* goods = cell->AddComponent<UIExchangeGoods>();
    // Everything of the cell lies on its button, so a tap anywhere on it reaches the button.
    goods->goodsButton = Parts::Button(*cell, "GoodsButton", {0, 0},
                                       Looks::kCellSize - engine::Vec2{10, 10}, Looks::kCell, "");
    engine::SceneObject& plate = goods->goodsButton->Owner();
    // From here the parts stack downwards without covering one another: the icon from 95 to -5,
    // the quantity from -5 to -35 and the exchange line from -36 down to -64.
    goods->iconArea = Parts::Child(plate, "IconArea", {0, 45}, {100, 100});
    goods->goodsQty = Parts::Text(plate, "GoodsQty", {0, -20}, {170, 30}, 22);
    goods->exchangeTnfoText = Parts::Text(plate, "ExchangeInfo", {0, -50}, {170, 28}, 18);
    goods->price = buildCurrency(plate, "Price", {0, -85});
    // Sits over the icon's upper left corner. The rate's text is its child, so hiding this object
    // hides both.
    auto& discount =
        Parts::Panel(plate, "Discount", {-55, 90}, {70, 34}, Looks::kDiscount)->Owner();
    goods->discountObject = &discount;
    goods->discountRateText = Parts::Text(discount, "DiscountRate", {0, 0}, {70, 34}, 20);
    // As large as the button, 180 by 220, and created after the other parts so that it lies over
    // them.
    auto& soldOut = Parts::Panel(plate, "SoldOut", {0, 0}, Looks::kCellSize - engine::Vec2{10, 10},
                                 Looks::kSoldOut)
                        ->Owner();
    Parts::Text(soldOut, "Label", {0, 0}, {170, 40}, 26)->SetText("SOLD OUT");
    goods->soldOutObject = &soldOut;
    return goods;
}

// Splits into a scrolling column and two texts that stay in place, because the texts are children
// of the outer object and not of the column.
UIExchangeStoreGoodsView* buildGoodsView(engine::SceneObject& root) {
    auto* object = Parts::Child(root, "GoodsView", {0, -170}, {600, 720});
    auto* view = object->AddComponent<UIExchangeStoreGoodsView>();
    // The pick-up area and the grid scroll together, the grid as high as its rows.
    engine::SceneObject& column = Parts::ScrollColumn(*object, {0, 30}, {600, 640}, 10);
    // The pick-up banner shows whole across the top; the good's picture and its cell stand
    // side by side under it, so neither covers the banner's art.
    auto* pickup = Parts::Child(column, "PickupArea", {0, 0}, {600, 400});
    // Of the area's 400 in height, centred on 0, the banner takes 200 down to 40 and the cell 30
    // down to -200.
    view->pickupArea = pickup;
    view->pickupBanner =
        Parts::Panel(*pickup, "PickupBanner", {0, 120}, {600, 160}, Looks::kPickup);
    view->pickupGoodOutline =
        Parts::Panel(*pickup, "PickupGoodOutline", {-150, -85}, {110, 110}, Looks::kIconPlate);
    view->pickupGoods = buildGoods(*pickup, "PickupGoods", {150, -85});
    auto* area = Parts::Child(column, "GoodsArea", {0, 0}, {600, 480});
    auto* grid = area->AddComponent<engine::GridLayoutGroup>();
    // Three cells of 190 need 570 of the 600 available, so wider cells or a fourth column would
    // not fit.
    grid->SetCellSize(Looks::kCellSize);
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    view->goodsArea = area;
    view->goodsGridLayout = grid;
    // The sample cell is built inside the grid's own area, so it takes up a place there for as
    // long as it is active.
    view->goodsCellTemplate = &buildGoods(*area, "GoodsCell", {0, 0})->Owner();
    // Lies from -325 to -355, under the scrolling column, which ends at -290.
    view->infoTextBottom = Parts::Text(*object, "InfoTextBottom", {0, -340}, {600, 30}, 20);
    view->infoTextNoEvent = Parts::Text(*object, "InfoTextNoEvent", {0, 60}, {600, 40}, 26);
    return view;
}

// Panel, tab button and touch area share one object, so the touch area has the bounds of the
// coloured panel. The colour is also kept in tabColor, apart from the panel's own.
UIExchangeStoreTabButton* buildTabButton(engine::SceneObject& bar, const char* name, float x,
                                         engine::Color color, const char* label) {
    auto* image = Parts::Panel(bar, name, {x, 0}, {140, 60}, color);
    auto* button = image->Owner().AddComponent<UIExchangeStoreTabButton>();
    button->touchArea = image->Owner().AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    button->tabColor = color;
    Parts::Text(image->Owner(), "Label", {0, 0}, {140, 60}, 24)->SetText(label);
    return button;
}

// Places four buttons 150 apart; at 140 wide they leave gaps of 10 and end at -295 and 295, inside
// the bar's 600.
UIExchangeStoreTab* buildTab(engine::SceneObject& root) {
    auto* bar = Parts::Child(root, "Tab", {0, 290}, {600, 150});
    auto* tab = bar->AddComponent<UIExchangeStoreTab>();
    tab->tabBase = Parts::Panel(*bar, "TabBase", {0, -36}, {600, 10}, engine::Color::White());
    tab->tabButtonFuboCurrency =
        buildTabButton(*bar, "TabFuboCurrency", -225, Looks::kTabFuboCurrency, "ジェム・コイン");
    tab->tabButtonMedal = buildTabButton(*bar, "TabMedal", -75, Looks::kTabMedal, "メダル");
    tab->tabButtonLimited = buildTabButton(*bar, "TabLimited", 75, Looks::kTabLimited, "期間限定");
    tab->tabButtonEvent = buildTabButton(*bar, "TabEvent", 225, Looks::kTabEvent, "イベント");
    // A child of the limited tab's button, so it moves and hides with it. Its top is at 290 + 40 +
    // 15 = 345 on the screen, the limit the top banner's layout counts on.
    auto& balloon = Parts::Panel(tab->tabButtonLimited->Owner(), "LimitedDayBalloon", {50, 40},
                                 {60, 30}, Looks::kDiscount)
                        ->Owner();
    tab->limitedDayBalloon = &balloon;
    tab->limitedRemainingDayText = Parts::Text(balloon, "RemainingDay", {0, 0}, {60, 30}, 18);
    // This area and the limited one below lie at the same height and overlap, so they are meant to
    // be shown one at a time.
    auto* cycle = Parts::Child(*bar, "CycleInfoArea", {0, -50}, {600, 40});
    tab->cycleInfoArea = cycle;
    tab->untilNextText = Parts::Text(*cycle, "UntilNext", {-120, 0}, {300, 36}, 22);
    tab->remainingTimeText = Parts::Text(*cycle, "RemainingTime", {120, 0}, {160, 36}, 26);
    auto* limited = Parts::Child(*bar, "LimitedInfoArea", {-80, -50}, {400, 40});
    tab->limitedInfoArea = limited;
    tab->limitdPeriodText = Parts::Text(*limited, "Period", {0, 0}, {400, 36}, 22);
    tab->eventCurrency = buildCurrency(*bar, "EventCurrency", {190, -50});
    return tab;
}

// The root of the template. Child positions below are therefore screen positions on a 640 by 1136
// layout, from 568 at the top to -568 at the bottom.
engine::SceneObject* buildStoreView(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UIExchangeStoreView", {0, 0}, {640, 1136});
    auto* view = root->AddComponent<UIExchangeStoreView>();
    // The two backgrounds meet at y 200: the top one covers 470 to 200 and the bottom one 200 to
    // -650. Moving one means moving the other, or a gap opens.
    view->backgroundTop =
        Parts::Panel(*root, "BackgroundTop", {0, 335}, {640, 270}, Looks::kBackgroundBlue);
    view->backgroundBottom =
        Parts::Panel(*root, "BackgroundBottom", {0, -225}, {640, 850}, Looks::kBackgroundBlue);
    // Clear until the event's banner comes. It lies just under the app's header bar (down to
    // 448), the balances under it and clear of the limited tab's balloon (up to 345).
    view->topImage = Parts::Panel(*root, "TopImage", {0, 418}, {600, 60}, {1, 1, 1, 0});
    // With a height of 44, a balance centred on 366 reaches 388, exactly the banner's lower edge.
    view->userMedalFriend = buildCurrency(*root, "UserMedalFriend", {-150, 366});
    view->userMedalRanking = buildCurrency(*root, "UserMedalRanking", {150, 366});
    view->userMedalMulti = buildCurrency(*root, "UserMedalMulti", {0, 330});
    // Lies on the banner's right end, x 200 to 300, and so is created after it.
    view->eventNewsButton = Parts::Button(*root, "EventNewsButton", {250, 418}, {100, 50},
                                          Parts::CancelColor, "お知らせ");
    view->tab = buildTab(*root);
    // The goods view's top is at -170 + 360 = 190, under the tab bar, which ends at 215.
    view->goodsViewTemplate = buildGoodsView(*root);
    // ExchangeScene places the template by this component, so it has to be part of the tree;
    // storeView is its way to everything built above.
    auto* controller = root->AddComponent<ExchangeStoreController>();
    controller->storeView = view;
    return root;
}

}  // namespace

// Stores the builder without running it. The path must stay the one ExchangeScene loads, or the
// screen finds no template.
void RegisterExchangeTemplates(engine::TemplateRegistry& templates) {
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__Exchange__UITemplates__UIExchangeStoreView),
        buildStoreView);
}

}  // namespace Zavel::Scenes::Exchange
