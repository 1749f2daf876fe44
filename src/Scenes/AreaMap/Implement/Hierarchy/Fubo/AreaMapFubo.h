#pragma once

#include <cstdint>
#include <memory>

#include "Common/Network/Http/Protocol/AreaMapFuboTapResponse.h"
#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Scenes/Common/Fubo/FuboAnimationFactory.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::UIComponents {
class UITouchArea;
}

namespace Zavel::Scenes::AreaMap {

// A mascot standing on the area map at the place of its position template. It takes one tap,
// which goes to the server; the answer's show (its leaving, an intimacy gain on a heart gauge
// with its rewards, or a skit) plays, then the mascot is removed.
class AreaMapFubo : public engine::Component {
public:
    using FuboData = Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::AreaMapFuboData;
    using TapResponse = Zavel::Common::Network::Http::Protocol::AreaMapFuboTapResponse;
    using LoadChecker = Zavel::Common::Utility::LoadChecker;

    // The points of one full heart, and the gauge's seconds per point gained.
    static constexpr std::int64_t gaugeUsePointMax = 100;
    static constexpr float gaugeDurationAddUsePoint = 0.4f;
    // A large gain would hold the gauge for minutes: its run stops growing here.
    static constexpr float gaugeDurationMax = 8.0f;
    static constexpr const char* skitTemplatePath = "Ids/AreaMap/AreaMapFubo/Templates/";

    // Places the mascot of `fuboData` under `layer` once its position template arrives; a
    // missing position template places nothing. Every load joins `loadChecker`.
    static void Create(engine::SceneObject& layer, const FuboData& fuboData,
                       LoadChecker& loadChecker);
    void Initialize(const FuboData& fuboData, LoadChecker& loadChecker);

    // The heart's fill for a point count: the part of the current heart, kept within [0, 1]
    // whatever the server sends.
    static float HeartFill(std::int64_t usePoint);
    // The gauge's run for a gain; none for a gain below zero.
    static float GaugeSeconds(std::int32_t addUsePoint);

    bool IsTappable() const { return tappable; }
    const FuboData& Data() const { return data; }

    engine::Ref<engine::SceneObject> skitFubo;

private:
    void onTap();
    void onAnswer(const TapResponse& answer);
    engine::Task playShow(TapResponse answer);
    engine::Task playUsePoint(TapResponse answer);
    engine::Task playSkit();
    // Hides the mascot's own icon and plays its "tap" clip where it has them.
    void playTap();
    void setHeartFill(std::int64_t usePoint);
    void reportTemplateMissing(const char* templateId) const;

    FuboData data;
    std::shared_ptr<Zavel::Scenes::Common::Fubo::FuboAnimationFactory::FuboData> fubo;
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> touchArea;
    bool tappable = false;
};

}  // namespace Zavel::Scenes::AreaMap
