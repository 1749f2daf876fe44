#pragma once

#include "Scenes/Game/GameSortingOrder.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/core/math.h"
#include "engine/ui/canvas.h"

namespace Zavel::Scenes::Game::UI {

// The board's backdrop in its normal, fever and bonus-time looks, and the centre canvas that a
// running skill draws at its own order.
class UIBackground : public UIBase {
public:
    void SetFever(bool value) override;
    void SetBonusTimeBackground(bool isEnable) { show(bgBonusTimeObject, isEnable); }
    virtual void SetSkillBaseSortingOrder(int value);
    // Where the centre is now: the canvas places it only once it has laid out, after set-up.
    engine::Vec3 CenterPosition() const {
        return centerObject ? centerObject->GetTransform().Position() : engine::Vec3{};
    }

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    engine::Ref<engine::SceneObject> bgNormalObject;
    engine::Ref<engine::SceneObject> bgFeverObject;
    engine::Ref<engine::SceneObject> bgBonusTimeObject;
    engine::Ref<engine::Canvas> centerCanves;
    int skillBaseSortingOrder = static_cast<int>(GameSortingOrder::InvalidOrder);
    engine::Ref<engine::SceneObject> centerObject;
};

}  // namespace Zavel::Scenes::Game::UI
