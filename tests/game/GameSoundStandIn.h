/*
 * Records the sound calls of a play as text, so a test can compare them with other events in the
 * order they happened. It writes to a trace vector that the test owns and that must outlive it,
 * each row being "sound.", the call's name and the arguments that matter. Nothing is played or
 * answered, and enum arguments appear as their numbers, so renumbering an enum changes the rows
 * that tests expect.
 */
#pragma once

#include <string>
#include <vector>

#include "Scenes/Game/Parts/IGameSound.h"

namespace Zavel::Scenes::Game {

// Stands in for the play's sound board: every call is a row of the trace.
class GameSoundStandIn : public IGameSound {
public:
    explicit GameSoundStandIn(std::vector<std::string>& trace) : trace(trace) {}

    // Only the presence of stage data is noted. The characters and the card's music leave no mark.
    void Init(const Zavel::Common::Network::Http::Protocol::Data::StageData* stageData,
              const GameCharaInfo&, const CharaCardBGMParam*) override {
        trace.push_back(stageData ? "sound.Init stage" : "sound.Init");
    }
    void Update() override { trace.push_back("sound.Update"); }
    void Pause(bool pause) override { trace.push_back(pause ? "sound.Pause" : "sound.Resume"); }
    void Final() override { trace.push_back("sound.Final"); }
    void PlayBGM(BGM id) override {
        trace.push_back("sound.PlayBGM " + std::to_string(static_cast<int>(id)));
    }
    void StopBGM() override { trace.push_back("sound.StopBGM"); }
    void PlayStartCountDown() override { trace.push_back("sound.PlayStartCountDown"); }
    void PlayStart() override { trace.push_back("sound.PlayStart"); }
    void PlayEnd() override { trace.push_back("sound.PlayEnd"); }
    void PlayEndCountDown() override { trace.push_back("sound.PlayEndCountDown"); }
    // A chain of 4 over the centre gives "sound.PlayChainSE 4 center", and any other chain ends
    // with its number.
    void PlayChainSE(int chainNum, bool center) override {
        trace.push_back("sound.PlayChainSE " + std::to_string(chainNum) +
                        (center ? " center" : ""));
    }
    // Silent, so resets do not appear between the chain rows.
    void ResetChainSe() override {}
    // Character index first, then the voice type's number, as in "sound.PlayCharaVoice 0 24".
    void PlayCharaVoice(int charaIndex, GameSound::VoiceType voiceType) override {
        trace.push_back("sound.PlayCharaVoice " + std::to_string(charaIndex) + " " +
                        std::to_string(static_cast<int>(voiceType)));
    }
    void PlayEraseSE(bool isTap) override {
        trace.push_back(isTap ? "sound.PlayEraseSE tap" : "sound.PlayEraseSE chain");
    }
    void PlaySizeUpSE(int sizeNum) override {
        trace.push_back("sound.PlaySizeUpSE " + std::to_string(sizeNum));
    }
    void PlaySE(GameSound::SE se) override {
        trace.push_back("sound.PlaySE " + std::to_string(static_cast<int>(se)));
    }

private:
    std::vector<std::string>& trace;
};

}  // namespace Zavel::Scenes::Game
