/*
 * Builds the GameSound that the component plays through and adapts the game manager's calls to it
 * where the argument types differ. The constructors start on the shared GameSoundOutput, and
 * SetOutput swaps in a GameSound over another one. Init turns optional pointers into values, and
 * PlayBGM converts between two enums.
 */
#include "Scenes/Game/Parts/GameSoundPart.h"

#include "Scenes/Game/GameSoundOutput.h"

namespace Zavel::Scenes::Game {

GameSoundPart::GameSoundPart()
    : sound(std::make_unique<Game::GameSound>(GameSoundOutput::Instance())) {}

// A copy starts over on the running managers: what it plays is set up by its own Init.
GameSoundPart::GameSoundPart(const GameSoundPart& other)
    : engine::Component(other),
      sound(std::make_unique<Game::GameSound>(GameSoundOutput::Instance())) {}

GameSoundPart::~GameSoundPart() = default;

void GameSoundPart::SetOutput(IGameSoundOutput& output) {
    // The whole GameSound is replaced, so anything an earlier Init set up is lost; call this
    // before Init.
    sound = std::make_unique<Game::GameSound>(output);
}

void GameSoundPart::Init(const Zavel::Common::Network::Http::Protocol::Data::StageData* stageData,
                         const GameCharaInfo& charaInfo, const CharaCardBGMParam* bgmParam) {
    // A null stageData reaches GameSound as an empty optional, and a null bgmParam as a default
    // CharaCardBGMParam, so callers may pass null for either.
    std::optional<Game::GameSound::StageData> stage;
    if (stageData) {
        stage = *stageData;
    }
    sound->Init(stage, charaInfo, bgmParam ? *bgmParam : CharaCardBGMParam{});
}

void GameSoundPart::PlayBGM(BGM id) {
    // The cast carries over the number alone, so the interface's BGM values must stay equal to
    // GameSound's; reordering one enum would play another track with no compile error.
    sound->PlayBGM(static_cast<Game::GameSound::BGM>(id));
}

}  // namespace Zavel::Scenes::Game
