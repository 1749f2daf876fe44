#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace Zavel::Scenes::Gacha::UI {

// The path the carousel's banners follow: curves over a banner's scroll position times 100,
// keyed at the fixed times 0, 25, 50, 75 and 100. Only PosX, ScaleX and ScaleY are read.
class GachaBannerCurve {
public:
    enum class Type { PosX = 0, PosY, ColorR, ColorG, ColorB, ScaleX, ScaleY, SizeOfType };
    static constexpr std::array<float, 5> times{0, 25, 50, 75, 100};

    // Cubic between keys with their tangents (value per time unit); before the first key the
    // first value, past the last the last one. A curve without keys gives 1 for a scale and 0
    // otherwise, so that a path that failed to load still shows its banners, stacked.
    float Get(Type type, float time) const;

    // The key builder: keys go to the chosen curve at the next fixed time, none past the fifth
    // or while no curve is chosen. A key without tangents is flat at its time.
    GachaBannerCurve& Forcus(Type type);
    GachaBannerCurve& AddKey(float value);
    GachaBannerCurve& AddKey(float value, float inTangent, float outTangent);

    // The carousel's path as authored (content/gacha/banner_curve.json), read once. A missing
    // or unreadable file, or a curve of an unknown name, is reported; what is missing has no keys.
    static const GachaBannerCurve& Authored();

private:
    struct Key {
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    std::array<std::vector<Key>, static_cast<std::size_t>(Type::SizeOfType)> curves;
    std::optional<Type> forcus;
};

}  // namespace Zavel::Scenes::Gacha::UI
