/*
 * Declares the component that shows the goods of one exchange store. UIExchangeStoreView clones it
 * from a template when a store is first displayed, calls InitWith on the clone, and later passes
 * fresh data through SetExchangeInfo. A tap on a good goes back out through the callback given to
 * InitWith, together with the store type, so the receiver knows which store it came from.
 */
#pragma once

#include <functional>
#include <map>

#include "Common/Network/Http/Protocol/Data/ExchangeStoreType.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace engine {
class GridLayoutGroup;
class Image;
}  // namespace engine
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Exchange::Store {

class ExchangeGoodsModel;
class ExchangeStoreModel;
class UIExchangeGoods;

// One store's goods: the pick-up good above for a limited store, and the grid of cells, three
// a row.
class UIExchangeStoreGoodsView : public engine::Component {
public:
    using StoreType = Zavel::Common::Network::Http::Protocol::Data::ExchangeStoreType;
    using OnGoodsTapped = std::function<void(StoreType, const ExchangeGoodsModel&)>;

    // UIExchangeStoreView passes null for checker, so the implementation has to accept one.
    void InitWith(const ExchangeStoreModel& storeModel, OnGoodsTapped onGoodsTapped,
                  Zavel::Common::Utility::LoadChecker* checker);
    void SetExchangeInfo(const ExchangeStoreModel& storeModel);
    UIExchangeGoods* GoodsCell(int goodsIndex) const;

    // Template.
    engine::Ref<engine::SceneObject> pickupArea;
    engine::Ref<engine::Image> pickupBanner;
    engine::Ref<UIExchangeGoods> pickupGoods;
    engine::Ref<engine::Image> pickupGoodOutline;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> infoTextBottom;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> infoTextNoEvent;
    engine::Ref<engine::SceneObject> goodsArea;
    engine::Ref<engine::SceneObject> goodsCellTemplate;
    engine::Ref<engine::GridLayoutGroup> goodsGridLayout;

protected:
    // A Ref field added to the template list needs its own remap in this override, or a clone
    // would keep driving the template's object.
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::map<int, engine::Ref<UIExchangeGoods>> goodsViews;
};

}  // namespace Zavel::Scenes::Exchange::Store
