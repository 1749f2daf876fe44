#pragma once

#include "Common/Network/Http/Protocol/Data/TipsData.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::Loading::ScreenLoading {

// The tip of the tips loading screen: a picture and a message-master text chosen by the server.
class Tips : public engine::Component {
public:
    // Set by the tips screen's template.
    engine::Ref<engine::Image> tipsImage;
    engine::Ref<UIComponents::UIText::UIText> tipsText;

    void Init(const Network::Http::Protocol::Data::TipsData& data);

protected:
    void OnCloned(const engine::CloneMap& map) override {
        tipsImage = map.Remap(tipsImage);
        tipsText = map.Remap(tipsText);
    }
    // The picture shows only once it has loaded.
    void OnCreate() override;
};

}  // namespace Zavel::Common::Loading::ScreenLoading
