/*
 * Routes by volume type between the sound page and its controls: Initialize fills the map and
 * wires the buttons, and Redraw then looks up the one control to update.
 */
#pragma once

#include <functional>
#include <map>

#include "Common/Sounds/SoundType.h"
#include "Common/Sounds/SoundVolumeData.h"
#include "Scenes/Setting/Sound/UIVolumeControl.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Setting::Sound {

// The three volume controls of the sound page: music, effects and voices.
class UISoundSetting : public engine::Component {
public:
    using SoundType = Zavel::Common::Sounds::SoundType;
    using OnStep = std::function<void(SoundType)>;

    void Initialize(const std::map<SoundType, Zavel::Common::Sounds::SoundVolumeData>& datas,
                    OnStep onMinus, OnStep onPlus);
    // The type inside the data picks the control; before Initialize the map is empty and the call
    // does nothing.
    void Redraw(const Zavel::Common::Sounds::SoundVolumeData& data);

    // Template.
    engine::Ref<UIVolumeControl> bgm;
    engine::Ref<UIVolumeControl> se;
    engine::Ref<UIVolumeControl> voice;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    // OnCloned does not remap these entries, so each clone needs its own Initialize.
    std::map<SoundType, engine::Ref<UIVolumeControl>> volumeControls;
};

}  // namespace Zavel::Scenes::Setting::Sound
