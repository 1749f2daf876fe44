/*
 * Turns the play's sound events into sheet and cue names and passes them to the output. Static
 * functions choose the music sheets from the stage and the card's file names; Init repeats that
 * choice for the cues and gathers the voices of each character. The Play methods then look up
 * tables by enum value, chain length, block size or character index. Erase and size-up sounds are
 * held to one per frame by flags that Update clears, while the last chain number lasts until it is
 * reset.
 */
#include "Scenes/Game/GameSound.h"

#include <algorithm>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Sounds/CueSheetNames.h"
#include "Scenes/Common/Voice/GameVoiceUtility.h"
#include "Scenes/Game/GameCharaInfo.h"
#include "engine/core/random.h"

namespace Zavel::Scenes::Game {

namespace {

using Zavel::Common::Resource::ResourceItem;
using Zavel::Common::Sounds::CueSheetNames;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using ConditionType = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
using Cue = InBuildSoundCueName;

// Indexed by the numeric value of SE, so the order must follow that enum exactly: SE::Fever is 11
// and picks the twelfth entry, zvl_se_game_fever. An entry added or moved on one side alone shifts
// the sounds after it.
constexpr std::array<Cue, 24> kSeName = {
    Cue::zvl_se_game_playstart_countdown,
    Cue::zvl_se_game_playstart_start,
    Cue::zvl_se_game_charaerase,
    Cue::zvl_se_game_charaerase_02,
    Cue::zvl_se_game_charaburst,
    Cue::zvl_se_game_charaburst_01,
    Cue::zvl_se_game_fever_burst_01,
    Cue::zvl_se_game_fever_burst_02,
    Cue::zvl_se_game_fever_burst_03,
    Cue::zvl_se_game_boss_burst,
    Cue::zvl_se_game_boss_finish,
    Cue::zvl_se_game_fever,
    Cue::zvl_se_game_playend_countdown,
    Cue::zvl_se_game_playend_end,
    Cue::zvl_se_game_lastbonus,
    Cue::zvl_se_game_skill_max,
    Cue::zvl_se_game_skill_cutin,
    Cue::zvl_se_game_skill_pointboost,
    Cue::zvl_se_game_star_get,
    Cue::zvl_se_game_chain_center,
    Cue::zvl_se_game_continue,
    Cue::zvl_se_game_skill_charachange,
    Cue::zvl_se_game_boss_sizeup,
    Cue::zvl_se_game_boss_alert,
};
// Entry i belongs to chain number i + 1; the last one also serves longer chains.
constexpr std::array<Cue, 10> kSeChainName = {
    Cue::zvl_se_game_chain_001, Cue::zvl_se_game_chain_002, Cue::zvl_se_game_chain_003,
    Cue::zvl_se_game_chain_004, Cue::zvl_se_game_chain_005, Cue::zvl_se_game_chain_006,
    Cue::zvl_se_game_chain_007, Cue::zvl_se_game_chain_008, Cue::zvl_se_game_chain_009,
    Cue::zvl_se_game_chain_010,
};
// Entries 0 to 8 serve sizes 2 to 10 one by one; the last three serve the bands 11 to 19, 20 to
// 29, and 30 up.
constexpr std::array<Cue, 12> kSeSizeUpName = {
    Cue::zvl_se_game_sizeup_001, Cue::zvl_se_game_sizeup_002, Cue::zvl_se_game_sizeup_003,
    Cue::zvl_se_game_sizeup_004, Cue::zvl_se_game_sizeup_005, Cue::zvl_se_game_sizeup_006,
    Cue::zvl_se_game_sizeup_007, Cue::zvl_se_game_sizeup_008, Cue::zvl_se_game_sizeup_009,
    Cue::zvl_se_game_sizeup_010, Cue::zvl_se_game_sizeup_011, Cue::zvl_se_game_sizeup_012,
};
constexpr std::array<Cue, 3> kSceneSkillSeName = {
    Cue::zvl_se_game_skill_random_crash,
    Cue::zvl_se_game_skill_random_crash_range,
    Cue::zvl_se_game_skill_horizon_crash,
};
// The types Init collects for each character. A type left out of this list gets no cues, and
// PlayCharaVoice stays silent for it.
constexpr std::array<IGameSoundOutput::VoiceType, 12> kVoiceTypes = {
    IGameSoundOutput::VoiceType::game_skill_seq, IGameSoundOutput::VoiceType::game_start,
    IGameSoundOutput::VoiceType::game_burst,     IGameSoundOutput::VoiceType::game_chain,
    IGameSoundOutput::VoiceType::game_fever,     IGameSoundOutput::VoiceType::game_charge,
    IGameSoundOutput::VoiceType::game_end,       IGameSoundOutput::VoiceType::game_lastbonus,
    IGameSoundOutput::VoiceType::game_continue,  IGameSoundOutput::VoiceType::game_continue_y,
    IGameSoundOutput::VoiceType::game_coopburst, IGameSoundOutput::VoiceType::game_coopchance,
};

std::string FileSheet(const std::string& name) {
    return std::string(CueSheetNames::SoundFolderName) + name;
}

std::string DownloadSheet(SoundCueName cue) {
    return std::string(CueSheetNames::SoundFolderName) + std::string(CueSheetNames::CueName(cue));
}

std::string InBuildSheet(ResourceItem item) {
    return CueSheetNames::SheetName(item);
}

std::string CueName(Cue cue) {
    return std::string(CueSheetNames::CueName(cue));
}

// One name alone counts as no card music, so the normal and fever pieces come from the same set.
bool HasCardMusic(const std::string& normal, const std::string& fever) {
    return !normal.empty() && !fever.empty();
}

}  // namespace

GameSound::BGMGameMode GameSound::GetBGMGameMode(const std::optional<StageData>& stageData) {
    // The emptiness test must come before front(), which is undefined on an empty list. No stage,
    // no list and an empty list all mean normal music.
    if (!stageData || !stageData->challengeList || stageData->challengeList->empty()) {
        return BGMGameMode::Normal;
    }
    // The first challenge alone decides the mode; a boss condition further down the list has no
    // effect.
    const auto& master = stageData->challengeList->front().stageChallengeMaster;
    if (!master) {
        return BGMGameMode::Normal;
    }
    switch (master->conditionType) {
        case ConditionType::mid_boss:
            return BGMGameMode::MidBoss;
        case ConditionType::boss:
            return BGMGameMode::Boss;
        default:
            return BGMGameMode::Normal;
    }
}

bool GameSound::IsNormalBgm(const std::string& charaBGMFileNameNormal,
                            const std::string& charaBGMFileNameFever,
                            const std::optional<StageData>& stageData) {
    // True exactly when GetBGMSheetNames would reach its last return, the in-build normal and
    // fever pair.
    return GetBGMGameMode(stageData) == BGMGameMode::Normal &&
           !HasCardMusic(charaBGMFileNameNormal, charaBGMFileNameFever);
}

std::array<std::string, 3> GameSound::GetBGMSheetNames(const std::string& charaBGMFileNameNormal,
                                                       const std::string& charaBGMFileNameFever,
                                                       const std::optional<StageData>& stageData) {
    // Results are ordered normal, fever, continue, the order of BGMSheet, and Init reads them by
    // those positions. The continue sheet is the same in each mode.
    const std::string continueSheet = InBuildSheet(ResourceItem::Sounds__zvl_bgm_game_continue);
    // Boss and mid-boss return before the card is looked at, so their music wins over a card's
    // own.
    switch (GetBGMGameMode(stageData)) {
        case BGMGameMode::MidBoss:
            return {DownloadSheet(SoundCueName::zvl_bgm_game_mid_boss_n),
                    DownloadSheet(SoundCueName::zvl_bgm_game_mid_boss_f), continueSheet};
        case BGMGameMode::Boss:
            return {DownloadSheet(SoundCueName::zvl_bgm_game_boss_n),
                    DownloadSheet(SoundCueName::zvl_bgm_game_boss_f), continueSheet};
        case BGMGameMode::Normal:
            break;
    }
    if (HasCardMusic(charaBGMFileNameNormal, charaBGMFileNameFever)) {
        return {FileSheet(charaBGMFileNameNormal), FileSheet(charaBGMFileNameFever), continueSheet};
    }
    return {InBuildSheet(ResourceItem::Sounds__zvl_bgm_game_normal),
            InBuildSheet(ResourceItem::Sounds__zvl_bgm_game_fever), continueSheet};
}

std::vector<ResourceItem> GameSound::GetNormalBGMResourceItems() {
    return {ResourceItem::Sounds__zvl_bgm_game_normal, ResourceItem::Sounds__zvl_bgm_game_fever,
            ResourceItem::Sounds__zvl_bgm_game_continue};
}

std::vector<ResourceItem> GameSound::GetContinueResourceItems() {
    return {ResourceItem::Sounds__zvl_bgm_game_continue};
}

std::string GameSound::GetSkillSESheetName(const std::string& charaCardId) {
    return Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader::
        GetSkillSECueSheetName(charaCardId, SkillSEFilePrefix);
}

std::vector<std::string> GameSound::GetSkillSESheetNames(const std::vector<std::string>& ids) {
    std::vector<std::string> sheets;
    sheets.reserve(ids.size());
    for (const std::string& id : ids) {
        // One sheet for each id in the same order; repeated ids give repeated sheets.
        sheets.push_back(GetSkillSESheetName(id));
    }
    return sheets;
}

GameSound::GameSound(IGameSoundOutput& output) : output(output) {}

void GameSound::Init(const std::optional<StageData>& stageData, const GameCharaInfo& charaInfo,
                     const CharaCardBGMParam& charaCardBGMParam) {
    this->charaCardBGMParam = charaCardBGMParam;
    const std::string& normalName = charaCardBGMParam.CharaBGMFileNameNormal();
    const std::string& feverName = charaCardBGMParam.CharaBGMFileNameFever();
    const auto sheets = GetBGMSheetNames(normalName, feverName, stageData);
    std::string normalCue;
    std::string feverCue;
    // Follows the same mode and card test as GetBGMSheetNames. The two must change together, or a
    // cue would be asked for from a sheet that doesn't hold it.
    switch (GetBGMGameMode(stageData)) {
        case BGMGameMode::MidBoss:
            normalCue = CueSheetNames::CueName(SoundCueName::zvl_bgm_game_mid_boss_n);
            feverCue = CueSheetNames::CueName(SoundCueName::zvl_bgm_game_mid_boss_f);
            break;
        case BGMGameMode::Boss:
            normalCue = CueSheetNames::CueName(SoundCueName::zvl_bgm_game_boss_n);
            feverCue = CueSheetNames::CueName(SoundCueName::zvl_bgm_game_boss_f);
            break;
        case BGMGameMode::Normal: {
            const bool own = HasCardMusic(normalName, feverName);
            normalCue = own ? normalName : CueName(Cue::zvl_bgm_game_normal);
            feverCue = own ? feverName : CueName(Cue::zvl_bgm_game_fever);
            break;
        }
    }
    bgmInfos[static_cast<std::size_t>(BGM::Normal)] = {sheets[0], normalCue};
    // Shares the normal sheet and differs by the cue's suffix: a card piece named "abc" is started
    // here as "abc_seqstart".
    bgmInfos[static_cast<std::size_t>(BGM::NormalSeq)] = {
        sheets[0], normalCue + NormalBGMSeqStartCueNameSuffix};
    bgmInfos[static_cast<std::size_t>(BGM::Fever)] = {sheets[1], feverCue};
    bgmInfos[static_cast<std::size_t>(BGM::Continue)] = {sheets[2],
                                                         CueName(Cue::zvl_bgm_game_continue)};

    // Both lists start afresh so a second Init doesn't append to the first. They are filled in
    // step, one entry for each character, and share the character index.
    charaCardIds.clear();
    charaVoiceInfos.clear();
    for (const auto& chara : charaInfo.CharaParams()) {
        const std::string& cardId = chara.CharaId();
        charaCardIds.push_back(cardId);
        CharaVoiceInfo info;
        info.sheetName = Scenes::Common::Voice::GameVoiceUtility::GetGameVoiceSheetName(cardId);
        for (VoiceType type : kVoiceTypes) {
            auto& cues = info.cueNameDict[type];
            if (type == VoiceType::game_skill_seq) {
                // Skill sequence cues come from the card id alone and lose their index here; the
                // other types ask the output which voices are unlocked.
                for (auto& [index, cue] :
                     Scenes::Common::Voice::GameVoiceUtility::GetGameSkillSeqCueName(cardId)) {
                    cues.push_back(cue);
                }
            } else {
                cues = output.UnlockedVoices(cardId, type);
            }
        }
        charaVoiceInfos.push_back(std::move(info));
    }
}

void GameSound::PlayBGM(BGM bgm) {
    const BGMInfo& info = GetBGMInfo(bgm);
    output.PlayBgm(info.sheetName, info.cueName);
}

void GameSound::PlaySE(SE se) {
    playGameSe(CueSheetNames::CueName(kSeName[static_cast<std::size_t>(se)]));
}

void GameSound::PlayEraseSE(bool isTap) {
    // The first call in a frame decides the sound: a tap erase followed by a chain erase before
    // the next Update plays just the tap one.
    if (playEraseSE) {
        return;
    }
    playEraseSE = true;
    PlaySE(isTap ? SE::EraseTap : SE::EraseChain);
}

void GameSound::PlayChainSE(int chainNum, bool center) {
    // Asking again for the chain number last played is silent, so callers may repeat the call
    // while the chain stands still.
    if (chainNum < 1 || chainNum == this->chainNum) {
        return;
    }
    // Returns without storing the number, so a center sound doesn't keep the same chain number
    // from playing its own step afterwards.
    if (center) {
        PlaySE(SE::ChainCenter);
        return;
    }
    // Chain 1 gives index 0; chains 10 and 25 both give 9, the last entry.
    playGameSe(
        CueSheetNames::CueName(kSeChainName[static_cast<std::size_t>(std::min(chainNum - 1, 9))]));
    // Stored uncapped, so going from chain 11 to 12 still counts as a change and plays the last
    // cue again.
    this->chainNum = chainNum;
}

void GameSound::PlaySizeUpSE(int sizeNum) {
    if (playSizeUpSE) {
        return;
    }
    playSizeUpSE = true;
    // Stays at 11 for sizes of 30 and more, which none of the branches below take.
    int index = 11;
    if (sizeNum <= 10) {
        // Size 5 gives 3 and size 10 gives 8; sizes under 2 would go negative and are held at 0.
        index = std::max(sizeNum - 2, 0);
    } else if (sizeNum < 20) {
        index = 9;
    } else if (sizeNum < 30) {
        index = 10;
    }
    playGameSe(CueSheetNames::CueName(kSeSizeUpName[static_cast<std::size_t>(index)]));
}

void GameSound::PlayCharaSkillSE(int charaIndex, int no) {
    if (charaIndex < 0 || charaIndex >= static_cast<int>(charaCardIds.size())) {
        return;
    }
    const std::string& cardId = charaCardIds[static_cast<std::size_t>(charaIndex)];
    // The cue is built from the same prefix and card id as the sheet: card "12" with no 3 asks for
    // "zvl_se_skill_12_3".
    output.PlaySe(GetSkillSESheetName(cardId),
                  SkillSEFilePrefix + cardId + "_" + std::to_string(no));
}

void GameSound::PlaySceneSkillSE(int no) {
    if (no < 0 || no >= static_cast<int>(kSceneSkillSeName.size())) {
        return;
    }
    playGameSe(CueSheetNames::CueName(kSceneSkillSeName[static_cast<std::size_t>(no)]));
}

void GameSound::PlayCharaVoice(int charaIndex, VoiceType voiceType) {
    // The range test runs first and covers charaCardIds as well, since Init gives both lists the
    // same length. A slot with an empty card id has no voice.
    if (charaIndex < 0 || charaIndex >= static_cast<int>(charaVoiceInfos.size()) ||
        charaCardIds[static_cast<std::size_t>(charaIndex)].empty()) {
        return;
    }
    const CharaVoiceInfo& info = charaVoiceInfos[static_cast<std::size_t>(charaIndex)];
    const auto cues = info.cueNameDict.find(voiceType);
    if (cues == info.cueNameDict.end() || cues->second.empty()) {
        return;
    }
    // Picks at random among the unlocked cues; the empty list has already been turned away above.
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(cues->second.size()));
    output.PlayVoice(info.sheetName, cues->second[static_cast<std::size_t>(pick)]);
}

// Leaves chainNum alone, because a chain spans many frames; ResetChainSE ends it.
void GameSound::Update() {
    playEraseSE = false;
    playSizeUpSE = false;
}

void GameSound::Final() {
    output.UnloadAllCueSheets();
    // Lifts any pause so the output isn't left paused once the play is over.
    Pause(false);
}

void GameSound::playGameSe(std::string_view cueName) {
    // Cues passed here must be in the one in-build game sheet; card skill effects have sheets of
    // their own and go to the output directly.
    output.PlaySe(InBuildSheet(ResourceItem::Sounds__zvl_se_game), std::string(cueName));
}

}  // namespace Zavel::Scenes::Game
