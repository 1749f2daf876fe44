#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Common/Popup/PopupBase.h"
#include "Scenes/StageMap/StageMapClearEffectHost.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class MovieComponent;
struct TextAsset;
}  // namespace engine
namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::StageMap {

// A stage's movie over the map in its view mode, with the map's music stopped while it plays.
// The skip button pauses it and asks; Yes ends it, No plays on. Its end, however it comes,
// brings the map and its music back.
class StageMapMovieViewPopup : public Zavel::Common::Popup::PopupBase {
public:
    // Null, after `onFinish` has run, when the map's content has no movie for the stage or the
    // popup's template is missing. Bytes that never arrive end it at once, reported.
    static StageMapMovieViewPopup* Play(StageMapClearEffectHost host, const std::string& stageMapId,
                                        const std::string& stageId, std::function<void()> onFinish);

    bool IsPlayStarted() const { return isPlayStarted; }

    // Template.
    engine::Ref<engine::MovieComponent> movieController;
    engine::Ref<Zavel::Common::UIComponents::UIButton> skipButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void playMovie(const std::shared_ptr<engine::TextAsset>& movie);
    void skip();
    bool isPlaying() const;
    engine::Task checkPlayFinish();
    void finish();

    StageMapClearEffectHost host;
    std::function<void()> onFinishCallback;
    bool isPlayStarted = false;
};

}  // namespace Zavel::Scenes::StageMap
