#pragma once

#include "Common/SingletonComponent.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::AndroidBackKey {

// The game does not navigate with the back key: holding it only shows, for 2 s of game
// time, an image telling that the key cannot be used.
class AndroidBackKeyManager : public SingletonComponent<AndroidBackKeyManager> {
public:
    static constexpr float ShowInvalidImageTime = 2.0f;

    void SetInvalidImage(engine::Image* image) { invalidImage = image; }
    bool IsInvalidImageShown() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void showInvalidImage(bool show);

    engine::Ref<engine::Image> invalidImage;
    float showRemainingTime = 0;
};

}  // namespace Zavel::Common::AndroidBackKey
