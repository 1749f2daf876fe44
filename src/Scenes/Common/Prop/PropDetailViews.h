#pragma once

#include <memory>

#include "Common/Network/Http/Protocol/Data/PropDetailData.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Prop {

// The detail popup's skill block (skill names and parameter texts) and its designated-character
// block, redrawn from the prop by the deck edit's prop widgets their objects carry; tests put in
// one that records what was drawn.
class PropDetailViews {
public:
    using PropDetailData = Zavel::Common::Network::Http::Protocol::Data::PropDetailData;

    virtual ~PropDetailViews() = default;
    // Shows the character a prop is limited to; hides the block for any other prop.
    virtual void RedrawDesignatedInfo(engine::SceneObject& designatedInfo,
                                      const PropDetailData& prop);
    virtual void RedrawSkillInfo(engine::SceneObject& skillInfo, const PropDetailData& prop);

    static PropDetailViews& Current();
    // Null puts the app's one back.
    static void Set(std::shared_ptr<PropDetailViews> views);
};

}  // namespace Zavel::Scenes::Common::Prop
