/*
 * Builds the banner path from a JSON file and evaluates it. Keys carry no times of their own: a
 * key's position in its curve's list picks the entry of the fixed times. The loader uses the
 * public builder calls, Forcus first and then AddKey, and Get interpolates between neighbouring
 * keys.
 */
#include "Scenes/Gacha/UI/GachaBannerCurve.h"

#include <exception>
#include <string>
#include <string_view>

#include "Common/Json/JsonConverter.h"
#include "Common/Json/OrderedMap.h"
#include "engine/core/log.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"

namespace Zavel::Scenes::Gacha::UI {

namespace {

// Same order as Type, because the index found here is cast to it.
constexpr std::string_view kCurveNames[] = {"PosX",   "PosY",   "ColorR", "ColorG",
                                            "ColorB", "ScaleX", "ScaleY"};

// A key is [value] or [value, inTangent, outTangent].
using CurveKeys = Zavel::Common::Json::OrderedMap<std::string, std::vector<std::vector<float>>>;

GachaBannerCurve loadBannerCurve() {
    GachaBannerCurve curve;
    const auto path = engine::AppPaths::ContentDirectory() / "gacha" / "banner_curve.json";
    const auto text = engine::ReadAllText(path);
    if (!text) {
        engine::Log::Error("banner curves missing: " + path.string());
        return curve;
    }
    std::optional<CurveKeys> keys;
    try {
        keys = Zavel::Common::Json::JsonConverter::FromJson<CurveKeys>(*text);
    } catch (const std::exception& e) {
        engine::Log::Error("banner curves unreadable: " + path.string() + ": " + e.what());
        return curve;
    }
    for (const auto& [name, values] : keys.value_or(CurveKeys{})) {
        std::optional<GachaBannerCurve::Type> type;
        for (std::size_t i = 0; i < std::size(kCurveNames); ++i) {
            if (kCurveNames[i] == name) {
                type = static_cast<GachaBannerCurve::Type>(i);
            }
        }
        if (!type) {
            engine::Log::Error("banner curve of unknown name: " + name + " in " + path.string());
            continue;
        }
        curve.Forcus(*type);
        for (const auto& key : values) {
            // A key of two numbers counts as a value alone; its second number is ignored.
            if (key.size() >= 3) {
                curve.AddKey(key[0], key[1], key[2]);
            } else if (!key.empty()) {
                curve.AddKey(key[0]);
            }
        }
    }
    return curve;
}

}  // namespace

float GachaBannerCurve::Get(Type type, float time) const {
    const auto& keys = curves[static_cast<std::size_t>(type)];
    if (keys.empty()) {
        return type == Type::ScaleX || type == Type::ScaleY ? 1.0f : 0.0f;
    }
    if (time <= times[0]) {
        return keys.front().value;
    }
    // Only times that have a key are searched: with three keys the last is 50, so a time of 80
    // finds no segment and gets the third value.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > times[i]) {
            continue;
        }
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        const float span = times[i] - times[i - 1];
        const float s = (time - times[i - 1]) / span;
        const float s2 = s * s;
        const float s3 = s2 * s;
        // Cubic Hermite form. Tangents are per time unit, so they are scaled by the span: between
        // 25 and 50 at time 37.5, s is 0.5, each value weighs 0.5, and the out and in tangents are
        // multiplied by 3.125 and -3.125.
        return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
               (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
    }
    return keys.back().value;
}

GachaBannerCurve& GachaBannerCurve::Forcus(Type type) {
    // SizeOfType is a count, not a curve; passing it leaves the previous choice in place.
    if (type != Type::SizeOfType) {
        forcus = type;
    }
    return *this;
}

GachaBannerCurve& GachaBannerCurve::AddKey(float value) {
    return AddKey(value, 0, 0);
}

GachaBannerCurve& GachaBannerCurve::AddKey(float value, float inTangent, float outTangent) {
    if (forcus) {
        auto& keys = curves[static_cast<std::size_t>(*forcus)];
        // Keeps each list within the five times, which Get relies on when it indexes times by key.
        if (keys.size() < times.size()) {
            keys.push_back({value, inTangent, outTangent});
        }
    }
    return *this;
}

const GachaBannerCurve& GachaBannerCurve::Authored() {
    static const GachaBannerCurve curve = loadBannerCurve();
    return curve;
}

}  // namespace Zavel::Scenes::Gacha::UI
