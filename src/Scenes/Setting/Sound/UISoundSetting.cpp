/*
 * Gives each volume's data to its control and binds the volume type into the button callbacks, so
 * one minus and one plus callback serve all the controls.
 */
#include "Scenes/Setting/Sound/UISoundSetting.h"

namespace Zavel::Scenes::Setting::Sound {

void UISoundSetting::Initialize(
    const std::map<SoundType, Zavel::Common::Sounds::SoundVolumeData>& datas, OnStep onMinus,
    OnStep onPlus) {
    // Copies the fields as they are now, so OnCloned must have remapped them first.
    volumeControls = {{SoundType::BGM, bgm}, {SoundType::SE, se}, {SoundType::Voice, voice}};
    for (const auto& [type, control] : volumeControls) {
        const auto data = datas.find(type);
        // A type without data leaves its control without button actions, though Redraw can still
        // reach it through the map.
        if (data == datas.end()) {
            continue;
        }
        control->Initialize(
            data->second, [onMinus, type = type] { onMinus(type); },
            [onPlus, type = type] { onPlus(type); });
    }
}

void UISoundSetting::Redraw(const Zavel::Common::Sounds::SoundVolumeData& data) {
    const auto control = volumeControls.find(data.Type());
    if (control != volumeControls.end() && control->second) {
        control->second->Redraw(data);
    }
}

void UISoundSetting::OnCloned(const engine::CloneMap& map) {
    bgm = map.Remap(bgm);
    se = map.Remap(se);
    voice = map.Remap(voice);
}

}  // namespace Zavel::Scenes::Setting::Sound
