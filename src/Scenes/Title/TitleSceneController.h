#pragma once

#include "Common/Network/Http/Protocol/TitleInfoResponse.h"
#include "Scenes/Title/OpeningPlayer.h"
#include "Scenes/Title/TitleAnimationController.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace Zavel::Scenes::Title {

// The title screen's behaviour: plays the start animation, then fetches the title info and
// applies the answer to the process-wide data; the screen then waits for a tap.
class TitleSceneController : public engine::Component {
public:
    enum class TitleInfoRequestStatus { None = 0, Success = 1, Error = 2 };

    // Shown when the title info cannot be fetched.
    static constexpr const char* TitleInfoErrorText =
        "サーバーエラーが発生しました\n時間をおいてから再度お試しください";

    TitleInfoRequestStatus Status() const { return titleInfoRequestStatus; }

    // Set by the template.
    engine::Ref<engine::Text> appVersionText;
    engine::Ref<TitleAnimationController> animationController;

protected:
    void OnStart() override;
    void OnCloned(const engine::CloneMap& map) override {
        appVersionText = map.Remap(appVersionText);
        animationController = map.Remap(animationController);
    }

private:
    void RequestTitleInfo();
    void ResponsedTitleInfoProcess(
        const Zavel::Common::Network::Http::Protocol::TitleInfoResponse& response);
    // Shows the prompt and lets the idle movie count.
    void waitForTap();

    TitleInfoRequestStatus titleInfoRequestStatus = TitleInfoRequestStatus::None;
    engine::Ref<OpeningPlayer> openingPlayer;
};

}  // namespace Zavel::Scenes::Title
