/*
 * Keeps the player's volumes in two forms: the steps being edited and the values last read or
 * stored. A step changes the first and goes straight to the sound manager; saving copies steps
 * into the second and writes that whole record. Making the service reads the store but applies
 * nothing to the sound manager.
 */
#include "Common/Sounds/SoundVolumeService.h"

#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/SoundManager.h"

namespace Zavel::Common::Sounds {
namespace {
using SavePrefs::SaveKey;
}  // namespace

SoundVolumeService::SoundVolumeService()
    : saveData(SavePrefs::SavePrefs::Get<SoundVolume>(SaveKey::SoundVolume)
                   .value_or(SoundVolume::CreateDefault())) {
    volumeDatas.emplace(SoundType::BGM, SoundVolumeData(SoundType::BGM, saveData.BGM));
    volumeDatas.emplace(SoundType::SE, SoundVolumeData(SoundType::SE, saveData.SE));
    volumeDatas.emplace(SoundType::Voice, SoundVolumeData(SoundType::Voice, saveData.Voice));
}

bool SoundVolumeService::IncreaseVolume(SoundType type) {
    return step(type, true);
}

bool SoundVolumeService::DecreaseVolume(SoundType type) {
    return step(type, false);
}

bool SoundVolumeService::step(SoundType type, bool up) {
    const auto found = volumeDatas.find(type);
    if (found == volumeDatas.end()) {
        return false;
    }
    SoundVolumeData& data = found->second;
    // At either end of the range the step is refused, and the sound manager is not called.
    if (!(up ? data.Increase() : data.Decrease())) {
        return false;
    }
    SoundManager::Instance()->SetSoundVolume(type, data.GetVolumeValue());
    return true;
}

void SoundVolumeService::SaveVolumeData() {
    saveData.BGM = volumeDatas.at(SoundType::BGM).GetVolumeValue();
    saveData.SE = volumeDatas.at(SoundType::SE).GetVolumeValue();
    saveData.Voice = volumeDatas.at(SoundType::Voice).GetVolumeValue();
    store();
}

void SoundVolumeService::SaveVolumeData(SoundType type) {
    switch (type) {
        case SoundType::BGM:
            // Only this field is refreshed, so unsaved steps of the other types stay out of the
            // store. With BGM stepped from 7 to 8 and SE from 7 to 6, saving BGM writes 0.8 and
            // leaves SE at 0.7.
            saveData.BGM = volumeDatas.at(type).GetVolumeValue();
            break;
        case SoundType::SE:
            saveData.SE = volumeDatas.at(type).GetVolumeValue();
            break;
        case SoundType::Voice:
            saveData.Voice = volumeDatas.at(type).GetVolumeValue();
            break;
    }
    store();
}

void SoundVolumeService::store() const {
    SavePrefs::SavePrefs::Set(SaveKey::SoundVolume, saveData);
}

}  // namespace Zavel::Common::Sounds
