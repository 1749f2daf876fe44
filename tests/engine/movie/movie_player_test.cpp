/*
 * Steps one MoviePlayer through preparation, play, pause, stop and failure, and checks its state,
 * frame and texture after the steps. Play time moves only through Update: Start or Prepare leaves
 * Stopped, three updates finish preparation, and updates after that add their step to the play
 * time. The frame on show is told by its colour, which is compared with FrameColour of the
 * expected index. The fixture's harness collects what the player logs, so a failure can be checked
 * both in ErrorText and in the log.
 */
#include "engine/movie/movie_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/testing/harness.h"
#include "tests/support/movie_fixture.h"

using engine::MoviePlayer;
using engine::MovieState;
using namespace movie_fixture;

namespace {

class MoviePlay : public testing::Test {
protected:
    // The first pixel of the frame texture.
    Rgba Shown() const {
        // Reads the texture alone and not the player's state, so it still answers after an error;
        // the texture must exist, which preparation sees to.
        const auto& p = player.FrameTexture()->Pixels();
        return {p[0], p[1], p[2], p[3]};
    }
    void Updates(int count, double dt = 0.1) {
        for (int i = 0; i < count; ++i) {
            player.Update(dt);
        }
    }
    // Start, then the three updates of preparation.
    void StartPlaying(const Bytes& movie) {
        player.SetData(movie);
        player.Start();
        // These updates pass 0.3 s but add nothing to the play time, which starts from 0 at the
        // next update.
        Updates(3);
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // goes on.
        ASSERT_EQ(player.State(), MovieState::Playing) << player.ErrorText();
    }

    engine::testing::Harness h;  // records the warnings
    MoviePlayer player;
};

}  // namespace

TEST_F(MoviePlay, StartGoesThroughEachPreparationStateOnePerUpdate) {
    player.SetData(Movie(3));
    EXPECT_EQ(player.State(), MovieState::Stopped);
    player.Start();
    EXPECT_EQ(player.State(), MovieState::DecodingHeader) << "leaves Stopped inside Start";
    EXPECT_FALSE(player.Info());

    player.Update(0.1);
    EXPECT_EQ(player.State(), MovieState::WaitingToPrepare);
    ASSERT_TRUE(player.Info());
    EXPECT_EQ(player.Info()->width, 4);
    EXPECT_EQ(player.Info()->height, 2);
    EXPECT_EQ(player.Info()->frameCount, 3);
    // The rate is a fraction: 10000 / 1000 = 10 frames per second, so a frame lasts 0.1 s.
    EXPECT_EQ(player.Info()->frameRateNumerator, 10000u);
    EXPECT_EQ(player.Info()->frameRateDenominator, 1000u);

    player.Update(0.1);
    EXPECT_EQ(player.State(), MovieState::Preparing);
    ASSERT_TRUE(player.FrameTexture());
    EXPECT_EQ(player.FrameTexture()->Width(), 4);
    EXPECT_FALSE(player.IsFrameAvailable());

    player.Update(0.1);
    EXPECT_EQ(player.State(), MovieState::Playing);
    EXPECT_TRUE(player.IsFrameAvailable());
    EXPECT_EQ(Shown(), FrameColour(0));
}

TEST_F(MoviePlay, PlayAdvancesByFrameTimeAndEndsOnTheLastFrame) {
    StartPlaying(Movie(3));  // 10 fps: 0.3 s
    struct Step {
        double dt;
        MovieState state;
        int frame;
    };
    // The play times reached are 0.05, 0.1, 0.199, 0.2, 0.2999, 0.3 and 1.3 s. A frame starts
    // exactly on its boundary, so 0.1 s already shows frame 1, and at 0.3 s play ends while frame
    // 2 stays.
    const Step steps[] = {
        {0.05, MovieState::Playing, 0},   {0.05, MovieState::Playing, 1},
        {0.099, MovieState::Playing, 1},  {0.001, MovieState::Playing, 2},
        {0.0999, MovieState::Playing, 2}, {0.0001, MovieState::PlayEnded, 2},
        {1.0, MovieState::PlayEnded, 2},
    };
    double time = 0;
    for (const Step& s : steps) {
        player.Update(s.dt);
        time += s.dt;
        EXPECT_EQ(player.State(), s.state) << "at " << time;
        ASSERT_TRUE(player.FrameInfo());
        EXPECT_EQ(player.FrameInfo()->frameNumber, s.frame) << "at " << time;
        // The frame's time is its start and not the play time: at 0.199 s it is still 0.1.
        EXPECT_DOUBLE_EQ(player.FrameInfo()->time, s.frame * 0.1);
        EXPECT_EQ(Shown(), FrameColour(s.frame)) << "at " << time;
    }
    EXPECT_TRUE(player.IsFrameAvailable()) << "the last frame stays on show";
}

TEST_F(MoviePlay, ALongFrameStepSkipsToTheFrameOfItsTimeAndDecodesOnlyThat) {
    StartPlaying(Movie(10));
    // The version serves as a count of texture writes, so one step from frame 0 to frame 7 must
    // raise it by one only.
    const auto version = player.FrameTexture()->Version();
    player.Update(0.75);
    EXPECT_EQ(player.FrameInfo()->frameNumber, 7);
    EXPECT_EQ(Shown(), FrameColour(7));
    EXPECT_EQ(player.FrameTexture()->Version(), version + 1);
    player.Update(0.01);
    EXPECT_EQ(player.FrameTexture()->Version(), version + 1) << "same frame: no new pixels";
    player.Update(5);
    EXPECT_EQ(player.State(), MovieState::PlayEnded);
    EXPECT_EQ(Shown(), FrameColour(9));
}

TEST_F(MoviePlay, PrepareWaitsInReadyAndStartThenPlaysAtOnce) {
    player.SetData(Movie(3));
    player.Prepare();
    EXPECT_EQ(player.State(), MovieState::DecodingHeader);
    // Three updates reach Ready; the other seven show that it doesn't go on to Playing by itself.
    Updates(10);
    EXPECT_EQ(player.State(), MovieState::Ready);
    EXPECT_FALSE(player.IsFrameAvailable());
    player.Prepare();
    EXPECT_EQ(player.State(), MovieState::Ready) << "a second prepare changes nothing";
    player.Start();
    EXPECT_EQ(player.State(), MovieState::Playing);
    EXPECT_TRUE(player.IsFrameAvailable());
    EXPECT_EQ(player.FrameInfo()->frameNumber, 0);
}

TEST_F(MoviePlay, StartWhilePreparingPlaysAsSoonAsPrepared) {
    player.SetData(Movie(3));
    player.Prepare();
    player.Update(0.1);
    player.Start();
    // Start leaves the state as it is and only changes where preparation leads: to Playing instead
    // of Ready, after the two updates still due.
    EXPECT_EQ(player.State(), MovieState::WaitingToPrepare);
    Updates(2);
    EXPECT_EQ(player.State(), MovieState::Playing);
}

TEST_F(MoviePlay, WithoutAMoviePrepareDoesNothingAndStartFails) {
    player.Prepare();
    EXPECT_EQ(player.State(), MovieState::Stopped);
    player.Start();
    EXPECT_EQ(player.State(), MovieState::Error);
    EXPECT_EQ(player.ErrorText(), "no movie file or data is set");
    auto warnings = h.LogsOfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].condition, "movie data: no movie file or data is set");
}

TEST_F(MoviePlay, PauseHoldsPlayTimeAndResumeGoesOnFromThePausedFrame) {
    StartPlaying(Movie(3));
    player.Update(0.15);
    player.Pause(true);
    EXPECT_TRUE(player.IsPaused());
    // Ten seconds pass here in a 0.3 s movie. Play stands at 0.15 s, so after the resume the steps
    // reach 0.25 s, on frame 2, and then 0.3 s, the end.
    Updates(100);
    EXPECT_EQ(player.State(), MovieState::Playing);
    EXPECT_EQ(player.FrameInfo()->frameNumber, 1);
    player.Pause(false);
    player.Update(0.1);
    EXPECT_EQ(player.FrameInfo()->frameNumber, 2);
    player.Update(0.05);
    EXPECT_EQ(player.State(), MovieState::PlayEnded);
}

TEST_F(MoviePlay, APauseBeforeStartLetsPreparationRunButHoldsTheFirstFrame) {
    player.SetData(Movie(2));
    player.Pause(true);
    player.Start();
    // Three updates prepare and the other 17 pass 1.7 s, far more than the 0.2 s of the movie,
    // without moving play.
    Updates(20);
    EXPECT_EQ(player.State(), MovieState::Playing);
    EXPECT_EQ(player.FrameInfo()->frameNumber, 0);
}

TEST_F(MoviePlay, StopPassesThroughStoppingAndEndsAPause) {
    StartPlaying(Movie(3));
    player.Update(0.1);
    player.Pause(true);
    player.Stop();
    EXPECT_EQ(player.State(), MovieState::Stopping);
    EXPECT_FALSE(player.IsPaused()) << "or a wait for the end of play would never end";
    // The frame is gone as soon as Stop returns, one update before the state becomes Stopped.
    EXPECT_FALSE(player.IsFrameAvailable());
    EXPECT_FALSE(player.FrameInfo());
    player.Update(0.1);
    EXPECT_EQ(player.State(), MovieState::Stopped);
    player.Stop();
    EXPECT_EQ(player.State(), MovieState::Stopped);

    player.Start();  // the same movie again, from its first frame
    Updates(3);
    EXPECT_EQ(player.State(), MovieState::Playing);
    EXPECT_EQ(Shown(), FrameColour(0));
}

TEST_F(MoviePlay, AnEndedMovieCanBePreparedAndPlayedAgainOnTheSameTexture) {
    StartPlaying(Movie(2));
    const auto texture = player.FrameTexture();
    Updates(3);
    EXPECT_EQ(player.State(), MovieState::PlayEnded);
    player.Prepare();
    EXPECT_EQ(player.State(), MovieState::DecodingHeader);
    EXPECT_FALSE(player.IsFrameAvailable());
    Updates(3);
    EXPECT_EQ(player.State(), MovieState::Ready);
    player.Start();
    EXPECT_EQ(player.FrameTexture(), texture);
    EXPECT_EQ(Shown(), FrameColour(0));

    Layout bigger;
    bigger.width = 8;
    bigger.frames = {Png(8, 2, FrameColour(0))};
    StartPlaying(Write(bigger));
    EXPECT_NE(player.FrameTexture(), texture) << "a new size needs a new texture";
    EXPECT_EQ(player.FrameTexture()->Width(), 8);
}

TEST_F(MoviePlay, NewDataStopsThePlayAtOnce) {
    // The cue point at 250 ms lies inside the 0.3 s movie, so the second of updates below would
    // deliver it if the old play went on.
    StartPlaying(Movie(3, 10000, {{"late", 250}}));
    int delivered = 0;
    player.SetCuePointCallback([&](const engine::MovieCuePoint&) { ++delivered; });
    player.SetData(Movie(5));
    EXPECT_EQ(player.State(), MovieState::Stopped);
    EXPECT_FALSE(player.IsFrameAvailable());
    EXPECT_FALSE(player.Info());
    Updates(10);
    EXPECT_EQ(player.State(), MovieState::Stopped);
    EXPECT_EQ(delivered, 0);
}

TEST_F(MoviePlay, CuePointsArriveOnceEachInTimeOrderWithTheirFrameOnShow) {
    // The list is not in time order, and two cue points share 450 ms: those must keep their listed
    // order. The name with two zero bytes needs the explicit length 7 to keep them, and must
    // arrive as plain "shake".
    StartPlaying(
        Movie(10, 10000,
              {{"last", 1000}, {std::string("shake\0\0", 7), 450}, {"first", 0}, {"flash", 450}}));
    std::vector<std::string> journal;
    player.SetCuePointCallback([&](const engine::MovieCuePoint& cue) {
        journal.push_back(cue.name + "@" + std::to_string(player.FrameInfo()->frameNumber));
    });
    for (int update = 1; update <= 12; ++update) {
        player.Update(0.1);
        journal.push_back("update " + std::to_string(update));
    }
    // 450 ms falls between updates 4 and 5, so both cue points come in update 5 with frame 5 on
    // show. The one at 0 waits for the first update of play, and the one at 1000, the movie's very
    // end, still comes with frame 9.
    EXPECT_EQ(journal, (std::vector<std::string>{"first@1", "update 1", "update 2", "update 3",
                                                 "update 4", "shake@5", "flash@5", "update 5",
                                                 "update 6", "update 7", "update 8", "update 9",
                                                 "last@9", "update 10", "update 11", "update 12"}));

    journal.clear();
    player.Stop();
    player.Start();
    Updates(3 + 10);
    EXPECT_EQ(journal, (std::vector<std::string>{"first@1", "shake@5", "flash@5", "last@9"}))
        << "a new play delivers them again";
}

TEST_F(MoviePlay, CuePointTimesAreNotLostToRoundingOfFrameSteps) {
    StartPlaying(Movie(60, 60000, {{"half", 500}}));
    // 0 stands for not delivered yet; a delivery can't be mistaken for it, since the cue point is
    // due with frame 30.
    int deliveredAt = 0;
    player.SetCuePointCallback(
        [&](const engine::MovieCuePoint&) { deliveredAt = player.FrameInfo()->frameNumber; });
    // 29 steps reach about 0.483 s and the 30th reaches 0.5 s. Summed as doubles, the steps may
    // land a hair under 0.5, and the cue point must not slip to frame 31 for that.
    Updates(29, 1.0 / 60);
    EXPECT_EQ(deliveredAt, 0);
    Updates(1, 1.0 / 60);
    EXPECT_EQ(deliveredAt, 30);
}

TEST_F(MoviePlay, ACallbackThatStopsThePlayEndsTheDelivery) {
    // Both cue points are due in the same update, so the stop made inside the callback has to cut
    // off a delivery already under way.
    StartPlaying(Movie(3, 10000, {{"stop", 100}, {"after", 100}}));
    std::vector<std::string> names;
    player.SetCuePointCallback([&](const engine::MovieCuePoint& cue) {
        names.push_back(cue.name);
        player.Stop();
    });
    Updates(5);
    EXPECT_EQ(names, (std::vector<std::string>{"stop"}));
    EXPECT_EQ(player.State(), MovieState::Stopped);
}

TEST_F(MoviePlay, AThrowingCallbackIsReportedAndTheNextCuePointStillArrives) {
    StartPlaying(Movie(3, 10000, {{"bad", 100}, {"good", 100}}));
    std::vector<std::string> names;
    player.SetCuePointCallback([&](const engine::MovieCuePoint& cue) {
        names.push_back(cue.name);
        if (cue.name == "bad") {
            throw std::runtime_error("boom");
        }
    });
    player.Update(0.1);
    EXPECT_EQ(names, (std::vector<std::string>{"bad", "good"}));
    // The exception doesn't leave Update: it is logged, with the cue point's name in the stack
    // trace.
    auto reports = h.LogsOfType(engine::LogType::Exception);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0].stackTrace, testing::HasSubstr("movie cue point 'bad'"));
}

TEST_F(MoviePlay, BadMovieDataEndsInErrorNeverInACrash) {
    const Bytes good = Png(4, 2, FrameColour(0));
    Layout notPng;
    notPng.frames = {{'n', 'o', 't', ' ', 'p', 'n', 'g'}};
    Layout wrongSize;
    wrongSize.frames = {Png(3, 2, FrameColour(0))};
    struct Case {
        Bytes movie;
        std::string error;
    };
    const Case cases[] = {
        {{'Z', 'V'}, "truncated"},
        {Bytes(64, 0xFF), "not a movie file"},
        {Write(notPng), "frame 0: cannot decode"},
        {Write(wrongSize), "frame 0 is 3x2, not the movie's 4x2"},
    };
    for (const Case& c : cases) {
        player.SetData(c.movie);
        player.Start();
        Updates(5);
        EXPECT_EQ(player.State(), MovieState::Error);
        EXPECT_THAT(player.ErrorText(), testing::HasSubstr(c.error));
        EXPECT_FALSE(player.IsFrameAvailable());
        // The same player runs every case, so Stop has to clear the error and leave it fit for the
        // next movie.
        player.Stop();
        player.Update(0.1);
        EXPECT_EQ(player.State(), MovieState::Stopped);
        EXPECT_EQ(player.ErrorText(), "");
    }
}

TEST_F(MoviePlay, ACorruptFrameLaterInTheMovieFailsWhenItComesOnShow) {
    Layout layout;
    layout.frames = {Png(4, 2, FrameColour(0)), Png(4, 2, FrameColour(1)), {1, 2, 3}};
    StartPlaying(Write(layout));
    // Play reaches 0.15 s, on frame 1, then 0.25 s, on frame 2. The bad frame doesn't hinder the
    // start, since frames are decoded when they are due.
    player.Update(0.15);
    EXPECT_EQ(player.State(), MovieState::Playing);
    player.Update(0.1);
    EXPECT_EQ(player.State(), MovieState::Error);
    EXPECT_THAT(player.ErrorText(), testing::StartsWith("frame 2: "));
    EXPECT_EQ(Shown(), FrameColour(1)) << "the last good frame stays in the texture";
}

TEST_F(MoviePlay, EveryTruncatedMovieEndsInError) {
    const Bytes whole = Movie(2, 10000, {{"cue", 50}});
    // Sizes run from empty to one byte short. Nothing is stopped between rounds, so SetData itself
    // has to lead out of Error.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        player.SetData(std::span(whole).first(size));
        player.Start();
        Updates(4);
        EXPECT_EQ(player.State(), MovieState::Error) << size;
    }
}

TEST_F(MoviePlay, PlaysFromAFileAndReportsAMissingOne) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("zavel-movie-" + std::to_string(::getpid()) + ".movie");
    const Bytes movie = Movie(2);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the player reads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(movie.data()), static_cast<long>(movie.size()));
    player.SetFile(path);
    EXPECT_EQ(player.File(), path);
    player.Start();
    Updates(3);
    EXPECT_EQ(player.State(), MovieState::Playing);
    std::filesystem::remove(path);

    player.SetFile(path);
    player.Start();
    player.Update(0.1);
    EXPECT_EQ(player.State(), MovieState::Error);
    EXPECT_EQ(player.ErrorText(), "cannot read the file");
    EXPECT_THAT(h.LogsOfType(engine::LogType::Warning).back().condition,
                testing::StartsWith("movie " + path.string()));
}

TEST_F(MoviePlay, ACopyPlaysTheSameMovieOnItsOwn) {
    StartPlaying(Movie(3));
    player.Update(0.15);
    MoviePlayer copy(player);
    EXPECT_EQ(copy.State(), MovieState::Stopped);
    copy.Start();
    // Updates steps only the fixture's player, so the copy needs its own loop.
    for (int i = 0; i < 3; ++i) {
        copy.Update(0.1);
    }
    EXPECT_EQ(copy.State(), MovieState::Playing);
    EXPECT_EQ(copy.FrameInfo()->frameNumber, 0);
    EXPECT_NE(copy.FrameTexture(), player.FrameTexture());
    EXPECT_EQ(player.FrameInfo()->frameNumber, 1);
}
