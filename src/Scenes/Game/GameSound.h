/*
 * Declares the class that decides which music, effects and voices a play uses and sends them to an
 * IGameSoundOutput. The static functions need no instance, so loading code can ask for sheet names
 * before a play exists. An instance is built on an output, prepared by Init, then driven by the
 * Play calls, with Update between frames and Final at the end.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Common/Resource/ResourceItem.h"
#include "Scenes/Game/CharaCardBGMParam.h"
#include "Scenes/Game/IGameSoundOutput.h"

namespace Zavel::Scenes::Game {

class GameCharaInfo;

// The play's sound board: the music of each phase, the play's sound effects by id, sounds that
// many blocks would trigger in one frame played once, and the characters' unlocked voices.
class GameSound {
public:
    // The values index bgmInfos, so a new entry needs a larger array and a line in Init.
    enum class BGM { Normal = 0, NormalSeq = 1, Fever = 2, Continue = 3 };
    enum class BGMSheet { Normal = 0, Fever = 1, Continue = 2 };
    enum class BGMGameMode { Normal = 0, MidBoss = 1, Boss = 2 };
    // The values index the cue table in the source file; keep both in the same order and without
    // gaps.
    enum class SE {
        PlayStartCountDown = 0,
        PlayStart = 1,
        EraseTap = 2,
        EraseChain = 3,
        PrevBurst = 4,
        Burst = 5,
        BurstFever01 = 6,
        BurstFever02 = 7,
        BurstFever03 = 8,
        BossBurst = 9,
        BossFinish = 10,
        Fever = 11,
        PlayEndCountDown = 12,
        PlayEnd = 13,
        LastBonus = 14,
        SkillMax = 15,
        SkillCutin = 16,
        SkillPointBoost = 17,
        StarGet = 18,
        ChainCenter = 19,
        Continue = 20,
        SkillCharachange = 21,
        BossSizeUp = 22,
        BossAlert = 23,
    };
    using StageData = Zavel::Common::Network::Http::Protocol::Data::StageData;
    using VoiceType = IGameSoundOutput::VoiceType;

    struct BGMInfo {
        std::string sheetName;
        std::string cueName;
    };
    struct CharaVoiceInfo {
        std::string sheetName;
        // Cues to choose from for each voice type; a list may be empty when nothing is unlocked.
        std::map<VoiceType, std::vector<std::string>> cueNameDict;
    };

    static constexpr const char* SkillSEFilePrefix = "zvl_se_skill_";
    static constexpr const char* NormalBGMSeqStartCueNameSuffix = "_seqstart";

    // The mode and the sheets below are the one decision the scene's loading and the playing
    // share: a card's own music only when it names both pieces, so what plays is what loaded.
    static BGMGameMode GetBGMGameMode(const std::optional<StageData>& stageData);
    static bool IsNormalBgm(const std::string& charaBGMFileNameNormal,
                            const std::string& charaBGMFileNameFever,
                            const std::optional<StageData>& stageData);
    static std::array<std::string, 3> GetBGMSheetNames(const std::string& charaBGMFileNameNormal,
                                                       const std::string& charaBGMFileNameFever,
                                                       const std::optional<StageData>& stageData);
    static std::vector<Zavel::Common::Resource::ResourceItem> GetNormalBGMResourceItems();
    static std::vector<Zavel::Common::Resource::ResourceItem> GetContinueResourceItems();
    static std::string GetSkillSESheetName(const std::string& charaCardId);
    static std::vector<std::string> GetSkillSESheetNames(const std::vector<std::string>& ids);

    // Keeps a reference, so the output must outlive this object.
    explicit GameSound(IGameSoundOutput& output);

    // Must run before music or voices are played: until then the music entries are blank and there
    // are no characters. Calling it again replaces both.
    void Init(const std::optional<StageData>& stageData, const GameCharaInfo& charaInfo,
              const CharaCardBGMParam& charaCardBGMParam);
    void PlayBGM(BGM bgm);
    void StopBGM() { output.StopBgm(); }
    void PlaySE(SE se);
    void StopSE() { output.StopSe(); }
    void PlayEraseSE(bool isTap);
    void PlayChainSE(int chainNum, bool center);
    // Zero is never a chain that played, since PlayChainSE turns away numbers below 1, so the next
    // chain sounds even if it starts at the same number as the last.
    void ResetChainSE() { this->chainNum = 0; }
    void PlaySizeUpSE(int sizeNum);
    void PlayCharaSkillSE(int charaIndex, int no);
    void PlaySceneSkillSE(int no);
    void PlayCharaVoice(int charaIndex, VoiceType voiceType);
    // Once every frame, after the board has run.
    void Update();
    void Pause(bool sw) { output.Pause(sw); }
    void Final();

    const BGMInfo& GetBGMInfo(BGM bgm) const { return bgmInfos[static_cast<std::size_t>(bgm)]; }

private:
    void playGameSe(std::string_view cueName);

    IGameSoundOutput& output;
    CharaCardBGMParam charaCardBGMParam;
    // Chain number of the last step sound, not capped to the table; center sounds don't change it.
    int chainNum = 0;
    // True once the erase sound has played in this frame, which blocks further ones; playSizeUpSE
    // works alike.
    bool playEraseSE = false;
    bool playSizeUpSE = false;
    // Runs in parallel with charaVoiceInfos: the same index is the same character.
    std::vector<std::string> charaCardIds;
    std::vector<CharaVoiceInfo> charaVoiceInfos;
    // One slot for each BGM value; Normal and NormalSeq hold the same sheet with different cues.
    std::array<BGMInfo, 4> bgmInfos;
};

}  // namespace Zavel::Scenes::Game
