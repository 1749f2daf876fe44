#include "engine/physics/convex_split.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float Area(const std::vector<Vec2>& p) {
    float sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

bool Convex(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) {
            return false;
        }
    }
    return true;
}

std::vector<Vec2> RegularPolygon(int n, bool clockwise = false) {
    std::vector<Vec2> out;
    for (int i = 0; i < n; ++i) {
        float a = 2 * std::numbers::pi_v<float> * i / n * (clockwise ? -1.0f : 1.0f);
        out.push_back({std::cos(a), std::sin(a)});
    }
    return out;
}

TEST(ConvexSplitTest, PiecesAreConvexSmallEnoughAndCoverTheOutline) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        std::size_t pieces;  // 0: refused
    };
    const std::vector<Case> cases = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, 1},
        {"8-gon", RegularPolygon(8), 1},
        {"clockwise 8-gon", RegularPolygon(8, true), 1},
        {"9 points", RegularPolygon(9), 2},
        {"20 points", RegularPolygon(20), 3},
        {"concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
        {"square with a repeated and a collinear point",
         {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}},
         1},
        {"collinear", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0},
        {"two points", {{0, 0}, {1, 0}}, 0},
        {"one point thrice", {{1, 1}, {1, 1}, {1, 1}}, 0},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pieces = SplitConvex(c.points);
        if (c.pieces == 0) {
            EXPECT_FALSE(pieces.has_value());
            continue;
        }
        ASSERT_TRUE(pieces.has_value());
        EXPECT_EQ(pieces->size(), c.pieces);
        float covered = 0;
        for (const auto& piece : *pieces) {
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), static_cast<std::size_t>(kMaxPolygonPoints));
            EXPECT_TRUE(Convex(piece));
            covered += Area(piece);
        }
        EXPECT_NEAR(covered, std::fabs(Area(c.points)), 1e-4f);
    }
}

}  // namespace
}  // namespace engine
