/*
 * Draws one volume as text and gauge and passes button presses to the given callbacks; it stores
 * no volume, so a press shows only once the owner calls Redraw with new data.
 */
#include "Scenes/Setting/Sound/UIVolumeControl.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"

namespace Zavel::Scenes::Setting::Sound {

void UIVolumeControl::Initialize(const Zavel::Common::Sounds::SoundVolumeData& data,
                                 std::function<void()> onMinus, std::function<void()> onPlus) {
    minusButton->SetOnClickAction(std::move(onMinus));
    plusButton->SetOnClickAction(std::move(onPlus));
    Redraw(data);
}

void UIVolumeControl::Redraw(const Zavel::Common::Sounds::SoundVolumeData& data) {
    itemText->SetText(data.DisplayValue());
    gaugeBar->SetFillAmount(data.GetVolumeValue());
}

// Without the remapping a clone would draw on, and set the button actions of, the template's
// parts.
void UIVolumeControl::OnCloned(const engine::CloneMap& map) {
    itemText = map.Remap(itemText);
    gaugeBar = map.Remap(gaugeBar);
    minusButton = map.Remap(minusButton);
    plusButton = map.Remap(plusButton);
}

}  // namespace Zavel::Scenes::Setting::Sound
