#pragma once

#include <vector>

#include "engine/effects/effect_renderer.h"

namespace engine {

// A trail behind its moving object: each late update it keeps the object's world position once
// the object has moved `MinVertexDistance` from the last kept point, and drops points older
// than `Time` seconds (scaled). The head, at the object, takes the start width and colour; a
// point `Time` old takes the end values.
class TrailRenderer : public EffectRenderer {
public:
    float Time() const { return time; }
    void SetTime(float seconds) { time = seconds; }
    float MinVertexDistance() const { return minVertexDistance; }
    void SetMinVertexDistance(float value) { minVertexDistance = value; }
    bool Emitting() const { return emitting; }
    void SetEmitting(bool value) { emitting = value; }
    float StartWidth() const { return startWidth; }
    float EndWidth() const { return endWidth; }
    void SetWidths(float start, float end) { startWidth = start, endWidth = end; }
    Color StartColor() const { return startColor; }
    Color EndColor() const { return endColor; }
    void SetColors(Color start, Color end) { startColor = start, endColor = end; }

    // The kept points, newest first, without the head.
    std::vector<Vec3> Positions() const;
    void Clear() { points.clear(); }

    void Emit(DrawList& out) const override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    struct Point {
        Vec3 position;
        float age;
    };
    std::vector<Point> points;  // oldest first
    float time = 5;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
};

}  // namespace engine
