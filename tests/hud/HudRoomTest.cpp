// The room play's widgets as the HUD builds them from its templates: the team panel's travelling
// big block, the burst log's queue and colours, the counters and the alert.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Game/UI/UIMultiLog.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/hud/HudFixture.h"

using namespace Zavel::TestSupport::Hud;
using Zavel::Scenes::Game::UI::MultiParam;
using Zavel::Scenes::Game::UI::UIMultiLog;

namespace {

const std::string Panel = "GameCanvas/Game/Foreground/MultiTeamPanel";
// The row of panels: BigBlockPlayer for the holder and Player1 onwards for the others. It is not
// Panel + "/BigBlock", which is the block that travels between them.
const std::string Row = Panel + "/TeamPanel/BigBlock";
const std::string Log = "GameCanvas/Game/Moving/MultiLog";
constexpr engine::Color Fade{0.5f, 0.5f, 0.5f, 1};

// Compares red, green and blue within 0.01 and leaves alpha out.
void ExpectColor(engine::Color actual, engine::Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 0.01f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.01f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.01f) << what;
}

struct HudRoomTest : HudFixture {
    // A room of `count` members numbered 11, 12, ...; `selfFirst` makes the first one 0, which
    // a play without a room connection counts as the player's own.
    Zavel::Scenes::Game::UI::UIManager& BuildRoom(int count, bool selfFirst = false) {
        std::vector<MultiParam::MultiPlayer> members;
        // Cleared so that sprites[i] belongs to member i of the room being built, also when a test
        // builds several.
        sprites.clear();
        for (int i = 0; i < count; ++i) {
            // The red part grows by 0.2 a member. The same sprite goes to the member and into
            // `sprites`, so tests can tell by comparing sprites whose picture a panel shows.
            sprites.push_back(FlatSprite({0.2f * static_cast<float>(i + 1), 0.1f, 0.3f, 1}));
            members.emplace_back(UserNo(i, selfFirst), "member" + std::to_string(i), sprites[i]);
        }
        auto ui = StandardUIParam(nullptr, {0.2f, 0.6f, 0.3f, 1}, -1, StagePauseParam(),
                                  RoomParam(std::move(members), FlatSprite({1, 0, 1, 1})));
        return Build(Mode::Multi, {}, ui);
    }
    // Position 2 gives 13. With selfFirst, position 0 gives 0 and the others keep their numbers.
    static int UserNo(int position, bool selfFirst = false) {
        return selfFirst && position == 0 ? 0 : 11 + position;
    }
    // Each round steps the HUD first and then the engine, so `count` is a number of frames for
    // both.
    void Frames(Zavel::Scenes::Game::UI::UIManager& hud, int count) {
        for (int i = 0; i < count; ++i) {
            hud.UpdateProc(1.0f / 60);
            h.StepFrames(1);
        }
    }
    // Gives null when the path has no object, or when the object has no image.
    static engine::Image* ImageAt(const std::string& path) {
        engine::SceneObject* o = Object(path);
        return o ? o->GetComponent<engine::Image>() : nullptr;
    }

    std::vector<engine::SpritePtr> sprites;
};

TEST_F(HudRoomTest, TheBigBlockTravelsForwardAPlaceAStateToItsNewHolder) {
    struct Case {
        // Both ends are positions in the room, not user numbers.
        int players, from, to;
        std::vector<std::string> states;
        std::vector<int> places;  // the holder panel's place after each step
    };
    // A state named Move2 leaves place 1, and Move4 leaves place 3 and wraps to place 0. From 1 to
    // 3 the block therefore plays Move2 and Move3, and the holder panel stands at 2 and then 3.
    const Case cases[] = {
        {4, 1, 3, {"Move2", "Move3"}, {2, 3}},
        {4, 3, 0, {"Move4"}, {0}},
        // The fourth place is empty: its step arranges nothing.
        {3, 2, 0, {"Move3", "Move4"}, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, " << c.from << " to " << c.to);
        auto& hud = BuildRoom(c.players);
        auto* animator = Object(Panel)->GetComponent<engine::Animator>();
        engine::SceneObject* holder = Object(Row + "/BigBlockPlayer");
        engine::SceneObject* travelling = Object(Panel + "/BigBlock");
        // Follows the block's place over both travels of a case; it is captured by reference and
        // starts at 0, where the block is after a build.
        int place = 0;
        const auto travel = [&](int to, std::vector<std::string>* states,
                                std::vector<int>* places) {
            // The call must switch the travelling block on at once, because the loop tests it
            // before the first frame. The limit of 300 frames lets a travel that does not end fail
            // the check below instead of hanging.
            hud.SetMultiPlayerInfo(UserNo(to), {});
            std::string current;
            for (int frame = 0; frame < 300 && travelling->ActiveSelf(); ++frame) {
                Frames(hud, 1);
                const std::string name(animator->CurrentState(0).name);
                // A new state name, or the block going out, means the previous step has just
                // finished, so its result is read now. On the first frame `current` is empty:
                // there is no finished step, and only the state's name is noted.
                if (!travelling->ActiveSelf() || name != current) {
                    if (places && !current.empty()) {
                        places->push_back(holder->SiblingIndex());
                    }
                    if (states && travelling->ActiveSelf()) {
                        states->push_back(name);
                    }
                    // Each step that arranged the row puts the new holder's block on the
                    // holder panel; a step to an empty place arranges nothing.
                    if (!current.empty()) {
                        // The row has four places even in a room of three, so from place 2 the
                        // block passes the empty place 3 before it comes to 0.
                        place = (place + 1) % 4;
                    }
                    if (states && !current.empty() && place < c.players) {
                        EXPECT_EQ(ImageAt(Row + "/BigBlockPlayer/Block/ChaBlock")->GetSprite(),
                                  sprites[to]);
                    }
                    current = name;
                }
            }
            EXPECT_FALSE(travelling->ActiveSelf()) << "the travel ended";
        };
        // Brings the block from place 0 to the case's start without recording anything.
        if (c.from != 0) {
            travel(c.from, nullptr, nullptr);
        }
        std::vector<std::string> states;
        std::vector<int> places;
        travel(c.to, &states, &places);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(places, c.places);
        // The other panels show the non-holders in room order; only the holder's name shows.
        int panel = 1;
        for (int i = 0; i < c.players; ++i) {
            const std::string n = std::to_string(i + 1);
            EXPECT_EQ(Shown(Panel + "/TeamPanel/PlayerNameTextPanel/PlayerNameText" + n),
                      i == c.to);
            if (i != c.to) {
                // `panel` moves on only for non-holders. With member 0 as holder, Player1 shows
                // member 1; with member 3 as holder, Player1 shows member 0.
                EXPECT_EQ(ImageAt(Row + "/Player" + std::to_string(panel++) + "/Block/ChaBlock")
                              ->GetSprite(),
                          sprites[i])
                    << i;
            }
        }
        Reset();
    }
}

// A member once reported gone stays greyed; the report shows at once, not only at the next
// change of holder.
TEST_F(HudRoomTest, DroppedOutMembersAreGreyedAtOnceAndStaySo) {
    auto& hud = BuildRoom(4);
    // With member 0 as holder, Player1 to Player3 show members 1 to 3, so the member reported gone
    // is on Player2.
    hud.SetMultiPlayerInfo(UserNo(0), {UserNo(2)});
    ExpectColor(ImageAt(Row + "/Player2/Block/ChaBlock")->GetColor(), Fade, "dropped out");
    ExpectColor(ImageAt(Row + "/Player1/Block/ChaBlock")->GetColor(), engine::Color::White(),
                "still in");
    // An empty list does not bring the member back.
    hud.SetMultiPlayerInfo(UserNo(0), {});
    // Ending the dimming recolours the panels, and it must return this one to grey rather than to
    // white.
    hud.SetFadeSkill(true);
    hud.SetFadeSkill(false);
    ExpectColor(ImageAt(Row + "/Player2/Block/ChaBlock")->GetColor(), Fade, "after the dimming");
    // With the holder at the last place, the second panel shows a member still in.
    hud.SetMultiPlayerInfo(UserNo(3), {});
    // Lets the block finish its travel. The panels then show members 0, 1 and 2, so the grey one
    // has moved from Player2 to Player3.
    Frames(hud, 60);
    ExpectColor(ImageAt(Row + "/Player2/Block/ChaBlock")->GetColor(), engine::Color::White(),
                "rearranged");
    ExpectColor(ImageAt(Row + "/Player3/Block/ChaBlock")->GetColor(), Fade, "moved along");
}

TEST_F(HudRoomTest, BurstLinesComeInSpacedNewestOnTopInTheirMembersColours) {
    auto& hud = BuildRoom(4, true);
    // Pairs of room position and burst size. The sizes all differ, so a line's text tells which
    // burst it came from.
    const std::pair<int, int> bursts[] = {{1, 10}, {0, 20}, {2, 30}, {3, 40}, {1, 50}};
    hud.AddMultiLog(99, 5);  // no member of the room
    for (const auto& [position, size] : bursts) {
        hud.AddMultiLog(UserNo(position, true), size);
    }
    const auto text = [](int slot, const char* part) {
        return Object(Log + "/Log" + std::to_string(slot) + "/" + part)
            ->GetComponent<engine::Text>()
            ->GetText();
    };
    std::vector<std::string> tops;
    std::vector<int> frames;
    for (int frame = 1; frame <= 240 && tops.size() < 5; ++frame) {
        Frames(hud, 1);
        // A new text in the top slot marks the entry of a line. The slot must be shown first, or
        // the text of a hidden line would count.
        if (Shown(Log + "/Log1") && (tops.empty() || text(1, "LogText") != tops.back())) {
            tops.push_back(text(1, "LogText"));
            frames.push_back(frame);
        }
    }
    // Must hold before frames.front() is read. It also shows that the burst of number 99 gave no
    // line.
    ASSERT_EQ(tops, (std::vector<std::string>{"10サイズ破裂!!", "20サイズ破裂!!", "30サイズ破裂!!",
                                              "40サイズ破裂!!", "50サイズ破裂!!"}));
    EXPECT_EQ(frames.front(), 1) << "the first line comes in at once";
    for (std::size_t i = 1; i < frames.size(); ++i) {
        // With the first line at frame 1 and 30 frames between entries, the fifth comes at frame
        // 121 at the earliest, well within the limit of 240.
        EXPECT_GE(frames[i] - frames[i - 1], 30) << "at most one new line per half second";
    }
    // Four lines, the oldest pushed out; the player's own line in its own colour.
    const char* expected[] = {"50サイズ破裂!!", "40サイズ破裂!!", "30サイズ破裂!!",
                              "20サイズ破裂!!"};
    // Slot 1 is the newest line. Of five bursts the one of size 10 has dropped out, which leaves
    // the player's own, of size 20, in slot 4.
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_TRUE(Shown(Log + "/Log" + std::to_string(slot)));
        EXPECT_EQ(text(slot, "LogText"), expected[slot - 1]);
    }
    EXPECT_EQ(text(1, "NameText"), "member1");
    const auto band = [](int slot) {
        return ImageAt(Log + "/Log" + std::to_string(slot) + "/Frame/Pan2")->GetColor();
    };
    ExpectColor(band(1), UIMultiLog::OtherColor, "another member's line");
    ExpectColor(band(4), UIMultiLog::MyColor, "the player's own line");
    // Dimming gives both lines the same grey, so each line's own colour has to be found again
    // afterwards.
    hud.SetFadeSkill(true);
    ExpectColor(band(1), Fade, "dimmed");
    ExpectColor(band(4), Fade, "dimmed");
    hud.SetFadeSkill(false);
    ExpectColor(band(1), UIMultiLog::OtherColor, "undimmed");
    ExpectColor(band(4), UIMultiLog::MyColor, "undimmed");
    // Each line lives three and a half seconds from its entry.
    Frames(hud, 4 * 60);
    // The 240 frames are four seconds, past the 3.5 seconds of even the newest line.
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_FALSE(Shown(Log + "/Log" + std::to_string(slot))) << slot;
    }
}

TEST_F(HudRoomTest, CountersFollowTheRoomAndOnlyTheSharedDigitsDim) {
    auto& hud = BuildRoom(2);
    const std::string big = "GameCanvas/Game/Foreground/MultiBigBlockPanel";
    const std::string score = "GameCanvas/Game/Foreground/MultiScore";
    hud.SetMultiExplosionCount(7);
    hud.SetMultiChestCount(3);
    hud.SetMultiBigBlockSize(120);
    hud.SetMultiScore(4500);
    hud.SetMultiUserScore(1200);
    Frames(hud, 1);
    EXPECT_EQ(Digits(big + "/OodamaCount/BurstCountText"), "7") << "without counting";
    EXPECT_EQ(Digits(big + "/ChestCount/ChestCountText"), "3");
    // Read after a single frame, while the size is still counting towards 120. The burst and chest
    // counts above must already be final.
    const std::string sizeNow = Digits(big + "/OodamaCount/SizeCountText");
    EXPECT_NE(sizeNow, "120") << "the size counts up";
    // Ten seconds, by which time all the counting numbers have arrived.
    Frames(hud, 10 * 60);
    EXPECT_EQ(Digits(big + "/OodamaCount/SizeCountText"), "120");
    EXPECT_EQ(Digits(score + "/LabelTeamScore/ScoreText"), "4500");
    EXPECT_EQ(Digits(score + "/LabelPlayerScore/ScoreText"), "1200");
    EXPECT_EQ(ImageAt(big + "/Block/BigChaBlock")->GetSprite(),
              play.GetUIParam()->MultiParam().BigBlockSprite());

    hud.SetFadeSkill(true);
    // The first digit stands for its whole row.
    const auto digitColor = [](const std::string& row) {
        return Object(row)->Child(0)->GetComponent<engine::Text>()->GetColor();
    };
    ExpectColor(digitColor(score + "/LabelTeamScore/ScoreText"), Fade, "shared score");
    ExpectColor(digitColor(score + "/LabelPlayerScore/ScoreText"), engine::Color::White(),
                "own score");
}

TEST_F(HudRoomTest, TheAlertStartsItsClipOncePerTurningOn) {
    auto& hud = BuildRoom(2);
    auto* clip = Object("BigBlockAlertCanvas/AlertScreen")->GetComponent<engine::ClipPlayer>();
    for (int frame = 0; frame < 10; ++frame) {
        hud.SetBigBlockAlertEnable(true);
        Frames(hud, 1);
    }
    // Ten frames give about 0.167 seconds, with a margin of 0.025. A clip started again by each
    // call would stand near 0.017 and fail.
    EXPECT_NEAR(clip->Time(), 10.0 / 60, 1.5 / 60) << "ten calls, one start";
    hud.SetBigBlockAlertEnable(false);
    Frames(hud, 1);
    EXPECT_FALSE(Shown("BigBlockAlertCanvas"));
    hud.SetBigBlockAlertEnable(true);
    Frames(hud, 1);
    EXPECT_TRUE(Shown("BigBlockAlertCanvas"));
    // The clip must be back near one frame; running on from before the switch-off, it would stand
    // at ten frames or more.
    EXPECT_NEAR(clip->Time(), 1.0 / 60, 1.5 / 60) << "started over";
    // Hides the alert although it was last switched on and no call has switched it off.
    hud.SetAfter(true);
    EXPECT_FALSE(Shown("BigBlockAlertCanvas")) << "the play's time is over";
}

TEST_F(HudRoomTest, TheOpeningShowsTheMembersAndGoesAtItsEnd) {
    auto& hud = BuildRoom(3);
    const std::string panel = "MultiStartCanvas/MultiStartTeamPanel";
    // There are four panels for three members, so the last one must have no sprite and a disabled
    // image.
    for (int n = 1; n <= 4; ++n) {
        auto* block = ImageAt(panel + "/Player" + std::to_string(n) + "/Block/ChaBlock");
        EXPECT_EQ(block->GetSprite(), n <= 3 ? sprites[n - 1] : nullptr) << n;
        EXPECT_EQ(block->Enabled(), n <= 3) << n;
    }
    hud.PlayMultiFirstAnime();
    Frames(hud, 60);
    EXPECT_TRUE(Shown("MultiStartCanvas"));
    // Together with the 60 frames before, this makes 185, just past three seconds.
    Frames(hud, 2 * 60 + 5);
    EXPECT_FALSE(Shown("MultiStartCanvas"));
}

}  // namespace
