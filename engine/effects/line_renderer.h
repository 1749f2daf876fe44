#pragma once

#include <span>
#include <vector>

#include "engine/effects/effect_renderer.h"

namespace engine {

// A line through its positions (world, or the object's space when not in world space), its
// width and colour running from the start values at the first point to the end values at the
// last.
class LineRenderer : public EffectRenderer {
public:
    std::size_t PositionCount() const { return positions.size(); }
    void SetPositionCount(std::size_t count) { positions.resize(count); }
    Vec3 GetPosition(std::size_t index) const { return positions.at(index); }
    void SetPosition(std::size_t index, Vec3 position) { positions.at(index) = position; }
    void SetPositions(std::span<const Vec3> value) { positions.assign(value.begin(), value.end()); }
    bool UseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value) { useWorldSpace = value; }

    float StartWidth() const { return startWidth; }
    float EndWidth() const { return endWidth; }
    void SetWidths(float start, float end) { startWidth = start, endWidth = end; }
    Color StartColor() const { return startColor; }
    Color EndColor() const { return endColor; }
    void SetColors(Color start, Color end) { startColor = start, endColor = end; }

    void Emit(DrawList& out) const override;

private:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
};

}  // namespace engine
