#pragma once

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Friend {

// The number of requests received, on the requests tab; hidden below one.
class RequestNumBadge : public engine::Component {
public:
    void SetRequestNum(int requestNum);

    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> numText;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Friend
