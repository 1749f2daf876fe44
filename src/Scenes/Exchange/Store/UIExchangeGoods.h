/*
 * Declares the component for a single good, used both for grid cells cloned from a template and
 * for the pickup good.
 */
#pragma once

#include <functional>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Exchange::Store {

class ExchangeGoodsModel;
class UIExchangeCurrency;

// One cell of a store's grid: the good's icon and quantity, its price, its counts, and its
// discount and sold-out marks.
class UIExchangeGoods : public engine::Component {
public:
    // The callback takes no arguments, so the caller binds the store and the good into it and must
    // keep them valid while the button can be tapped.
    void InitWith(const ExchangeGoodsModel& goods, std::function<void()> onTapped,
                  Zavel::Common::Utility::LoadChecker* checker);
    // Refreshes the counts and the sold-out mark only; InitWith calls it too.
    void SetExchangeInfo(const ExchangeGoodsModel& goods);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> goodsButton;
    // Parent for the icon, which is created asynchronously.
    engine::Ref<engine::SceneObject> iconArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> goodsQty;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> exchangeTnfoText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> discountRateText;
    // Shows the price of the good through its own icon and number.
    engine::Ref<UIExchangeCurrency> price;
    engine::Ref<engine::SceneObject> discountObject;
    // Active whenever the good cannot be exchanged.
    engine::Ref<engine::SceneObject> soldOutObject;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Exchange::Store
