/*
 * Declares the store tab button and the tab bar that owns the choice between four stores. A button
 * knows its store type and colour and hands itself to the bar when tapped; the bar takes the
 * colour from it and passes the type to the owner's callback. The owner then calls Redraw with the
 * matching model, which also decides whether the minute-by-minute countdown runs.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "Common/Network/Http/Protocol/Data/ExchangeStoreType.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "engine/core/clone_map.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UITouchArea;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Exchange::Store {

class ExchangeStoreModel;
class UIExchangeCurrency;

// A store's tab; its colour tints the tab bar's base while it is chosen.
class UIExchangeStoreTabButton : public engine::Component {
public:
    using StoreType = Zavel::Common::Network::Http::Protocol::Data::ExchangeStoreType;

    void InitWith(StoreType storeType, std::function<void(UIExchangeStoreTabButton&)> onTapped);
    StoreType GetStoreType() const { return storeType; }
    engine::Color TabColor() const { return tabColor; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> touchArea;
    engine::Color tabColor{1, 1, 1, 1};

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    // Stays none until InitWith, so the bar initialises its buttons before it selects one.
    StoreType storeType = StoreType::none;
};

// The four tabs and, for the chosen store, its time to the next cycle or its period.
class UIExchangeStoreTab : public engine::Component {
public:
    using StoreType = Zavel::Common::Network::Http::Protocol::Data::ExchangeStoreType;
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;
    // Means that no minute has been written yet. The clock's minute count is zero or more for
    // times from 1970 on, so it cannot equal this value and the first wait passes at once.
    static constexpr std::int64_t DefaultMinValue = -1;

    // Selects the currency store before it returns, so onStoreTabButtonTapped must be ready to run
    // during this call.
    void InitWith(const std::map<StoreType, ExchangeStoreModel>& storeModels,
                  std::function<void(StoreType)> onStoreTabButtonTapped,
                  const std::optional<ItemData>& eventPoint, std::function<void()> reloadAction);
    // Shows the store's info area and, for a cycle store, keeps its remaining time on the
    // minute.
    void Redraw(const ExchangeStoreModel& storeModel);
    // Changes only the quantity; whether the currency is visible is decided by InitWith and
    // Redraw.
    void SetEventPointText(std::int64_t qty);

    // Template.
    engine::Ref<UIExchangeStoreTabButton> tabButtonFuboCurrency;
    engine::Ref<UIExchangeStoreTabButton> tabButtonMedal;
    engine::Ref<UIExchangeStoreTabButton> tabButtonLimited;
    engine::Ref<UIExchangeStoreTabButton> tabButtonEvent;
    engine::Ref<engine::Image> tabBase;
    engine::Ref<engine::SceneObject> cycleInfoArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> untilNextText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> remainingTimeText;
    engine::Ref<engine::SceneObject> limitedDayBalloon;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> limitedRemainingDayText;
    engine::Ref<engine::SceneObject> limitedInfoArea;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> limitdPeriodText;
    engine::Ref<UIExchangeCurrency> eventCurrency;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onTabButtonTapped(UIExchangeStoreTabButton& button);
    // Reads storeModel again on each pass through a plain pointer, which does not keep the model
    // alive.
    engine::Task updateRemainingTime(const ExchangeStoreModel* storeModel);
    static std::int64_t currentMinute();

    std::function<void(StoreType)> storeTabButtonAction;
    // Called by the countdown when it finds the shown cycle store closed; it may be empty.
    std::function<void()> reloadAction;
    // True while the store last passed to Redraw is not a limited one.
    bool isToUpdateRemainingTimeText = false;
    std::int64_t previousMin = DefaultMinValue;
    // Handle of the latest countdown, kept so that Redraw can stop it before starting the next.
    engine::TaskHandle remainingTimeUpdate;
    const ExchangeStoreModel* eventStore = nullptr;
};

}  // namespace Zavel::Scenes::Exchange::Store
