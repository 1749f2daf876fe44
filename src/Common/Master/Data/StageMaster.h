/*
 * Describes a stage as data: its ids, its type, its puzzle settings and the condition that opens
 * it. The two enums travel in JSON as names through their EnumNames tables, and Fields() ties
 * every member to its key. The struct holds no logic, so a mismatch between members, tables and
 * keys shows up only in the JSON.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"

namespace Zavel::Common::Master::Data {

// The definition of one stage; stageNameMsgId is a message id.
struct StageMaster {
    // The numbers are explicit, so inserting a value in the middle does not shift the others. The
    // JSON text uses the names from the table below, and a number appears there only for a value
    // without a row.
    enum class StageType {
        normal = 0,
        scene_l = 1,
        scene_m = 2,
        scene_s = 3,
        movie = 4,
        mid_boss = 5,
        boss_normal = 6,
        boss_scene = 7,
        secret_normal = 8,
        secret_scene = 9,
        viewer = 10
    };
    // This overload and the one for OpenType differ only in the parameter type, which is how a
    // lookup by enum type reaches the right table.
    friend constexpr auto EnumNames(StageType) {
        return std::array{Json::EnumName{StageType::normal, "normal"},
                          Json::EnumName{StageType::scene_l, "scene_l"},
                          Json::EnumName{StageType::scene_m, "scene_m"},
                          Json::EnumName{StageType::scene_s, "scene_s"},
                          Json::EnumName{StageType::movie, "movie"},
                          Json::EnumName{StageType::mid_boss, "mid_boss"},
                          Json::EnumName{StageType::boss_normal, "boss_normal"},
                          Json::EnumName{StageType::boss_scene, "boss_scene"},
                          Json::EnumName{StageType::secret_normal, "secret_normal"},
                          Json::EnumName{StageType::secret_scene, "secret_scene"},
                          Json::EnumName{StageType::viewer, "viewer"}};
    }

    enum class OpenType {
        // open and opened are separate values with separate names, so one must not be used in
        // place of the other.
        open = 0,
        opened = 1,
        stage_clear = 2,
        stagemap_clear = 3,
        three_star_get = 4,
        // Easily mixed up with stagemap_clear = 3. Both are valid OpenType values, so the compiler
        // does not notice a swap.
        stage_clear_stagemap = 5,
        star_get_stagemap = 6,
        stage_hiscore = 7,
        stage_score_get_total = 8
    };
    // Each row repeats the enumerator as a string. A typing error in the string compiles, and
    // EnumToName would then give the wrong text: stage_clear has to stay paired with
    // "stage_clear".
    friend constexpr auto EnumNames(OpenType) {
        return std::array{Json::EnumName{OpenType::open, "open"},
                          Json::EnumName{OpenType::opened, "opened"},
                          Json::EnumName{OpenType::stage_clear, "stage_clear"},
                          Json::EnumName{OpenType::stagemap_clear, "stagemap_clear"},
                          Json::EnumName{OpenType::three_star_get, "three_star_get"},
                          Json::EnumName{OpenType::stage_clear_stagemap, "stage_clear_stagemap"},
                          Json::EnumName{OpenType::star_get_stagemap, "star_get_stagemap"},
                          Json::EnumName{OpenType::stage_hiscore, "stage_hiscore"},
                          Json::EnumName{OpenType::stage_score_get_total, "stage_score_get_total"}};
    }

    // StageChallengeMaster carries stagemapId and stageId too, under the same JSON keys.
    std::string stagemapId;
    std::string stageId;
    std::string stageNameMsgId;
    // Default-constructed stages are normal and have openType open, the value 0 of each enum.
    StageType stageType = StageType::normal;
    std::int32_t orderNum = 0;
    std::int32_t puzzleSecond = 0;
    std::int32_t puzzleFuboNum = 0;
    std::string puzzleFuboLotteryId;
    std::int32_t puzzleChestSecond = 0;
    std::string puzzleChestLotteryId;
    OpenType openType = OpenType::open;
    // One string serves every OpenType, so code that reads it has to look at openType first.
    std::string openParameter;

    // The body is instantiated only when Fields() is used, with Self standing for StageMaster
    // unless a caller names another type.
    template <class Self = StageMaster>
    static constexpr auto Fields() {
        // A new member needs an entry here to take part in JSON. Key and member pointer are paired
        // by hand, and several members share the type std::int32_t, so swapping puzzleSecond and
        // puzzleChestSecond would still compile.
        return std::tuple{Json::Field("stagemapId", &Self::stagemapId),
                          Json::Field("stageId", &Self::stageId),
                          Json::Field("stageNameMsgId", &Self::stageNameMsgId),
                          Json::Field("stageType", &Self::stageType),
                          Json::Field("orderNum", &Self::orderNum),
                          Json::Field("puzzleSecond", &Self::puzzleSecond),
                          Json::Field("puzzleFuboNum", &Self::puzzleFuboNum),
                          Json::Field("puzzleFuboLotteryId", &Self::puzzleFuboLotteryId),
                          Json::Field("puzzleChestSecond", &Self::puzzleChestSecond),
                          Json::Field("puzzleChestLotteryId", &Self::puzzleChestLotteryId),
                          Json::Field("openType", &Self::openType),
                          Json::Field("openParameter", &Self::openParameter)};
    }
};

}  // namespace Zavel::Common::Master::Data
