/*
 * Builds a PlayTuning from six JSON files of one folder. Load calls Read once per record, and Read
 * turns a missing, unparsable, empty or rule-breaking file into a PlayTuningError through Fail,
 * with the file's name in front.
 */
#include "Scenes/Game/PlayTuning.h"

#include <optional>
#include <string>

#include "Common/Json/JsonConverter.h"
#include "Common/Json/JsonException.h"
#include "engine/storage/files.h"

namespace Zavel::Scenes::Game {
namespace {

// Never returns, so the code after a failed test in Read can rely on text and record holding a
// value.
[[noreturn]] void Fail(std::string_view file, const std::string& what) {
    throw PlayTuningError(std::string(file) + ": " + what);
}

template <class T>
T Read(const std::filesystem::path& directory, std::string_view file) {
    const auto text = engine::ReadAllText(directory / file);
    if (!text) {
        Fail(file, "missing in " + directory.string());
    }
    std::optional<T> record;
    try {
        record = Zavel::Common::Json::JsonConverter::FromJson<T>(*text);
    } catch (const Zavel::Common::Json::JsonException& e) {
        Fail(file, std::string("unreadable: ") + e.what());
    }
    if (!record) {
        Fail(file, "empty");
    }
    // The rule check is chosen at compile time: a record type without FindTuningFault is accepted
    // as soon as it parses.
    if constexpr (requires { record->FindTuningFault(); }) {
        if (const auto fault = record->FindTuningFault()) {
            Fail(file, *fault);
        }
    }
    return std::move(*record);
}

}  // namespace

PlayTuning PlayTuning::Load(const std::filesystem::path& directory) {
    // The first bad file throws, so faults in later files go unreported and no half-filled tuning
    // gets out.
    PlayTuning tuning;
    tuning.managerParam = Read<GameManagerParam>(directory, ManagerFile);
    tuning.feverParam = Read<GameFeverParam>(directory, FeverFile);
    tuning.scoreParam = Read<GameScoreParam>(directory, ScoreFile);
    tuning.coinParam = Read<GameCoinParam>(directory, CoinFile);
    tuning.skillGaugeParam = Read<GameSkillGaugeParam>(directory, SkillGaugeFile);
    tuning.bonusPointParam = Read<GameBonusPointParam>(directory, BonusPointFile);
    return tuning;
}

}  // namespace Zavel::Scenes::Game
