#pragma once

#include "Common/Network/Http/Protocol/TitleInfoResponse.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace Zavel::Scenes::Title {

// The title screen's behaviour: fetches the title info when it starts and applies the answer
// to the process-wide data.
class TitleSceneController : public engine::Component {
public:
    enum class TitleInfoRequestStatus { None = 0, Success = 1, Error = 2 };

    // Shown when the title info cannot be fetched.
    static constexpr const char* TitleInfoErrorText =
        "サーバーエラーが発生しました\n時間をおいてから再度お試しください";

    TitleInfoRequestStatus Status() const { return titleInfoRequestStatus; }

    // Set by the scene's builder.
    engine::Ref<engine::Text> appVersionText;

protected:
    void OnStart() override;
    void OnCloned(const engine::CloneMap& map) override {
        appVersionText = map.Remap(appVersionText);
    }

private:
    void RequestTitleInfo();
    void ResponsedTitleInfoProcess(
        const Zavel::Common::Network::Http::Protocol::TitleInfoResponse& response);

    TitleInfoRequestStatus titleInfoRequestStatus = TitleInfoRequestStatus::None;
};

}  // namespace Zavel::Scenes::Title
