#pragma once

#include <functional>

namespace Zavel::Scenes::StageMap {

// What a clear cut-in or clear text asks of the map beneath it: the map's music back when it
// closes, the map's view mode (its layers hidden while the effect plays, once the stages have
// come in) and, for a cut-in, its background greyed. Any of them may be left empty.
struct StageMapClearEffectHost {
    std::function<void()> playMapBgm;
    std::function<void(bool isToViewMode)> changeViewMode;
    std::function<void()> backgroundToGrayscale;
    std::function<void()> backgroundToNormal;

    void PlayMapBgm() const {
        if (playMapBgm) {
            playMapBgm();
        }
    }
    void ChangeViewMode(bool isToViewMode) const {
        if (changeViewMode) {
            changeViewMode(isToViewMode);
        }
    }
    void BackgroundToGrayscale() const {
        if (backgroundToGrayscale) {
            backgroundToGrayscale();
        }
    }
    void BackgroundToNormal() const {
        if (backgroundToNormal) {
            backgroundToNormal();
        }
    }
};

}  // namespace Zavel::Scenes::StageMap
