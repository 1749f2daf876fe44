#include "Common/Movies/MovieController.h"

#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace Zavel::Common::Movies {

void MovieController::Prepare() {
    Player().Prepare();
    isPrepared = true;
}

float MovieController::GetPlayTime() {
    const auto frame = Player().FrameInfo();
    if (!frame) {
        return 0;
    }
    return static_cast<float>(frame->frameNumber) / static_cast<float>(frame->frameRateNumerator) /
           static_cast<float>(frame->frameRateDenominator) * 1'000'000.0f;
}

float MovieController::GetPlayLength() {
    const auto info = Player().Info();
    if (!info) {
        return 0;
    }
    const float numerator =
        info->frameRateNumerator == 0 ? 1.0f : static_cast<float>(info->frameRateNumerator);
    return static_cast<float>(info->frameCount) * 1000.0f / numerator;
}

void MovieController::OnStart() {
    MovieControllerBase::OnStart();
    if (movieInfomation.IsAutoPreapare && !PlayOnStart()) {
        Prepare();
    }
}

void MovieController::OnUpdate() {
    MovieControllerBase::OnUpdate();
    if (Player().IsFrameAvailable() && !isInitialized) {
        if (movieInfomation.IsAutoScaling) {
            const auto info = Player().Info();
            autoScale(info->width, info->height);
        }
        isInitialized = true;
    }
    if (!isPlayEnded()) {
        isPlayEndNotified = false;
        return;
    }
    if (!isPlayEndNotified) {
        isPlayEndNotified = true;
        onPlayEnd();
    }
}

void MovieController::autoScale(int movieWidth, int movieHeight) {
    // The movie is to cover movie pixels × AutoScalePerPixel world units. A sprite surface
    // already has the movie's aspect at scale 1, any other renderer draws a unit square: the
    // scale divides by that size, so neither kind is stretched out of the movie's aspect.
    float surfaceWidth = 1;
    float surfaceHeight = 1;
    if (const auto* renderer = Owner().GetComponent<engine::SpriteRenderer>()) {
        if (const engine::SpritePtr& sprite = renderer->GetSprite()) {
            surfaceWidth = sprite->rect.width / sprite->pixelsPerUnit;
            surfaceHeight = sprite->rect.height / sprite->pixelsPerUnit;
        }
    }
    Owner().GetTransform().SetLocalScale(
        {static_cast<float>(movieWidth) * AutoScalePerPixel / surfaceWidth,
         static_cast<float>(movieHeight) * AutoScalePerPixel / surfaceHeight, 1});
}

}  // namespace Zavel::Common::Movies
