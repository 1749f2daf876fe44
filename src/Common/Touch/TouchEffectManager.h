#pragma once

#include <deque>

#include "Common/SingletonComponent.h"
#include "engine/core/object.h"

namespace Zavel::Common::Touch {
class UITouchEffect;

// Plays a pooled tap effect at every new touch while switched on.
class TouchEffectManager : public SingletonComponent<TouchEffectManager> {
public:
    // Only stores the flag; effects already playing finish.
    void SetEnableEffect(bool isEnable) { isEnableEffect = isEnable; }
    bool IsEnableEffect() const { return isEnableEffect; }

    // The effect every pooled copy is made from; the template's own object stays inactive.
    void SetTouchEffectTemplate(UITouchEffect* effect);
    std::size_t UsableCount() const { return usableTouchEffectQueue.size(); }

    // The instance when one exists; never makes one (hooks at teardown call this).
    static TouchEffectManager* Existing() { return existing.Get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    UITouchEffect* takeEffect();

    engine::Ref<UITouchEffect> touchEffectTemplate;
    std::deque<engine::Ref<UITouchEffect>> usableTouchEffectQueue;
    bool isEnableEffect = true;
    static inline engine::Ref<TouchEffectManager> existing;
};

}  // namespace Zavel::Common::Touch
