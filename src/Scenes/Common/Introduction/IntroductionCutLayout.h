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

    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{Field("name", &CutBox::name),     Field("x", &CutBox::x),
                          Field("y", &CutBox::y),           Field("width", &CutBox::width),
                          Field("height", &CutBox::height), Field("color", &CutBox::color)};
    }
};

// One cut's picture: its frame, the parts that animate in, in order, and the tap indicator.
struct CutLayout {
    CutBox picture;
    std::vector<CutBox> parts;
    CutBox tap;

    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{Field("picture", &CutLayout::picture), Field("parts", &CutLayout::parts),
                          Field("tap", &CutLayout::tap)};
    }
};

struct CutLayouts {
    Zavel::Common::Json::OrderedMap<std::string, CutLayout> cuts;

    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("cuts", &CutLayouts::cuts)};
    }

    // The project's cut layouts (content/introduction/cuts.json), read once. A missing or
    // unreadable file is reported and gives no layouts.
    static const CutLayouts& Current();
};

}  // namespace Zavel::Scenes::Common::Introduction
