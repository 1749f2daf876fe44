/*
 * Turns the effect tuning, from JSON or from plain lists, into a checked BlockEffectParam and
 * looks up variant indices and the chain digit scale in it. Parse and Make both end in check(), so
 * the lookups index the lists without testing them again. A broken rule surfaces as a
 * BoardTuningError that starts with the JSON file's name, even when the lists came through Make.
 */
#include "Scenes/Game/Blocks/BlockEffectParam.h"

#include <algorithm>
#include <string>

#include "Common/Json/JsonConverter.h"
#include "Common/Json/JsonException.h"
#include "Scenes/Game/Blocks/BoardTuning.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw BoardTuningError(std::string(BlockEffectParam::File) + ": " + what);
}

// More thresholds would pick the next effect kinds; thresholds out of order would skip one.
void CheckThresholds(const char* field, const std::vector<int>& thresholds) {
    if (thresholds.size() > BlockEffectParam::MaxThresholds) {
        Fail(std::string(field) + " has more than 3 thresholds");
    }
    // Equal neighbours pass: with 10, 10, 20 the value 10 goes straight to index 1.
    if (!std::is_sorted(thresholds.begin(), thresholds.end())) {
        Fail(std::string(field) + " is not ascending");
    }
}

}  // namespace

BlockEffectParam BlockEffectParam::Parse(std::string_view json) {
    std::optional<BlockEffectParam> param;
    try {
        param = Zavel::Common::Json::JsonConverter::FromJson<BlockEffectParam>(json);
    } catch (const Zavel::Common::Json::JsonException& e) {
        Fail(std::string("unreadable: ") + e.what());
    }
    // A result without a value has to be refused before check() reads through it.
    if (!param) {
        Fail("empty");
    }
    param->check();
    return std::move(*param);
}

BlockEffectParam BlockEffectParam::Make(std::vector<int> crash, std::vector<int> getSize,
                                        std::vector<int> addSize, std::vector<float> chainScale) {
    BlockEffectParam param;
    param.crashEffectSize = std::move(crash);
    param.getSizeEffectSize = std::move(getSize);
    param.addSizeEffectSize = std::move(addSize);
    param.dispChainEffectScale = std::move(chainScale);
    param.check();
    return param;
}

void BlockEffectParam::check() const {
    CheckThresholds("crashEffectSize", crashEffectSize);
    CheckThresholds("getSizeEffectSize", getSizeEffectSize);
    CheckThresholds("addSizeEffectSize", addSizeEffectSize);
    // The scale is read at every index the size thresholds give, and at 0 without any.
    if (dispChainEffectScale.size() < std::max<std::size_t>(getSizeEffectSize.size(), 1)) {
        Fail("dispChainEffectScale is shorter than getSizeEffectSize");
    }
}

// Stops at the first threshold above the value, which is why the lists must be sorted. With 10,
// 20, 30 the value 25 gives 1 and 30 or more gives 2; 5 and 10 both give 0, as does an empty list.
int BlockEffectParam::ThresholdIndex(const std::vector<int>& thresholds, int value) {
    int index = 0;
    for (std::size_t i = 0; i < thresholds.size() && value >= thresholds[i]; ++i) {
        index = static_cast<int>(i);
    }
    return index;
}

// The chain number goes through the size thresholds, so counter and size effects change step at
// the same values.
float BlockEffectParam::CalcDispChainScale(int chainNum) const {
    return dispChainEffectScale[static_cast<std::size_t>(CalcGetSizeEffectIndex(chainNum))];
}

}  // namespace Zavel::Scenes::Game::Blocks
