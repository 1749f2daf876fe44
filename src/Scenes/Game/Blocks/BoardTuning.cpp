/*
 * Reads the board's three tuning files, checks them against the rules the game code depends on,
 * and returns them as one BoardTuning. Load reads the texts and hands them to Parse, which
 * converts each into its record and runs CheckManager, CheckTypes and CheckGenerator in that
 * order. The first broken rule ends the work with a BoardTuningError that names the file and
 * usually the field. CheckTypes also needs the manager's base parameters, because a block kind
 * refers to a size table there by index.
 */
#include "Scenes/Game/Blocks/BoardTuning.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Common/Json/JsonConverter.h"
#include "Common/Json/JsonException.h"
#include "engine/storage/files.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

// Does not return, so code after a call may rely on the checked condition, as ParseRecord does
// when it dereferences its record.
[[noreturn]] void Fail(std::string_view file, const std::string& what) {
    throw BoardTuningError(std::string(file) + ": " + what);
}

template <class T>
T ParseRecord(std::string_view file, std::string_view text) {
    std::optional<T> record;
    try {
        record = Zavel::Common::Json::JsonConverter::FromJson<T>(text);
    } catch (const Zavel::Common::Json::JsonException& e) {
        Fail(file, std::string("unreadable: ") + e.what());
    }
    // Parsing can succeed and still give no record, which is refused here before the dereference
    // below.
    if (!record) {
        Fail(file, "empty");
    }
    return std::move(*record);
}

// A running-sum list that is empty leaves every lookup without a value.
void RequireSums(std::string_view file, const std::string& field, const std::vector<float>& list) {
    if (list.empty()) {
        Fail(file, field + " is empty");
    }
}

// Shares are drawn by weight until the plan is full, so a list without any positive share would
// never end the draw.
void RequireShares(std::string_view file, const std::string& field, const std::vector<int>& list) {
    if (std::any_of(list.begin(), list.end(), [](int share) { return share < 0; })) {
        Fail(file, field + " has a negative share");
    }
    // Negative shares are already ruled out, so this catches lists of zeros and also empty ones,
    // for which none_of is true. {0, 3, 0} passes; {0, 0} and {} fail.
    if (std::none_of(list.begin(), list.end(), [](int share) { return share >= 1; })) {
        Fail(file, field + " has no share of 1 or more");
    }
}

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the direction
// from o to a with y pointing up, negative to the right, 0 when the three are in line.
float Cross(engine::Vec2 o, engine::Vec2 a, engine::Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Strictly convex in either winding: every turn has the same sign and the edges go round once.
bool IsConvex(const std::vector<engine::Vec2>& points) {
    const std::size_t n = points.size();
    int sign = 0;
    float angleSum = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % n];
        const auto& c = points[(i + 2) % n];
        const float turn = Cross(a, b, c);
        // Exactly 0 means three neighbouring corners in line or a repeated point, and either makes
        // the polygon not strictly convex.
        if (turn == 0.0f) {
            return false;
        }
        const int turnSign = turn > 0.0f ? 1 : -1;
        // The first corner sets the sign, with 0 meaning none yet; a later corner that turns the
        // other way is a dent.
        if (sign != 0 && turnSign != sign) {
            return false;
        }
        sign = turnSign;
        const engine::Vec2 e1 = b - a;
        const engine::Vec2 e2 = c - b;
        // Adds the signed angle between two neighbouring edges. A square gives four turns of 90
        // degrees, 360 in all, and passes; a five-pointed star gives five of 144, 720 in all, and
        // is refused. The outer abs below lets clockwise polygons, which sum to -360, pass too.
        angleSum += std::atan2(e1.x * e2.y - e1.y * e2.x, e1.x * e2.x + e1.y * e2.y);
    }
    // A star polygon turns the same way at every corner but winds round more than once.
    return std::abs(std::abs(angleSum) - 2.0f * 3.14159265f) < 0.01f;
}

void CheckManager(const BlockManagerParam& param) {
    constexpr auto file = BoardTuning::ManagerFile;
    const auto times = {std::pair{"deleteIntervalNormal", param.DeleteIntervalNormal()},
                        std::pair{"deleteIntervalFever", param.DeleteIntervalFever()},
                        std::pair{"explosionWaitNormal", param.ExplosionWaitNormal()},
                        std::pair{"explosionWaitFever", param.ExplosionWaitFever()},
                        std::pair{"vanishWaitNormal", param.VanishWaitNormal()},
                        std::pair{"vanishWaitFever", param.VanishWaitFever()},
                        std::pair{"defaultLayerSetWait", param.DefaultLayerSetWait()}};
    for (const auto& [name, value] : times) {
        // Written as a negated comparison so that NaN fails as well; value < 0 would be false for
        // it and let it through.
        if (!(value >= 0.0f)) {
            Fail(file, std::string(name) + " is below 0");
        }
    }
    const auto& bonus = param.ExplosionBonusSizes();
    // Equal neighbours count as sorted, and an empty list passes.
    if (!std::is_sorted(bonus.begin(), bonus.end())) {
        Fail(file, "explosionBonusSizes is not ascending");
    }
    const auto& base = param.GetBlockBaseParam();
    if (base.ExplosionSize() < 1) {
        Fail(file, "blockBaseParam.explosionSize is below 1");
    }
    if (base.SizeMax() < 1) {
        Fail(file, "blockBaseParam.sizeMax is below 1");
    }
    if (base.SizeScale().empty()) {
        Fail(file, "blockBaseParam.sizeScale has no table");
    }
    // Each table is checked by itself, so the message carries the index of the empty one.
    for (std::size_t i = 0; i < base.SizeScale().size(); ++i) {
        RequireSums(file, "blockBaseParam.sizeScale[" + std::to_string(i) + "]",
                    base.SizeScale()[i].param);
    }
    RequireSums(file, "blockBaseParam.adjacentDistanceCorrect",
                base.AdjacentDistanceCorrect().param);
}

void CheckTypes(const BlockTypeParams& params, const BlockBaseParam& base) {
    constexpr auto file = BoardTuning::TypesFile;
    // The count comes first because GetParam does not check its index, and the loop below reads an
    // entry for each type.
    if (params.Count() != static_cast<int>(BlockTypeCount)) {
        Fail(file, "blockTypeParams needs " + std::to_string(BlockTypeCount) + " entries, has " +
                       std::to_string(params.Count()));
    }
    for (std::size_t i = 0; i < BlockTypeCount; ++i) {
        const auto type = static_cast<EBlockType>(i);
        const auto& param = params.GetParam(type);
        const std::string name =
            "blockTypeParams[" + std::string(*Zavel::Common::Json::EnumToName(type)) + "].";
        RequireSums(file, name + "mass", param.Mass());
        // With two sizeScale tables the indexes 0 and 1 pass, while -1 and 2 fail.
        if (param.SizeScaleIndex() < 0 ||
            param.SizeScaleIndex() >= static_cast<int>(base.SizeScale().size())) {
            Fail(file, name + "sizeScaleIndex names no sizeScale table");
        }
        const auto& points = param.ColliderPoints();
        // The count is tested before the shape, since IsConvex needs at least three points to form
        // corners.
        if (points.size() < 3 || points.size() > BoardTuning::MaxColliderPoints) {
            Fail(file, name + "colliderPoints needs 3 to " +
                           std::to_string(BoardTuning::MaxColliderPoints) + " points");
        }
        if (!IsConvex(points)) {
            Fail(file, name + "colliderPoints is not a convex polygon");
        }
    }
}

void CheckGenerator(const BlockGeneratorParam& param) {
    constexpr auto file = BoardTuning::GeneratorFile;
    // The list must have exactly one entry per mode; both a shorter and a longer one are refused.
    if (param.AddLimitInfos().size() != BlockGeneratorParam::AddParamTypeCount) {
        Fail(file, "addLimitInfos needs one entry per mode (" +
                       std::to_string(BlockGeneratorParam::AddParamTypeCount) + ")");
    }
    for (std::size_t i = 0; i < param.AddLimitInfos().size(); ++i) {
        const auto& limit = param.AddLimitInfos()[i];
        if (limit.maxBlockNum < 0 || limit.lowerNum < 0 || limit.upperSize < 0) {
            Fail(file, "addLimitInfos[" + std::to_string(i) + "] has a count below 0");
        }
    }
    if (!(param.ReplenishDelayTime() >= 0.0f) || !(param.ReplenishAddDist() >= 0.0f)) {
        Fail(file, "replenishDelayTime and replenishAddDist must not be below 0");
    }
    const auto& rates = param.FirstReplenishRates();
    if (rates.empty()) {
        Fail(file, "firstReplenishRates is empty");
    }
    // SizeRate is a list inside each entry and is checked there, but CharaIndexRate is one number
    // per entry, so these are gathered and checked as a list. Rates of 5, 0 and 2 pass: a single
    // entry may be 0 as long as another is at least 1.
    std::vector<int> charaShares;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        charaShares.push_back(rates[i].CharaIndexRate);
        RequireShares(file, "firstReplenishRates[" + std::to_string(i) + "].SizeRate",
                      rates[i].SizeRate);
    }
    RequireShares(file, "firstReplenishRates.CharaIndexRate", charaShares);
}

}  // namespace

BoardTuning BoardTuning::Parse(std::string_view managerJson, std::string_view typesJson,
                               std::string_view generatorJson) {
    // Braced initialisers are evaluated from left to right, so with several unreadable texts the
    // manager's is the one reported.
    BoardTuning tuning{ParseRecord<BlockManagerParam>(ManagerFile, managerJson),
                       ParseRecord<BlockTypeParams>(TypesFile, typesJson),
                       ParseRecord<BlockGeneratorParam>(GeneratorFile, generatorJson)};
    // Has to come before CheckTypes, which reads ColliderPoints: that list is filled by Init and
    // would otherwise be empty and fail the point count.
    tuning.typeParams.Init();
    CheckManager(tuning.managerParam);
    CheckTypes(tuning.typeParams, tuning.managerParam.GetBlockBaseParam());
    CheckGenerator(tuning.generatorParam);
    // Runs only after all checks have passed, so the manager's own Init never works on values that
    // were refused.
    tuning.managerParam.Init();
    return tuning;
}

BoardTuning BoardTuning::Load(const std::filesystem::path& directory) {
    auto read = [&](std::string_view file) {
        auto text = engine::ReadAllText(directory / file);
        if (!text) {
            Fail(file, "missing in " + directory.string());
        }
        return std::move(*text);
    };
    // All three files are read before any is parsed, so a missing file is reported ahead of a
    // mistake in another file's content.
    const auto manager = read(ManagerFile);
    const auto types = read(TypesFile);
    const auto generator = read(GeneratorFile);
    return Parse(manager, types, generator);
}

}  // namespace Zavel::Scenes::Game::Blocks
