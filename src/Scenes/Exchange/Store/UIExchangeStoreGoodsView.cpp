/*
 * Lays out one store: an optional pickup good with its banner, info texts, and a grid of cells
 * cloned from a template. InitWith builds the cells and files them by goods index, and
 * SetExchangeInfo later uses that index to refresh them in place. The tap callbacks keep pointers
 * into the store model, so the model must outlive the cells and its goods list must not be rebuilt
 * under them.
 */
#include "Scenes/Exchange/Store/UIExchangeStoreGoodsView.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ShopAndScreenIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Exchange/Store/ExchangeStoreModel.h"
#include "Scenes/Exchange/Store/UIExchangeGoods.h"
#include "engine/render/sprite.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Exchange::Store {

namespace {
namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
// Used for the height calculation and has to agree with the columns the grid layout really shows.
constexpr int kColumns = 3;
constexpr float kGridPadding = 20;

// The art replaces the placeholder plate, untinted.
void intoImage(const engine::Ref<engine::Image>& image,
               std::shared_ptr<const engine::Sprite> sprite) {
    // A failed load brings no sprite, and then the placeholder keeps its own tint.
    if (image && sprite) {
        image->SetSprite(std::move(sprite));
        image->SetColor(engine::Color::White());
    }
}
}  // namespace

void UIExchangeStoreGoodsView::InitWith(const ExchangeStoreModel& storeModel,
                                        OnGoodsTapped onGoodsTapped,
                                        Zavel::Common::Utility::LoadChecker* checker) {
    if (goodsCellTemplate) {
        // The template is itself a scene object and would otherwise show up as an extra cell.
        goodsCellTemplate->SetActive(false);
    }
    const StoreType storeType = storeModel.StoreType;
    const ExchangeGoodsModel* pickup = storeModel.PickupGoods();
    if (pickupArea) {
        // Set in both directions, so a store without a pickup hides the area.
        pickupArea->SetActive(pickup != nullptr);
    }
    if (pickup) {
        engine::Ref<engine::Image> banner = pickupBanner;
        IdLoader::ExchangeLimitedIdLoader::LoadLimitedBanner(
            IdLoader::ExchangeLimitedIdLoader::BannerType::pickup, storeModel.StoreId.value_or(""),
            checker, [banner](auto sprite) { intoImage(banner, std::move(sprite)); });
        if (pickupGoods) {
            // The pickup is an element of the same goods list, so it also gets a normal cell in
            // the grid below.
            pickupGoods->InitWith(
                *pickup, [onGoodsTapped, storeType, pickup] { onGoodsTapped(storeType, *pickup); },
                checker);
        }
        engine::Ref<engine::Image> outline = pickupGoodOutline;
        const auto& item = pickup->GoodsDetail().goods;
        IdLoader::ItemIdLoader::LoadIcon(
            item.itemType, item.itemId, nullptr,
            [outline](auto sprite) { intoImage(outline, std::move(sprite)); });
    }
    // Asked once, so the texts and the grid cannot disagree when the store opens or closes between
    // two checks.
    const bool open = storeModel.IsOpen();
    if (infoTextBottom) {
        infoTextBottom->Owner().SetActive(open);
        infoTextBottom->SetTextFromMessageMasterId("G_exchange_info_text_fubopiece_convert");
    }
    if (infoTextNoEvent) {
        // Only a limited or event store shows this text; a cycle store that is not open shows
        // neither text.
        infoTextNoEvent->Owner().SetActive(storeModel.IsLimitedStore && !open);
        infoTextNoEvent->SetTextFromMessageMasterId("G_exchange_info_text_no_event_now");
    }
    if (goodsArea) {
        goodsArea->SetActive(open);
    }
    goodsViews.clear();
    for (const ExchangeGoodsModel& goods : storeModel.ExchnageGoodsModels) {
        if (!goodsCellTemplate) {
            break;
        }
        // The clone goes under the template's parent, where the template already sits.
        engine::SceneObject* cell = engine::SceneObject::Instantiate(
            *goodsCellTemplate, goodsCellTemplate->Parent(), false);
        // Needed because the template was switched off above.
        cell->SetActive(true);
        auto* view = cell->GetComponent<UIExchangeGoods>();
        if (!view) {
            continue;
        }
        // The address of the list element is captured, not of a copy, so a later tap sees the
        // counts as updated by an exchange.
        const ExchangeGoodsModel* model = &goods;
        view->InitWith(
            goods, [onGoodsTapped, storeType, model] { onGoodsTapped(storeType, *model); },
            checker);
        goodsViews[goods.GoodsDetail().goodsIndex] = view;
    }
    if (goodsArea && goodsGridLayout) {
        const auto count = static_cast<int>(storeModel.ExchnageGoodsModels.size());
        // Rounds up to full rows: 7 goods give (7 + 2) / 3 = 3 rows, and no goods give 0. With
        // cells 200 high, 3 rows make 3 * 200 + 20 = 620.
        const int rows = (count + kColumns - 1) / kColumns;
        engine::RectTransform& rect = engine::RectTransform::Of(*goodsArea);
        // The width is kept and only the height follows the rows.
        rect.SetSizeDelta(
            {rect.SizeDelta().x,
             static_cast<float>(rows) * goodsGridLayout->CellSize().y + kGridPadding});
    }
}

void UIExchangeStoreGoodsView::SetExchangeInfo(const ExchangeStoreModel& storeModel) {
    // The pickup has a view of its own outside goodsViews, so it is refreshed separately from its
    // grid cell.
    if (const ExchangeGoodsModel* pickup = storeModel.PickupGoods(); pickup && pickupGoods) {
        pickupGoods->SetExchangeInfo(*pickup);
    }
    for (const ExchangeGoodsModel& goods : storeModel.ExchnageGoodsModels) {
        // Goods without a cell are skipped, for example when there was no template to clone.
        if (UIExchangeGoods* cell = GoodsCell(goods.GoodsDetail().goodsIndex)) {
            cell->SetExchangeInfo(goods);
        }
    }
}

UIExchangeGoods* UIExchangeStoreGoodsView::GoodsCell(int goodsIndex) const {
    const auto found = goodsViews.find(goodsIndex);
    // Gives null for an index that was never filed.
    return found == goodsViews.end() ? nullptr : found->second.Get();
}

void UIExchangeStoreGoodsView::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // The clone gets its own areas, texts and cell template, so that filling it leaves the
    // original view unchanged.
    pickupArea = map.Remap(pickupArea);
    pickupBanner = map.Remap(pickupBanner);
    pickupGoods = map.Remap(pickupGoods);
    pickupGoodOutline = map.Remap(pickupGoodOutline);
    infoTextBottom = map.Remap(infoTextBottom);
    infoTextNoEvent = map.Remap(infoTextNoEvent);
    goodsArea = map.Remap(goodsArea);
    goodsCellTemplate = map.Remap(goodsCellTemplate);
    goodsGridLayout = map.Remap(goodsGridLayout);
}

}  // namespace Zavel::Scenes::Exchange::Store
