#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "Scenes/Game/Blocks/BlockGeneratorParam.h"
#include "Scenes/Game/Blocks/BlockManagerParam.h"
#include "Scenes/Game/Blocks/BlockTypeParams.h"

namespace Zavel::Scenes::Game::Blocks {

// A tuning file that is missing, unreadable or breaks a rule the board relies on; the text names
// the file and the field.
class BoardTuningError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The board's tuning, read from one folder, checked and with its running sums made.
struct BoardTuning {
    static constexpr std::string_view ManagerFile = "block_manager_param.json";
    static constexpr std::string_view TypesFile = "block_type_params.json";
    static constexpr std::string_view GeneratorFile = "block_generator_param.json";
    static constexpr std::size_t MaxColliderPoints = 8;

    BlockManagerParam managerParam;
    BlockTypeParams typeParams;
    BlockGeneratorParam generatorParam;

    // Throws BoardTuningError.
    static BoardTuning Load(const std::filesystem::path& directory);
    // From texts, as Load after reading; throws BoardTuningError.
    static BoardTuning Parse(std::string_view managerJson, std::string_view typesJson,
                             std::string_view generatorJson);
};

}  // namespace Zavel::Scenes::Game::Blocks
