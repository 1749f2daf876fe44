/*
 * Decides which of the three play buttons a character gacha offers, with which payment, and sizes
 * the row to the number shown. The update runs repeatedly with the current balances: it sets up or
 * hides each button, counts the visible ones and hands the count to arrange, which does its work
 * only when the count differs from the last one.
 */
#include "Scenes/Gacha/UI/UICharaGachaPanel.h"

#include <cstdint>

#include "Scenes/Gacha/Data/GachaInfo.h"
#include "Scenes/Gacha/UI/GachaPlayButton.h"
#include "engine/core/scene_object.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Gacha::UI {

void UICharaGachaPanel::UpdateGachaPlayButtons(const GachaRecord* gacha,
                                               const Data::GachaInfo& gachaInfo,
                                               const PlayHandler& handler) {
    int shown = 0;
    // Dereferences gacha only when there is a method, which is why the calls without a gacha can
    // pass nullptr.
    const auto offer = [&](GachaPlayButton& button, const GachaPlayButton::PaymentMethod* method) {
        if (method) {
            button.Setup(*gacha, *method, gachaInfo.GetOwnItemQuantity(*method), handler);
            ++shown;
        } else {
            button.Hide();
        }
    };
    if (!gacha) {
        offer(*playButtonSingle, nullptr);
        offer(*playButtonMulti, nullptr);
        offer(*playButtonDaily, nullptr);
        return;
    }
    // The ticket payment takes precedence whenever the gacha has one, whether or not the player
    // holds enough tickets.
    offer(*playButtonSingle, gacha->paymentTicket   ? &*gacha->paymentTicket
                             : gacha->paymentSingle ? &*gacha->paymentSingle
                                                    : nullptr);
    // The multi shows once the player holds two single prices of its item; without a single
    // price (absent or free) there is nothing to measure it by.
    const auto& single = gacha->paymentSingle;
    const auto& multi = gacha->paymentMulti;
    // The check for a positive price also guards the division. Being an integer division, it
    // rounds down: at a single price of 5, a balance of 9 gives 1 and hides the button, while 10
    // gives 2 and shows it. The measure is paymentSingle even when the single button itself asks
    // for tickets.
    const bool multiShown = single && multi && single->itemQty > 0 &&
                            gachaInfo.GetOwnItemQuantity(*multi) / single->itemQty >= 2;
    offer(*playButtonMulti, multiShown ? &*multi : nullptr);
    if (!gacha->paymentDaily) {
        playButtonDaily->Hide();
    } else if (gacha->paymentDaily->isEnable) {
        offer(*playButtonDaily, &*gacha->paymentDaily);
    } else {
        // Taken today: it says so, and keeps its place in the layout.
        playButtonDaily->SetupDisableButton("G_gacha_common_button_daily_disable");
        ++shown;
    }
    arrange(shown);
}

void UICharaGachaPanel::arrange(int shownButtons) {
    if (shownButtons == arrangedButtons) {
        return;
    }
    // Stored before the search, so a count with no entry in the list keeps the previous layout and
    // is not searched for again on each update.
    arrangedButtons = shownButtons;
    for (const ButtonArrangementInfo& info : buttonArrangementList) {
        if (info.ButtonNum != shownButtons) {
            continue;
        }
        // Hidden ones too, so that the count alone says when to lay out again.
        for (GachaPlayButton* button :
             {playButtonSingle.Get(), playButtonMulti.Get(), playButtonDaily.Get()}) {
            button->SetButtonSize(info.ButtonWidth, info.ButtonHeight);
        }
        if (buttonBackPanel) {
            auto& back = engine::RectTransform::Of(*buttonBackPanel);
            // Only the width follows the entry; the panel keeps its height.
            back.SetSizeDelta({info.BackPanelWidth, back.SizeDelta().y});
        }
        if (buttonLayout) {
            buttonLayout->SetSpacing(info.Spacing);
        }
        return;
    }
}

void UICharaGachaPanel::OnCloned(const engine::CloneMap& map) {
    // The base class remaps the references it declares, including the single and multi buttons.
    UIGachaPanelBase::OnCloned(map);
    playButtonDaily = map.Remap(playButtonDaily);
    buttonBackPanel = map.Remap(buttonBackPanel);
    buttonLayout = map.Remap(buttonLayout);
}

}  // namespace Zavel::Scenes::Gacha::UI
