#pragma once

#include <map>

#include "Common/Sounds/SoundType.h"
#include "Common/Sounds/SoundVolume.h"
#include "Common/Sounds/SoundVolumeData.h"

namespace Zavel::Common::Sounds {

// Holds, steps and stores the player's volumes. Reads the store once, when made; a step is
// applied to the sound manager at once and stored only by SaveVolumeData.
class SoundVolumeService {
public:
    SoundVolumeService();

    const std::map<SoundType, SoundVolumeData>& VolumeDatas() const { return volumeDatas; }
    bool IncreaseVolume(SoundType type);
    bool DecreaseVolume(SoundType type);
    void SaveVolumeData();
    // Stores only that type's current value beside what this service read or last stored.
    void SaveVolumeData(SoundType type);

private:
    bool step(SoundType type, bool up);
    void store() const;

    std::map<SoundType, SoundVolumeData> volumeDatas;
    SoundVolume saveData;
};

}  // namespace Zavel::Common::Sounds
