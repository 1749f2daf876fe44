/*
 * Draws the line between two masses by spreading its dots over its place and switching between two
 * looks. The parent must be set before Initialize, which reads the parent's size; later state
 * changes need UpdateUi alone.
 */
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaLine.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::StagecharaStage::UIComponent {

void UIStagecharaLine::Initialize(const MassResVo& mass1, const MassResVo& mass2) {
    engine::SceneObject* place = Owner().Parent();
    const engine::Vec2 size = place ? engine::RectTransform::Of(*place).Size() : engine::Vec2{};
    const bool falling = Owner().Name() == "Border01";
    for (const char* look : {"Active", "Inactive"}) {
        engine::SceneObject* dots = Owner().Find(look);
        const std::size_t count = dots ? dots->ChildCount() : 0;
        for (std::size_t i = 0; i < count; ++i) {
            // Five dots in a place of 200 by 100 get `along` from -0.4 to 0.4: x runs from -80 to
            // 80 and, when falling, y from 40 to -40. A single dot takes t = 0.5, the middle,
            // which also avoids dividing by zero.
            const float t =
                count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
            // The ends stay under the masses.
            const float along = 0.1f + 0.8f * t - 0.5f;
            engine::RectTransform::Of(*dots->Child(i))
                .SetAnchoredPosition({along * size.x, (falling ? -along : along) * size.y});
        }
    }
    UpdateUi(mass1, mass2);
}

void UIStagecharaLine::UpdateUi(const MassResVo& mass1, const MassResVo& mass2) {
    using Zavel::Common::Network::Http::Protocol::Data::MassStateType;
    const bool active =
        mass1.stateType != MassStateType::close && mass2.stateType != MassStateType::close;
    if (engine::SceneObject* on = Owner().Find("Active")) {
        on->SetActive(active);
    }
    if (engine::SceneObject* off = Owner().Find("Inactive")) {
        off->SetActive(!active);
    }
}

bool UIStagecharaLine::IsActiveLook() const {
    const engine::SceneObject* on = Owner().Find("Active");
    return on && on->ActiveSelf();
}

}  // namespace Zavel::Scenes::StagecharaStage::UIComponent
