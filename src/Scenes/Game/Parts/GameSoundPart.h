/*
 * Declares the component that gives the game manager the IGameSound interface on top of a
 * GameSound it owns. Most calls pass straight to that object, while the start and end cues pick a
 * fixed sound effect. The GameSound exists from construction on, but Init is what hands it the
 * stage and character data.
 */
#pragma once

#include <memory>

#include "Scenes/Game/GameSound.h"
#include "Scenes/Game/Parts/IGameSound.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Game {

// The play's sound board as the game manager reaches it, over the running sound managers
// unless the template gives another output.
class GameSoundPart : public engine::Component, public IGameSound {
public:
    GameSoundPart();
    // Written out because the unique_ptr member rules out a default copy; each part owns its own
    // GameSound.
    GameSoundPart(const GameSoundPart& other);
    ~GameSoundPart() override;

    void SetOutput(IGameSoundOutput& output);
    // The reference is good only until the next SetOutput, which destroys the GameSound it refers
    // to, so fetch it again afterwards.
    Game::GameSound& Sound() { return *sound; }

    void Init(const Zavel::Common::Network::Http::Protocol::Data::StageData* stageData,
              const GameCharaInfo& charaInfo, const CharaCardBGMParam* bgmParam) override;
    void Update() override { sound->Update(); }
    void Pause(bool pause) override { sound->Pause(pause); }
    void Final() override { sound->Final(); }
    void PlayBGM(BGM id) override;
    void StopBGM() override { sound->StopBGM(); }
    // The four cue methods fix the effect here, so the game manager needs no SE value for them.
    void PlayStartCountDown() override { sound->PlaySE(Game::GameSound::SE::PlayStartCountDown); }
    void PlayStart() override { sound->PlaySE(Game::GameSound::SE::PlayStart); }
    void PlayEnd() override { sound->PlaySE(Game::GameSound::SE::PlayEnd); }
    void PlayEndCountDown() override { sound->PlaySE(Game::GameSound::SE::PlayEndCountDown); }
    void PlayChainSE(int chainNum, bool center) override { sound->PlayChainSE(chainNum, center); }
    void ResetChainSe() override { sound->ResetChainSE(); }
    void PlaySE(Game::GameSound::SE se) override { sound->PlaySE(se); }
    void PlayEraseSE(bool isTap) override { sound->PlayEraseSE(isTap); }
    void PlaySizeUpSE(int sizeNum) override { sound->PlaySizeUpSE(sizeNum); }
    void PlayCharaVoice(int charaIndex, Game::GameSound::VoiceType voiceType) override {
        sound->PlayCharaVoice(charaIndex, voiceType);
    }
    void PlayCharaSkillSE(int charaIndex, int no) override {
        sound->PlayCharaSkillSE(charaIndex, no);
    }
    void PlaySceneSkillSE(int no) override { sound->PlaySceneSkillSE(no); }

private:
    // Set by both constructors and replaced only by SetOutput with another new object, so the
    // forwarding methods use it without a null check.
    std::unique_ptr<Game::GameSound> sound;
};

}  // namespace Zavel::Scenes::Game
