// Feeds arbitrary bytes to the skill parameter conversion: the first byte picks the select or
// action kind (values outside the kinds included), the rest is the kind's JSON text. A text may
// be refused with SkillParamException; nothing may crash, and a record that was read must
// answer the draws the skills make of it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Scenes/Game/Skill/SkillParamUtility.h"
#include "tools/fuzz/fuzz_quiet.h"

namespace {

using namespace Zavel::Scenes::Game::Skill;

constexpr int kActions[] = {0,  1,  2,  3,  4,  5,  6,    7,    8,    9,    10,   11,   12,   13,
                            14, 15, 16, 17, 18, 19, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 20};

void Draw(const SkillActionRecord& record, SkillAction kind) {
    SkillParamUtility::getAppearCharaCardIdList(kind, record);
    SkillParamUtility::getAppearBombIdList(kind, record);
    SkillParamUtility::getAppearCharaCardIdBaseScoreRate("c", kind, record);
    if (const auto* change = RecordAs<SkillActionParamChange>(record)) {
        change->GetChangeSize();
    }
    if (const auto* passive = RecordAs<SkillActionParamPassiveReplenishBonus>(record)) {
        SkillParamBase::GetNum(passive->replenishBonusSize);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietFuzzLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view json(reinterpret_cast<const char*>(data + 1), size - 1);
    const int pick = data[0] % (8 + static_cast<int>(std::size(kActions)));
    try {
        if (pick < 8) {
            const auto record =
                SkillParamUtility::convertFromSelectParam(static_cast<SkillSelect>(pick), json);
            if (const auto* random = RecordAs<SkillSelectParamBlockRandom>(record)) {
                random->GetSelectRadius();
                random->GetSelectNum();
            }
        } else {
            const auto kind = static_cast<SkillAction>(kActions[pick - 8]);
            Draw(SkillParamUtility::convertFromActionParam(kind, json), kind);
        }
    } catch (const SkillParamException&) {
    }
    return 0;
}
