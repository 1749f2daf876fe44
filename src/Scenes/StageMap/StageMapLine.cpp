/*
 * Draws a road line by stretching and turning one image between two points. Initializing stores
 * the ends and leaves the line at full length but hidden; it is then shown at once or grown frame
 * by frame, both through the same placement step.
 */
#include "Scenes/StageMap/StageMapLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::StageMap {

namespace {

constexpr engine::Color kNormalLine{0.98f, 0.93f, 0.7f, 1};
constexpr engine::Color kHardLine{0.75f, 0.35f, 0.45f, 1};

}  // namespace

void StageMapLine::Initialize(engine::Vec2 from, engine::Vec2 to, bool isHardMap, bool opened,
                              bool newOpened) {
    begin = from;
    end = to;
    isOpened = opened;
    isNewOpened = newOpened;
    if (lineImage) {
        lineImage->SetColor(isHardMap ? kHardLine : kNormalLine);
    }
    resetPosition(1);
    Owner().SetActive(false);
}

void StageMapLine::ShowLine() {
    Owner().SetActive(true);
}

engine::Task StageMapLine::PlayNewLineShow() {
    ShowLine();
    double rate = 0;
    resetPosition(0);
    while (true) {
        co_await engine::NextFrame{};
        rate += engine::Time::DeltaTime() / kGrowSeconds;
        // Leaves before drawing an overshoot; the call after the loop sets the exact full length.
        if (rate >= 1) {
            break;
        }
        resetPosition(static_cast<float>(rate));
    }
    resetPosition(1);
}

void StageMapLine::resetPosition(float lengthRate) {
    const engine::Vec2 d{end.x - begin.x, end.y - begin.y};
    auto& rect = engine::RectTransform::Of(Owner());
    rect.SetAnchoredPosition(begin);
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Only the width changes and the thickness stays. From (0, 0) to (30, 40) the length is 50, so
    // a rate of 0.5 gives a width of 25, turned by about 53 degrees.
    rect.SetSizeDelta({std::clamp(lengthRate, 0.0f, 1.0f) * length, rect.SizeDelta().y});
    Owner().GetTransform().SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f});
}

void StageMapLine::OnCloned(const engine::CloneMap& map) {
    lineImage = map.Remap(lineImage);
}

}  // namespace Zavel::Scenes::StageMap
