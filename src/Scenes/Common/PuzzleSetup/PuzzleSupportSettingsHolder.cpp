/*
 * Remembers one support choice in a function-local static, under three keys: puzzle type, stage
 * map and chara card. Each store replaces the whole record, and a lookup must match every key.
 */
#include "Scenes/Common/PuzzleSetup/PuzzleSupportSettingsHolder.h"

#include <utility>

namespace Zavel::Scenes::Common::PuzzleSetup {

namespace {

struct SupportSettingsMemory {
    PuzzleSupportSettingsHolder::PuzzleType puzzleType =
        PuzzleSupportSettingsHolder::PuzzleType::stagemap;
    std::optional<std::string> stagemapId;
    std::optional<std::string> charaCardId;
    std::optional<PuzzleSupportSettingsHolder::SupportData> supportData;
};

SupportSettingsMemory& storedSupportSettings() {
    static SupportSettingsMemory memory;
    return memory;
}

}  // namespace

void PuzzleSupportSettingsHolder::SetSupportData(PuzzleType puzzleType,
                                                 const std::string& stagemapId,
                                                 const std::string& charaCardId,
                                                 std::optional<SupportData> supportData) {
    // An empty supportData is stored with its keys too; the lookup then returns null, the same as
    // for a key that differs.
    storedSupportSettings() = {puzzleType, stagemapId, charaCardId, std::move(supportData)};
}

PuzzleSupportSettingsHolder::SupportData* PuzzleSupportSettingsHolder::GetSupportData(
    PuzzleType puzzleType, const std::string& stagemapId, const std::string& charaCardId) {
    SupportSettingsMemory& memory = storedSupportSettings();
    if (memory.puzzleType != puzzleType || memory.stagemapId != stagemapId ||
        memory.charaCardId != charaCardId || !memory.supportData) {
        return nullptr;
    }
    // Points into the static record, so writes through it persist. Do not keep it across
    // SetSupportData or Reset, which replace or destroy the support it points to.
    return &*memory.supportData;
}

void PuzzleSupportSettingsHolder::Reset() {
    SupportSettingsMemory& memory = storedSupportSettings();
    memory.stagemapId = std::string();
    memory.charaCardId = std::string();
    // Clearing the support is what makes later lookups return null, whatever keys they ask for.
    memory.supportData.reset();
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
