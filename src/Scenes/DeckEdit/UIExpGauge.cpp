/*
 * Shows a level, its progress and its lock and max icons, and plays an animation when the level
 * has risen since the last Redraw. Every part is optional.
 */
#include "Scenes/DeckEdit/UIExpGauge.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/ExpGaugeData.h"
#include "engine/animation/clip_player.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

void UIExpGauge::Redraw(const ExpGaugeData& data) {
    const auto& state = data.GetLevelDataState();
    if (maxIcon) {
        maxIcon->SetActive(state.IsMax());
    }
    if (lockIcon) {
        lockIcon->SetActive(state.IsLocked());
    }
    // Needs an earlier level above 0: going from 3 to 4 plays the clip, from 0 to 4 does not.
    if (gaugeTypeIconAnimation && gaugeTypeIconAnimation->DefaultClip() && 0 < levelTextValue &&
        levelTextValue < data.Level) {
        gaugeTypeIconAnimation->SetEnabled(true);
        gaugeTypeIconAnimation->Play(engine::ClipPlayer::kDefaultClipName);
    }
    // Must follow the comparison above, which needs the previous level.
    levelTextValue = data.Level;
    if (levelText) {
        levelText->SetTextFormat("{0}", levelTextValue);
    }
    if (gauge) {
        gauge->SetFillAmount(data.ProgressPercentageDecimal);
    }
}

void UIExpGauge::OnCloned(const engine::CloneMap& map) {
    levelText = map.Remap(levelText);
    gauge = map.Remap(gauge);
    lockIcon = map.Remap(lockIcon);
    maxIcon = map.Remap(maxIcon);
    gaugeTypeIconAnimation = map.Remap(gaugeTypeIconAnimation);
}

}  // namespace Zavel::Scenes::DeckEdit
