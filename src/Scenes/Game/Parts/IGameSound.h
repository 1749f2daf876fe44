#pragma once

#include "Scenes/Game/GameSound.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct StageData;
}

namespace Zavel::Scenes::Game {

class CharaCardBGMParam;
class GameCharaInfo;

// What the game manager asks of the play's sound board.
class IGameSound {
public:
    enum class BGM { Normal = 0, NormalSeq = 1, Fever = 2, Continue = 3 };

    virtual ~IGameSound() = default;
    // The stage is none in plays without stage info.
    virtual void Init(const Zavel::Common::Network::Http::Protocol::Data::StageData* stageData,
                      const GameCharaInfo& charaInfo, const CharaCardBGMParam* bgmParam) = 0;
    virtual void Update() = 0;
    virtual void Pause(bool pause) = 0;
    virtual void Final() = 0;

    virtual void PlayBGM(BGM id) = 0;
    virtual void StopBGM() = 0;
    virtual void PlayStartCountDown() = 0;
    virtual void PlayStart() = 0;
    virtual void PlayEnd() = 0;
    virtual void PlayEndCountDown() = 0;
    virtual void PlayChainSE(int chainNum, bool center) = 0;
    virtual void ResetChainSe() = 0;
    virtual void PlaySE(GameSound::SE se) = 0;
    // A deleted block's erase sound and a grown block's size-up sound, once a frame each.
    virtual void PlayEraseSE(bool isTap) = 0;
    virtual void PlaySizeUpSE(int sizeNum) = 0;
    virtual void PlayCharaVoice(int charaIndex, GameSound::VoiceType voiceType) = 0;
    // A skill animation's sound `no`: the character's own sheet, or the scene-card skills'.
    virtual void PlayCharaSkillSE(int /*charaIndex*/, int /*no*/) {}
    virtual void PlaySceneSkillSE(int /*no*/) {}
};

}  // namespace Zavel::Scenes::Game
