/*
 * Cuts outlines into convex pieces and checks the result by geometry: piece count, corner limit,
 * strict convexity and total area. The helpers measure signed area and turning direction, so they
 * also require counterclockwise pieces whichever way the outline runs. A second test compares a
 * splitter that has been used before with a new one, point for point, because leftovers from an
 * earlier cut must not affect the next.
 */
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
        // Shoelace sum over the edges, with the modulo closing the outline: positive for
        // counterclockwise corners, negative for clockwise ones.
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

bool Convex(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        // The turn at b must be strictly to the left. For (0,0), (1,0), (1,1) the value is 1 * 1 -
        // 0 * 1 = 1. Corners in a line give 0 and fail, as do clockwise ones.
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
    // A cut puts its two end points in both pieces. With 8 corners to a piece, 20 points and two
    // cuts make 20 + 2 * 2 = 24 corners, which fill exactly three pieces. Refused outlines leave
    // no pieces behind.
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
    // One splitter for every case, as a collider keeps one: nothing of a cut stays in the next.
    ConvexSplitter splitter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool split = splitter.Split(c.points);
        EXPECT_EQ(split, c.pieces != 0);
        EXPECT_EQ(splitter.Pieces().size(), c.pieces);
        float covered = 0;
        for (const ConvexPiece& piece : splitter.Pieces()) {
            const std::vector<Vec2> corners(piece.Points().begin(), piece.Points().end());
            EXPECT_GE(corners.size(), 3u);
            EXPECT_LE(corners.size(), static_cast<std::size_t>(kMaxPolygonPoints));
            EXPECT_TRUE(Convex(corners));
            covered += Area(corners);
        }
        if (split) {
            // A clockwise outline has a negative area while its pieces count as positive, hence
            // the absolute value.
            EXPECT_NEAR(covered, std::fabs(Area(c.points)), 1e-4f);
        }
    }
}

// A collider cuts its outline again at each new scale: the pieces are those of the outline
// scaled first and cut by a new splitter, point for point.
TEST(ConvexSplitTest, ACutAtAScaleIsTheCutOfTheScaledOutline) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        Vec2 scale;
    };
    // A negative x scale mirrors the outline and so reverses its winding, and the small growth
    // checks that a nearly equal scale is still cut anew.
    const std::vector<Case> cases = {
        {"concave L, mirrored", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {-1.5f, 0.5f}},
        {"20 points, stretched", RegularPolygon(20), {3.25f, 1.1f}},
        {"8-gon, grown a little", RegularPolygon(8), {1.003f, 1.003f}},
        {"square, flattened to nothing", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {1, 0.001f}},
    };
    ConvexSplitter reused;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> scaled;
        for (Vec2 p : c.points) {
            scaled.push_back({p.x * c.scale.x, p.y * c.scale.y});
        }
        ConvexSplitter fresh;
        const bool expected = fresh.Split(scaled);
        // Cutting at scale 1 first fills the splitter with another result, which the scaled cut
        // must replace completely.
        ASSERT_TRUE(reused.Split(c.points, {1, 1}));
        // The expected outcome comes from the new splitter, so a refusal at some scale is compared
        // as well.
        ASSERT_EQ(reused.Split(c.points, c.scale), expected);
        ASSERT_EQ(reused.Pieces().size(), fresh.Pieces().size());
        for (std::size_t i = 0; i < fresh.Pieces().size(); ++i) {
            const auto want = fresh.Pieces()[i].Points();
            const auto got = reused.Pieces()[i].Points();
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t k = 0; k < want.size(); ++k) {
                EXPECT_EQ(got[k], want[k]) << "piece " << i << ", point " << k;
            }
        }
    }
}

}  // namespace
}  // namespace engine
