/*
 * Checks which sheet and cue the play's sound board chooses for music, effects and voices. A
 * recording output takes the place of the sound managers and keeps all requests in one log, which
 * the tests compare with the expected rows. The board remembers things between calls, such as the
 * last chain length and what has already sounded in the frame, so the order of calls and the
 * position of Update matter. One test runs the same requests through the adapter used by the game
 * manager and through the board itself, and expects identical logs.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scenes/Common/Voice/GameVoiceUtility.h"
#include "Scenes/Game/GameCharaInfo.h"
#include "Scenes/Game/GameSound.h"
#include "Scenes/Game/Parts/GameSoundPart.h"
#include "engine/core/random.h"

namespace Zavel::Scenes::Game {
namespace {

using ConditionType = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;
using BGM = GameSound::BGM;
using SE = GameSound::SE;
using VoiceType = GameSound::VoiceType;

// What the play asked of the sound and voice managers, as "kind sheet/cue" rows.
class RecordingOutput : public IGameSoundOutput {
public:
    void PlayBgm(const std::string& sheet, const std::string& cue) override {
        log.push_back("bgm " + sheet + "/" + cue);
    }
    void StopBgm() override { log.push_back("stop bgm"); }
    void PlaySe(const std::string& sheet, const std::string& cue) override {
        log.push_back("se " + sheet + "/" + cue);
    }
    void StopSe() override { log.push_back("stop se"); }
    void PlayVoice(const std::string& sheet, const std::string& cue) override {
        log.push_back("voice " + sheet + "/" + cue);
    }
    void Pause(bool sw) override { log.push_back(sw ? "pause" : "resume"); }
    void UnloadAllCueSheets() override { log.push_back("unload"); }
    // A card and voice type without an entry give an empty list. The lookup itself is not logged,
    // so the log holds only what was actually requested.
    std::vector<std::string> UnlockedVoices(const std::string& charaCardId,
                                            VoiceType voiceType) override {
        const auto at = unlocked.find({charaCardId, voiceType});
        return at == unlocked.end() ? std::vector<std::string>{} : at->second;
    }

    std::map<std::pair<std::string, VoiceType>, std::vector<std::string>> unlocked;
    std::vector<std::string> log;
};

// The returned optional always holds a stage. Passing no condition gives a stage without
// challenges, which is a different case from having no stage at all.
std::optional<GameSound::StageData> Stage(std::optional<ConditionType> first) {
    GameSound::StageData stage;
    if (first) {
        GameSound::StageData::StageChallengeData challenge;
        challenge.stageChallengeMaster.emplace();
        challenge.stageChallengeMaster->conditionType = *first;
        stage.challengeList = std::vector{challenge};
    }
    return stage;
}

// A card's place in the list becomes its character index, so with {"card01", "card02"} a call for
// index 1 concerns card02.
GameCharaInfo Charas(const std::vector<std::string>& ids) {
    std::vector<GameCharaParam> params;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        GameCharaParam param;
        param.Init(0, ids[i], "", static_cast<int>(i), 0, 1, {}, {}, false, true, -1);
        params.push_back(std::move(param));
    }
    GameCharaInfo info;
    info.Init(std::move(params));
    return info;
}

CharaCardBGMParam Music(std::string normal, std::string fever) {
    CharaCardBGMParam param;
    param.Init("card01", std::move(normal), std::move(fever));
    return param;
}

// Sheet of the in-build effects with the separating slash included, so a cue name can be appended
// directly.
const std::string kSe = "InBuild/Sounds/zvl_se_game/";

// The music of each phase: the boss stages' own, a card's own only when it names both pieces
// (what loads and what plays are one decision), else the in-build pair.
TEST(GameSoundTest, MusicByStageAndCard) {
    // The entries of plays follow the order in which the loop below requests the phases. The sheet
    // checks rely on this when they take index 0 for the normal piece and index 2 for the fever
    // piece.
    struct Row {
        const char* what;
        std::optional<GameSound::StageData> stage;
        CharaCardBGMParam music;
        bool normalBgm;
        std::vector<std::string> plays;  // Normal, NormalSeq, Fever, Continue
    };
    // The continue music is the same in every row: neither a boss stage nor a card replaces it.
    const std::string cont = "bgm InBuild/Sounds/zvl_bgm_game_continue/zvl_bgm_game_continue";
    // In-build music has the "InBuild/Sounds/" prefix, and boss or card music has "Sounds/". A
    // card naming only its normal piece falls back for both pieces, so the two never come from
    // different sources. For a boss stage the card's names are ignored even when both are given.
    const std::vector<Row> rows = {
        {"no stage, no card music",
         std::nullopt,
         Music("", ""),
         true,
         {"bgm InBuild/Sounds/zvl_bgm_game_normal/zvl_bgm_game_normal",
          "bgm InBuild/Sounds/zvl_bgm_game_normal/zvl_bgm_game_normal_seqstart",
          "bgm InBuild/Sounds/zvl_bgm_game_fever/zvl_bgm_game_fever", cont}},
        {"a card naming both",
         Stage(ConditionType::score),
         Music("zvl_bgm_tellurine_n", "zvl_bgm_tellurine_f"),
         false,
         {"bgm Sounds/zvl_bgm_tellurine_n/zvl_bgm_tellurine_n",
          "bgm Sounds/zvl_bgm_tellurine_n/zvl_bgm_tellurine_n_seqstart",
          "bgm Sounds/zvl_bgm_tellurine_f/zvl_bgm_tellurine_f", cont}},
        {"a card naming one piece plays the in-build pair it loaded",
         Stage(std::nullopt),
         Music("zvl_bgm_tellurine_n", ""),
         true,
         {"bgm InBuild/Sounds/zvl_bgm_game_normal/zvl_bgm_game_normal",
          "bgm InBuild/Sounds/zvl_bgm_game_normal/zvl_bgm_game_normal_seqstart",
          "bgm InBuild/Sounds/zvl_bgm_game_fever/zvl_bgm_game_fever", cont}},
        {"a boss stage, whatever the card",
         Stage(ConditionType::boss),
         Music("zvl_bgm_tellurine_n", "zvl_bgm_tellurine_f"),
         false,
         {"bgm Sounds/zvl_bgm_game_boss_n/zvl_bgm_game_boss_n",
          "bgm Sounds/zvl_bgm_game_boss_n/zvl_bgm_game_boss_n_seqstart",
          "bgm Sounds/zvl_bgm_game_boss_f/zvl_bgm_game_boss_f", cont}},
        {"a mid-boss stage",
         Stage(ConditionType::mid_boss),
         Music("", ""),
         false,
         {"bgm Sounds/zvl_bgm_game_mid_boss_n/zvl_bgm_game_mid_boss_n",
          "bgm Sounds/zvl_bgm_game_mid_boss_n/zvl_bgm_game_mid_boss_n_seqstart",
          "bgm Sounds/zvl_bgm_game_mid_boss_f/zvl_bgm_game_mid_boss_f", cont}},
    };
    for (const Row& r : rows) {
        // A new log and board for each row, so the log holds exactly the four phases.
        RecordingOutput output;
        GameSound sound(output);
        sound.Init(r.stage, Charas({"card01"}), r.music);
        for (BGM bgm : {BGM::Normal, BGM::NormalSeq, BGM::Fever, BGM::Continue}) {
            sound.PlayBGM(bgm);
        }
        EXPECT_EQ(output.log, r.plays) << r.what;
        const auto& m = r.music;
        // The static answer must agree with what was played. It is false for the mid-boss stage
        // too, although the card there names no music, because the stage alone rules out the
        // in-build pair.
        EXPECT_EQ(
            GameSound::IsNormalBgm(m.CharaBGMFileNameNormal(), m.CharaBGMFileNameFever(), r.stage),
            r.normalBgm)
            << r.what;
        const auto sheets = GameSound::GetBGMSheetNames(m.CharaBGMFileNameNormal(),
                                                        m.CharaBGMFileNameFever(), r.stage);
        // The 5 covers "bgm " and the slash after the sheet. Including the slash compares the
        // whole sheet name, so a sheet that merely begins the same way would not match.
        EXPECT_EQ("bgm " + sheets[0] + "/", r.plays[0].substr(0, sheets[0].size() + 5)) << r.what;
        EXPECT_EQ("bgm " + sheets[1] + "/", r.plays[2].substr(0, sheets[1].size() + 5)) << r.what;
    }
}

// One board serves all the rows, so each chain row depends on those before it and the tables
// cannot be reordered freely.
TEST(GameSoundTest, ChainAndSizeUpCues) {
    RecordingOutput output;
    GameSound sound(output);
    sound.Init(std::nullopt, Charas({"card01"}), Music("", ""));
    struct ChainRow {
        int chain;
        bool center;
        const char* cue;  // none: silent
    };
    // A length equal to the stored one is silent, as is 0. The centre cue does not store its 3, so
    // the stored length is still 2 and the plain 3 after it sounds. Cue numbers stop at 10, which
    // is why 14 plays the cue of 10.
    const std::vector<ChainRow> chains = {
        {0, false, nullptr},
        {1, false, "zvl_se_game_chain_001"},
        {1, false, nullptr},  // the same length again
        {2, false, "zvl_se_game_chain_002"},
        {3, true, "zvl_se_game_chain_center"},
        {3, false, "zvl_se_game_chain_003"},  // the Center left the stored length alone
        {10, false, "zvl_se_game_chain_010"},
        {14, false, "zvl_se_game_chain_010"},
    };
    for (const ChainRow& r : chains) {
        output.log.clear();
        sound.PlayChainSE(r.chain, r.center);
        EXPECT_EQ(output.log, r.cue ? std::vector<std::string>{"se " + kSe + r.cue}
                                    : std::vector<std::string>{})
            << r.chain;
    }
    // The last stored length is 14. After the reset a new chain begins at 1 with the first cue.
    sound.ResetChainSE();
    output.log.clear();
    sound.PlayChainSE(1, false);
    EXPECT_EQ(output.log, std::vector<std::string>{"se " + kSe + "zvl_se_game_chain_001"});

    struct SizeRow {
        int size;
        const char* cue;
    };
    // From 2 to 11 the cue number is one less than the size, so 3 plays 002 and 11 plays 010.
    // After that it rises only by tens: 19 still plays 010, 20 and 25 play 011, and 30 and 40 play
    // 012.
    const std::vector<SizeRow> sizes = {
        {1, "zvl_se_game_sizeup_001"},  {2, "zvl_se_game_sizeup_001"},
        {3, "zvl_se_game_sizeup_002"},  {10, "zvl_se_game_sizeup_009"},
        {11, "zvl_se_game_sizeup_010"}, {15, "zvl_se_game_sizeup_010"},
        {19, "zvl_se_game_sizeup_010"}, {20, "zvl_se_game_sizeup_011"},
        {25, "zvl_se_game_sizeup_011"}, {30, "zvl_se_game_sizeup_012"},
        {40, "zvl_se_game_sizeup_012"},
    };
    for (const SizeRow& r : sizes) {
        output.log.clear();
        sound.PlaySizeUpSE(r.size);
        // A second size-up in the same frame is dropped even if its cue would differ: after 10
        // with cue 009, the 11 would have played 010.
        sound.PlaySizeUpSE(r.size + 1);
        // Ends the frame. The rows share one board, and each needs a new frame for its own first
        // call to count.
        sound.Update();
        EXPECT_EQ(output.log, std::vector<std::string>{"se " + kSe + r.cue})
            << r.size << ": once in a frame";
    }
}

TEST(GameSoundTest, SoundEffectTableAndOncePerFrameErase) {
    RecordingOutput output;
    GameSound sound(output);
    sound.Init(std::nullopt, Charas({"card01"}), Music("", ""));
    // Pairs each effect with its cue by name, since the two do not always match: PrevBurst plays
    // the plain charaburst cue and Burst the one numbered 01.
    const std::vector<std::pair<SE, const char*>> rows = {
        {SE::PlayStartCountDown, "zvl_se_game_playstart_countdown"},
        {SE::PrevBurst, "zvl_se_game_charaburst"},
        {SE::Burst, "zvl_se_game_charaburst_01"},
        {SE::BurstFever03, "zvl_se_game_fever_burst_03"},
        {SE::PlayEndCountDown, "zvl_se_game_playend_countdown"},
        {SE::SkillPointBoost, "zvl_se_game_skill_pointboost"},
        {SE::StarGet, "zvl_se_game_star_get"},
        {SE::BossAlert, "zvl_se_game_boss_alert"},
    };
    for (const auto& [se, cue] : rows) {
        output.log.clear();
        sound.PlaySE(se);
        EXPECT_EQ(output.log, std::vector<std::string>{"se " + kSe + cue}) << cue;
    }
    output.log.clear();
    // The calls alternate between tap and chain, and the first, i = 0, is a tap. Only its cue
    // sounds, so both kinds share one limit for the frame. After Update the chain erase is heard
    // with its own cue, 02.
    for (int i = 0; i < 50; ++i) {
        sound.PlayEraseSE(i % 2 == 0);
    }
    sound.Update();
    sound.PlayEraseSE(false);
    EXPECT_EQ(output.log, (std::vector<std::string>{"se " + kSe + "zvl_se_game_charaerase",
                                                    "se " + kSe + "zvl_se_game_charaerase_02"}))
        << "fifty erased in a frame sound once";

    output.log.clear();
    sound.PlaySceneSkillSE(2);
    // The character index selects the card's own sheet and the second number ends the cue: index 0
    // with 3 gives zvl_se_skill_card01_3.
    sound.PlayCharaSkillSE(0, 3);
    sound.Pause(true);
    // Called while paused. Final unloads the cue sheets and then lifts the pause, so the output is
    // not left paused after the play.
    sound.Final();
    EXPECT_EQ(output.log,
              (std::vector<std::string>{
                  "se " + kSe + "zvl_se_game_skill_horizon_crash",
                  "se " + GameSound::GetSkillSESheetName("card01") + "/zvl_se_skill_card01_3",
                  "pause", "unload", "resume"}));
}

// What the game manager asks of its sound board reaches the same cue as the board's own call:
// every music phase and the fixed effects the manager names.
TEST(GameSoundTest, TheManagersCallsReachTheBoardsCues) {
    using PartCall = void (*)(IGameSound&);
    using BoardCall = void (*)(GameSound&);
    struct Row {
        const char* what;
        PartCall part;
        BoardCall board;
    };
    const std::vector<Row> rows = {
        {"normal", [](IGameSound& s) { s.PlayBGM(IGameSound::BGM::Normal); },
         [](GameSound& s) { s.PlayBGM(BGM::Normal); }},
        {"normal seq", [](IGameSound& s) { s.PlayBGM(IGameSound::BGM::NormalSeq); },
         [](GameSound& s) { s.PlayBGM(BGM::NormalSeq); }},
        {"fever", [](IGameSound& s) { s.PlayBGM(IGameSound::BGM::Fever); },
         [](GameSound& s) { s.PlayBGM(BGM::Fever); }},
        {"continue", [](IGameSound& s) { s.PlayBGM(IGameSound::BGM::Continue); },
         [](GameSound& s) { s.PlayBGM(BGM::Continue); }},
        {"start count-down", [](IGameSound& s) { s.PlayStartCountDown(); },
         [](GameSound& s) { s.PlaySE(SE::PlayStartCountDown); }},
        {"start", [](IGameSound& s) { s.PlayStart(); },
         [](GameSound& s) { s.PlaySE(SE::PlayStart); }},
        {"end count-down", [](IGameSound& s) { s.PlayEndCountDown(); },
         [](GameSound& s) { s.PlaySE(SE::PlayEndCountDown); }},
        {"end", [](IGameSound& s) { s.PlayEnd(); }, [](GameSound& s) { s.PlaySE(SE::PlayEnd); }},
        {"chain over the centre",
         [](IGameSound& s) {
             // The only row with several calls. It also covers the reset, which has a slightly
             // different name on each side, and shows that the centre flag passes through.
             s.PlayChainSE(4, true);
             s.ResetChainSe();
             s.PlayChainSE(2, false);
         },
         [](GameSound& s) {
             s.PlayChainSE(4, true);
             s.ResetChainSE();
             s.PlayChainSE(2, false);
         }},
    };
    // Dereferencing is valid here because Stage always returns a filled optional. The part takes
    // the stage and the music by pointer while the board takes the objects, so both must exist as
    // variables.
    GameSound::StageData boss = *Stage(ConditionType::boss);
    const CharaCardBGMParam music = Music("", "");
    for (const Row& row : rows) {
        RecordingOutput viaPart, direct;
        GameSoundPart part;
        part.SetOutput(viaPart);
        part.Init(&boss, Charas({"card01"}), &music);
        GameSound board(direct);
        board.Init(boss, Charas({"card01"}), music);
        row.part(part);
        row.board(board);
        // Two empty logs would be equal, so the direct call must first be shown to make a sound.
        EXPECT_FALSE(direct.log.empty()) << row.what;
        EXPECT_EQ(viaPart.log, direct.log) << row.what;
    }
}

// A voice is picked from those unlocked for the character's card and the voice type. Having none,
// or no such character, means silence and not an error.
TEST(GameSoundTest, VoicesComeFromTheUnlockedOnes) {
    RecordingOutput output;
    output.unlocked[{"card01", VoiceType::game_start}] = {"start_a", "start_b"};
    output.unlocked[{"card02", VoiceType::game_burst}] = {"burst_a"};
    GameSound sound(output);
    sound.Init(std::nullopt, Charas({"card01", "card02"}), Music("", ""));
    const std::string sheet1 = Common::Voice::GameVoiceUtility::GetGameVoiceSheetName("card01");
    const std::string sheet2 = Common::Voice::GameVoiceUtility::GetGameVoiceSheetName("card02");

    // The seed is fixed, so the forty picks come out the same on every run and the check that both
    // voices occur cannot fail by chance.
    engine::Random::SeedShared(3);
    std::map<std::string, int> picks;
    for (int i = 0; i < 40; ++i) {
        output.log.clear();
        sound.PlayCharaVoice(0, VoiceType::game_start);
        // An ASSERT, because the next line reads the first entry of the log.
        ASSERT_EQ(output.log.size(), 1u);
        ++picks[output.log[0]];
    }
    EXPECT_EQ(picks.size(), 2u) << "both unlocked voices come up";
    EXPECT_TRUE(picks.contains("voice " + sheet1 + "/start_a"));

    output.log.clear();
    // Five requests that leave two rows. card01 has no burst voice, card02 has no start voice, and
    // index 5 lies beyond the two characters, so the first three are silent.
    sound.PlayCharaVoice(0, VoiceType::game_burst);  // none unlocked
    sound.PlayCharaVoice(1, VoiceType::game_start);
    sound.PlayCharaVoice(5, VoiceType::game_start);  // no such character
    sound.PlayCharaVoice(1, VoiceType::game_burst);
    // This type needs no unlocked entry: nothing is registered for it, yet it plays a fixed cue
    // built from the card's id.
    sound.PlayCharaVoice(1, VoiceType::game_skill_seq);
    EXPECT_EQ(output.log,
              (std::vector<std::string>{"voice " + sheet2 + "/burst_a",
                                        "voice " + sheet2 + "/zvl_vo_game_skill_seq_card02_01"}));
}

}  // namespace
}  // namespace Zavel::Scenes::Game
