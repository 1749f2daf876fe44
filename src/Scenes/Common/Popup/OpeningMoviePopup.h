#pragma once

#include <memory>
#include <string_view>

#include "Common/Popup/PopupBase.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/assets/byte_assets.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/movie/movie_component.h"

namespace Zavel::Scenes::Common::Popup {

// Plays the opening movie from the downloaded movie data in a popup of its own; a tap skips it.
// Both the popup's template and the movie come from their bundles.
class OpeningMoviePopup : public Zavel::Common::Popup::PopupBase {
public:
    // The path the popup's template is built under, which its downloaded bundle names.
    static constexpr std::string_view TemplatePath =
        "Scenes/Common/Popup/OPMovie/OpeningMoviePopup";

    // Whether the popup's bundle has arrived with the downloaded content.
    static bool IsFileExist();
    // `playFinishChecker` (may be null) counts one pending load from this call until the popup
    // has closed: when the movie has ended, was skipped, cannot be played or has no data.
    static void Play(Zavel::Common::Utility::LoadChecker* playFinishChecker);

    // Template settings.
    engine::Ref<engine::MovieComponent> movieController;
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> touchArea;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onMovieData(const std::shared_ptr<const engine::DataAsset>& data);
    bool isPlaying();
    engine::Task waitPlayFinish();
    void close();

    Zavel::Common::Utility::LoadChecker::Watch playFinishChecker;
    bool isPlayStarted = false;
};

}  // namespace Zavel::Scenes::Common::Popup
