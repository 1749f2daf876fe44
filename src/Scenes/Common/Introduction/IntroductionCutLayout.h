#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"

namespace Zavel::Scenes::Common::Introduction {

// A rectangle of a cut on the 640 × 1136 reference screen, centred; colour as r, g, b, a.
struct CutBox {
    std::string name;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    std::vector<float> color;

    template <class Self = CutBox>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{Field("name", &Self::name),     Field("x", &Self::x),
                          Field("y", &Self::y),           Field("width", &Self::width),
                          Field("height", &Self::height), Field("color", &Self::color)};
    }
};

// One cut's picture: its frame, the parts that animate in, in order, and the tap indicator.
struct CutLayout {
    CutBox picture;
    std::vector<CutBox> parts;
    CutBox tap;

    template <class Self = CutLayout>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{Field("picture", &Self::picture), Field("parts", &Self::parts),
                          Field("tap", &Self::tap)};
    }
};

struct CutLayouts {
    Zavel::Common::Json::OrderedMap<std::string, CutLayout> cuts;

    template <class Self = CutLayouts>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("cuts", &Self::cuts)};
    }

    // The project's cut layouts (content/introduction/cuts.json), read once. A missing or
    // unreadable file is reported and gives no layouts.
    static const CutLayouts& Current();
};

}  // namespace Zavel::Scenes::Common::Introduction
