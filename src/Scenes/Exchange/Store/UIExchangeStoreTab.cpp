/*
 * Runs the exchange screen's tab bar: a tap tints the bar's base and reports the store type to the
 * owner, which answers by calling Redraw with that store's model. InitWith must come first, since
 * it stores the callbacks, gives the buttons their types and then selects the currency store
 * itself. Redraw picks the info areas to show and restarts one task that rewrites the remaining
 * time when the minute changes. That task and Redraw share the update flag and the last minute
 * written.
 */
#include "Scenes/Exchange/Store/UIExchangeStoreTab.h"

#include <utility>

#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Exchange/Store/ExchangeStoreModel.h"
#include "Scenes/Exchange/Store/UIExchangeCurrency.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Exchange::Store {

void UIExchangeStoreTabButton::InitWith(StoreType type,
                                        std::function<void(UIExchangeStoreTabButton&)> onTapped) {
    // Set before the touch area check, so a button without a touch area still reports its type
    // when InitWith selects it from code.
    storeType = type;
    if (!touchArea) {
        return;
    }
    engine::Ref<UIExchangeStoreTabButton> self(this);
    touchArea->SetClickAction([self, onTapped = std::move(onTapped)](const auto&) {
        // The Ref is tested at tap time, because the button may be gone by then.
        if (self && onTapped) {
            onTapped(*self);
        }
    });
}

void UIExchangeStoreTabButton::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    touchArea = map.Remap(touchArea);
}

void UIExchangeStoreTab::InitWith(const std::map<StoreType, ExchangeStoreModel>& storeModels,
                                  std::function<void(StoreType)> onStoreTabButtonTapped,
                                  const std::optional<ItemData>& eventPoint,
                                  std::function<void()> reload) {
    storeTabButtonAction = std::move(onStoreTabButtonTapped);
    engine::Ref<UIExchangeStoreTab> self(this);
    const auto tapped = [self](UIExchangeStoreTabButton& button) {
        if (self) {
            self->onTabButtonTapped(button);
        }
    };
    for (const auto& [button, type] :
         {std::pair{tabButtonFuboCurrency, StoreType::fubo_currency_store},
          std::pair{tabButtonMedal, StoreType::medal_store},
          std::pair{tabButtonLimited, StoreType::limited_store},
          std::pair{tabButtonEvent, StoreType::event_store}}) {
        if (button) {
            button->InitWith(type, tapped);
        }
    }
    reloadAction = std::move(reload);
    const auto limited = storeModels.find(StoreType::limited_store);
    // A limited store that is missing from the map counts as closed, which hides the balloon and
    // leaves both period texts as they were.
    const bool limitedOpen = limited != storeModels.end() && limited->second.IsOpen();
    if (limitedDayBalloon) {
        limitedDayBalloon->SetActive(limitedOpen);
    }
    if (limitedOpen) {
        if (limitedRemainingDayText) {
            limitedRemainingDayText->SetText(limited->second.RemainingDayText());
        }
        // The closing time is optional; without one the period text is not written.
        if (limitdPeriodText && limited->second.Data && limited->second.Data->closeTime) {
            limitdPeriodText->SetTextFromMessageMasterIdFormat(
                "G_exchange_format_until_close_date",
                Common::Utility::DateUtility::ToString_yyyyMMddHHmm(
                    *limited->second.Data->closeTime));
        }
    }
    const auto event = storeModels.find(StoreType::event_store);
    // This borrows the caller's map entry. Adding other entries to a std::map leaves the pointer
    // valid, but erasing this one does not.
    eventStore = event == storeModels.end() ? nullptr : &event->second;
    const bool eventOpen = eventStore && eventStore->IsOpen();
    if (eventCurrency) {
        eventCurrency->Owner().SetActive(eventOpen);
        if (eventOpen) {
            eventCurrency->InitWith(eventPoint ? &*eventPoint : nullptr, nullptr, -1);
        }
    }
    if (untilNextText) {
        untilNextText->SetTextFromMessageMasterId("G_exchange_fixed_text_until_next");
    }
    // Kept last because it runs the owner's callback at once: the buttons must already have their
    // types and the texts must be filled before the owner reacts.
    if (tabButtonFuboCurrency) {
        onTabButtonTapped(*tabButtonFuboCurrency);
    }
}

void UIExchangeStoreTab::onTabButtonTapped(UIExchangeStoreTabButton& button) {
    if (tabBase) {
        tabBase->SetColor(button.TabColor());
    }
    if (storeTabButtonAction) {
        storeTabButtonAction(button.GetStoreType());
    }
}

void UIExchangeStoreTab::Redraw(const ExchangeStoreModel& storeModel) {
    const bool open = storeModel.IsOpen();
    if (cycleInfoArea) {
        cycleInfoArea->SetActive(!storeModel.IsLimitedStore);
    }
    // A closed limited store shows neither area: the cycle area is off because the store is
    // limited, and this one because it is not open.
    if (limitedInfoArea) {
        limitedInfoArea->SetActive(storeModel.IsLimitedStore && open);
    }
    if (eventCurrency) {
        eventCurrency->Owner().SetActive(storeModel.StoreType == StoreType::event_store && open);
    }
    isToUpdateRemainingTimeText = !storeModel.IsLimitedStore;
    // Resetting the minute makes the new task write its text without waiting for the next change.
    // Otherwise a switch at 12:05:10 to another store would leave the old store's time up until
    // 12:06.
    previousMin = DefaultMinValue;
    // The old loop must stop before another starts, as both would write previousMin and the same
    // text.
    if (remainingTimeUpdate) {
        StopTask(remainingTimeUpdate);
    }
    // The task keeps the address of the model, so the model has to stay alive until the next
    // Redraw or the end of the loop.
    remainingTimeUpdate = StartTask(updateRemainingTime(&storeModel));
}

void UIExchangeStoreTab::SetEventPointText(std::int64_t qty) {
    if (eventCurrency) {
        eventCurrency->SetQtyText(qty);
    }
}

std::int64_t UIExchangeStoreTab::currentMinute() {
    // Whole minutes since the Unix epoch, by integer division: 1,019,999 ms gives 16 and 1,020,000
    // ms gives 17, so the value steps exactly when the clock's minute does.
    return Common::Utility::DateUtility::Now().UnixMilliseconds() / 60000;
}

engine::Task UIExchangeStoreTab::updateRemainingTime(const ExchangeStoreModel* storeModel) {
    // Steps once a frame, but writes the text only when the corrected clock's minute changes.
    const auto sameMinute = [this] { return currentMinute() == previousMin; };
    while (true) {
        // Redraw clears the flag for a limited store, so the task it starts for one ends here
        // without touching the text.
        if (!isToUpdateRemainingTimeText) {
            previousMin = DefaultMinValue;
            co_return;
        }
        // Tested at the start and again after each text update, so a closing is noticed at about
        // the next minute change. The reload is asked for once, because the loop ends with it.
        if (storeModel->IsClosed()) {
            if (reloadAction) {
                reloadAction();
            }
            co_return;
        }
        co_await engine::WaitWhile(sameMinute);
        // Recorded before the text is written, so the next wait holds until the minute moves on
        // again.
        previousMin = currentMinute();
        if (remainingTimeText) {
            remainingTimeText->SetText(storeModel->RemainingTimeText());
        }
    }
}

void UIExchangeStoreTab::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    tabButtonFuboCurrency = map.Remap(tabButtonFuboCurrency);
    tabButtonMedal = map.Remap(tabButtonMedal);
    tabButtonLimited = map.Remap(tabButtonLimited);
    tabButtonEvent = map.Remap(tabButtonEvent);
    tabBase = map.Remap(tabBase);
    cycleInfoArea = map.Remap(cycleInfoArea);
    untilNextText = map.Remap(untilNextText);
    remainingTimeText = map.Remap(remainingTimeText);
    limitedDayBalloon = map.Remap(limitedDayBalloon);
    limitedRemainingDayText = map.Remap(limitedRemainingDayText);
    limitedInfoArea = map.Remap(limitedInfoArea);
    limitdPeriodText = map.Remap(limitdPeriodText);
    eventCurrency = map.Remap(eventCurrency);
}

}  // namespace Zavel::Scenes::Exchange::Store
