#pragma once

#include "engine/core/color.h"
#include "engine/ui/mesh_modifier.h"

namespace Zavel::Common::UIComponents {

// An outline of k recoloured copies of the graphic's mesh on a circle of radius d, the first
// at (d, 0); the graphic itself is drawn last, on top.
class UIOutline : public engine::MeshEffect {
public:
    void ModifyMesh(engine::UiMesh& mesh) override;

    // Editor values; the setters rebuild the graphic's mesh.
    engine::Color EffectColor() const { return effectColor; }
    void SetEffectColor(engine::Color value);
    float EffectDistance() const { return effectDistance; }
    void SetEffectDistance(float value);
    int EffectNumber() const { return effectNumber; }
    void SetEffectNumber(int value);
    bool UseGraphicAlpha() const { return useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

private:
    engine::Color effectColor{0, 0, 0, 1};
    float effectDistance = 1;
    int effectNumber = 4;
    bool useGraphicAlpha = true;
};

}  // namespace Zavel::Common::UIComponents
