/*
 * Plays finger gestures on a small board and checks which blocks the game's input hands over for
 * deletion. A test lists its acts, InputBoard turns their cells into screen points and injects
 * them as touches, and a frame is stepped after each one. In that frame InputStepper updates the
 * raw fingers and then the input state. Results are read from the board's trace, the input's state
 * or the raw input itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Game/GameInput.h"
#include "Scenes/Game/Input/InputBase.h"
#include "engine/core/input.h"
#include "engine/device/application.h"
#include "engine/render/camera.h"
#include "tests/board/BoardFixture.h"

namespace Zavel::Scenes::Game {
namespace {

using Blocks::BlockObject;
using Blocks::EBlockAnime;

// Steps the play's input as the game manager does: the raw fingers, then the input state.
class InputStepper : public engine::Component {
public:
    // Has to be set before the first frame, since OnUpdate uses it unchecked.
    GameInput* gameInput = nullptr;

protected:
    void OnUpdate() override {
        // The fingers are read first, so the state step works on this frame's touches rather than
        // on those of the frame before.
        gameInput->UpdateInput(kDt);
        gameInput->UpdateState(kDt);
    }

private:
    static constexpr float kDt = 1.0f / 60.0f;
};

// One finger's action on a lattice cell; every action is followed by one frame, a press by two:
// the wait state takes the press in its frame and the touch state looks in the next one, so a
// finger rests a frame where it landed, as a real one does.
struct Act {
    // An act is written as kind, finger, column and row; what is left out is 0. Columns and rows
    // may be fractions, as in 1.2, to land between cells.
    enum class EKind { Down, Move, Up, Wait } kind;
    int finger = 0;
    float column = 0;
    float row = 0;
};
using K = Act::EKind;

// The board of the tiny tuning under a main camera, played through injected touches at the
// screen points of its cells, with multi-touch off as every scene change leaves it.
class InputBoard : public Blocks::BoardFixture {
public:
    // Builds the camera, the input and its stepper by hand, then lays the blocks and starts the
    // board. The last step lets the new components start before a test sends its first touch.
    explicit InputBoard(const std::vector<std::string>& layout) {
        auto* cameraObject = engine::SceneObject::Create("Camera");
        // Centres the view on columns 0 to 3 and rows 0 to 3, whose middle is 1.5 across and 1.5
        // down.
        cameraObject->GetTransform().SetLocalPosition({1.5f, -1.5f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetTaggedMain(true);
        auto* play = engine::SceneObject::Create("Play");
        auto* managerObject = engine::SceneObject::Create("GameManager", play);
        gameInput = managerObject->AddComponent<GameInput>();
        gameInput->Init(*board);
        // The stepper gets its input right after it is added, before a frame can run it.
        managerObject->AddComponent<InputStepper>()->gameInput = gameInput;
        engine::Input::SetMultiTouchEnabled(false);
        Lay(layout);
        Start();
        // Components made before the first frame start in it.
        Step(1);
    }
    // The fixture is used as a plain object inside TEST bodies, so that a table can build a board
    // for each of its rows. Without this empty override the class would stay abstract and could
    // not be created.
    void TestBody() override {}
    using BoardFixture::At;
    using BoardFixture::Player;
    using BoardFixture::Step;

    engine::Vec2 Screen(float column, float row) const {
        // Rows count downwards while world y points up, so the row is negated: column 2, row 1
        // lies at (2, -1).
        const engine::Vec3 p = camera->WorldToScreenPoint({column, -row, 0});
        return {p.x, p.y};
    }

    void Play(const std::vector<Act>& acts) {
        for (const Act& act : acts) {
            Frame(act);
            if (act.kind == K::Down) {
                // Gives a press its second frame. Without it the next move would come before the
                // touch state had looked at the pressed cell.
                Step(1);
            }
        }
    }

    // One action and one frame.
    void Frame(const Act& act) {
        const engine::Vec2 at = Screen(act.column, act.row);
        switch (act.kind) {
            case K::Down:
                harness.TouchDown(act.finger, at);
                break;
            case K::Move:
                harness.TouchMove(act.finger, at);
                break;
            case K::Up:
                harness.TouchUp(act.finger, at);
                break;
            // Sends no event: a finger that is down stays where it is while the frame passes.
            case K::Wait:
                break;
        }
        Step(1);
    }

    // The sizes of the lists the board was handed for deletion, in order.
    std::vector<std::string> Lists() const {
        std::vector<std::string> lists;
        for (const std::string& row : trace) {
            // Other trace rows are skipped, so the result keeps only the deletions.
            const auto at = row.find("list n=");
            if (at != std::string::npos) {
                // The search for the closing space starts 5 characters in, past the one inside
                // "list n=", so a row with "list n=3 " yields "list n=3". If no space follows, the
                // text runs to the end of the row.
                lists.push_back(row.substr(at, row.find(' ', at + 5) - at));
            }
        }
        return lists;
    }

    engine::Camera* camera = nullptr;
    GameInput* gameInput = nullptr;
};

TEST(GameInputTest, GesturesSelectDeleteOrCancel) {
    struct Row {
        const char* what;
        std::vector<std::string> layout;
        std::vector<Act> acts;
        std::vector<std::string> lists;
    };
    // In a layout a string is a row of cells and, as the names tell, C marks a chain-only block
    // and X a refused one. Take the row with the second finger: finger 1 draws columns 0 and 1 and
    // lifts, finger 2 goes on over columns 2 and 3, and its lift deletes a single list of 4. An
    // empty list means that the gesture deleted nothing.
    const std::vector<Row> rows = {
        {"a chain of three is deleted",
         {"0000"},
         {{K::Down, 1, 0, 0}, {K::Move, 1, 1, 0}, {K::Move, 1, 2, 0}, {K::Up, 1, 2, 0}},
         {"list n=3"}},
        {"a press and lift inside the radius taps",
         {"0000"},
         {{K::Down, 1, 1, 0}, {K::Move, 1, 1.2f, 0}, {K::Up, 1, 1.2f, 0}},
         {"list n=1"}},
        {"sliding out of the radius before the lift cancels the tap",
         {"0000"},
         {{K::Down, 1, 1, 0}, {K::Move, 1, 1, 1}, {K::Up, 1, 1, 1}},
         {}},
        {"a touch begun away from the blocks selects nothing on them",
         {"0000", "...."},
         {{K::Down, 1, 0, 1},
          {K::Move, 1, 0, 0},
          {K::Move, 1, 1, 0},
          {K::Move, 1, 2, 0},
          {K::Up, 1, 2, 0}},
         {}},
        {"a touch begun on a chain-only block selects nothing",
         {"C000"},
         {{K::Down, 1, 0, 0},
          {K::Move, 1, 1, 0},
          {K::Move, 1, 2, 0},
          {K::Move, 1, 3, 0},
          {K::Up, 1, 3, 0}},
         {}},
        {"three drawn, stepped back to the first: cancelled",
         {"0000"},
         {{K::Down, 1, 0, 0},
          {K::Move, 1, 1, 0},
          {K::Move, 1, 2, 0},
          {K::Move, 1, 1, 0},
          {K::Move, 1, 0, 0},
          {K::Up, 1, 0, 0}},
         {}},
        {"four drawn, stepped back to three: the three are deleted",
         {"0000"},
         {{K::Down, 1, 0, 0},
          {K::Move, 1, 1, 0},
          {K::Move, 1, 2, 0},
          {K::Move, 1, 3, 0},
          {K::Move, 1, 2, 0},
          {K::Up, 1, 2, 0}},
         {"list n=3"}},
        {"a second finger pressed while the first draws is ignored",
         {"0000", "1111"},
         {{K::Down, 1, 0, 0},
          {K::Move, 1, 1, 0},
          {K::Down, 2, 0, 1},
          {K::Move, 2, 1, 1},
          {K::Move, 1, 2, 0},
          {K::Up, 2, 1, 1},
          {K::Up, 1, 2, 0}},
         {"list n=3"}},
        {"the first finger lifted, the play follows the second",
         {"0000", "...."},
         {{K::Down, 1, 0, 0},
          {K::Move, 1, 1, 0},
          {K::Down, 2, 3, 1},
          {K::Up, 1, 1, 0},
          {K::Wait},
          {K::Move, 2, 2, 0},
          {K::Move, 2, 3, 0},
          {K::Up, 2, 3, 0}},
         {"list n=4"}},
        {"a third finger gets no slot",
         {"0000", "...."},
         {{K::Down, 1, 0, 0},
          {K::Down, 2, 0, 1},
          {K::Down, 3, 1, 1},
          {K::Up, 1, 0, 0},
          {K::Up, 2, 0, 1},
          {K::Wait},
          {K::Move, 3, 1, 0},
          {K::Move, 3, 2, 0},
          {K::Move, 3, 3, 0},
          {K::Up, 3, 3, 0}},
         {}},
        {"a refused block selects nothing, and the touch goes on",
         {"X000"},
         {{K::Down, 1, 0, 0},
          {K::Move, 1, 1, 0},
          {K::Move, 1, 2, 0},
          {K::Move, 1, 3, 0},
          {K::Up, 1, 3, 0}},
         {"list n=3"}},
    };
    for (const Row& r : rows) {
        // A new board for each row keeps blocks, fingers and trace lines of one gesture out of the
        // next.
        InputBoard board(r.layout);
        board.Play(r.acts);
        // Three more frames pass after the last act, so what the lift sets off shows in the trace
        // before it is read.
        board.Step(3);
        EXPECT_EQ(board.Lists(), r.lists) << r.what;
        // Whether it deleted, cancelled or selected nothing, the input has to be back in its wait
        // state, ready for the next press.
        EXPECT_EQ(board.gameInput->State(), GameInput::EState::Wait) << r.what;
    }
}

TEST(GameInputTest, ARefusedBlockPlaysItsRefusal) {
    InputBoard board({"X0"});
    board.Play({{K::Down, 1, 0, 0}});
    // Play has stepped two frames for the press, so the touch state has already looked at the
    // block and refused it.
    EXPECT_TRUE(board.At(0, 0)->IsAnimeState(EBlockAnime::NoSelect));
    // The refusal does not end the touch: the finger can still slide on and start a chain
    // elsewhere.
    EXPECT_EQ(board.gameInput->State(), GameInput::EState::Touch);
    EXPECT_EQ(board.Player().Count(), 0);
}

// The followed finger's move is none in the frame of its press and of its release.
TEST(GameInputTest, PressAndReleaseFramesHaveNoMove) {
    InputBoard board({"...."});
    // Reads the raw input below the game's states, so an empty board is enough here.
    Input::InputBase& input = board.gameInput->Input();
    struct Row {
        Act act;
        bool touch;
        bool down;
        bool up;
        bool moved;
    };
    // The release is the telling row: the finger goes from column 2 to column 3 as it lifts, and
    // the move must still read as none. The wait in the middle shows that a resting finger has no
    // move either.
    const std::vector<Row> rows = {
        {{K::Down, 4, 0, 0}, true, true, false, false},
        {{K::Move, 4, 1, 0}, true, false, false, true},
        {{K::Wait}, true, false, false, false},
        {{K::Move, 4, 2, 0}, true, false, false, true},
        {{K::Up, 4, 3, 0}, true, false, true, false},
        {{K::Wait}, false, false, false, false},
    };
    int frame = 0;
    for (const Row& r : rows) {
        // Frame is used instead of Play, because Play would add a second frame after the press and
        // the down flag would be checked one frame late.
        board.Frame(r.act);
        EXPECT_EQ(input.IsTouch(), r.touch) << frame;
        EXPECT_EQ(input.IsTouchDown(0), r.down) << frame;
        EXPECT_EQ(input.IsTouchUp(), r.up) << frame;
        EXPECT_EQ(input.Move() != engine::Vec2{}, r.moved) << frame;
        ++frame;
    }
    // Slots 0 and 1 exist; asking for slot 2 has to answer false.
    EXPECT_FALSE(input.IsTouchDown(2)) << "only two slots";
}

TEST(GameInputTest, PausingWhileDrawingDeletesTheChain) {
    InputBoard board({"0000"});
    board.Play({{K::Down, 1, 0, 0}, {K::Move, 1, 1, 0}, {K::Move, 1, 2, 0}});
    engine::Application::SetPaused(true);
    // Frames go on while paused. Within these two the chain of three is deleted although the
    // finger was never lifted.
    board.Play({{K::Wait}, {K::Wait}});
    EXPECT_EQ(board.Lists(), std::vector<std::string>{"list n=3"});
    EXPECT_EQ(board.gameInput->State(), GameInput::EState::Wait);
    engine::Application::SetPaused(false);
    // The finger still counts as down after the pause, so its move and lift must not begin a new
    // chain or tap. The trace therefore keeps its single list.
    board.Play({{K::Move, 1, 3, 0}, {K::Up, 1, 3, 0}});
    board.Step(3);
    EXPECT_EQ(board.Lists(), std::vector<std::string>{"list n=3"})
        << "the finger held through the pause starts nothing";
}

TEST(GameInputTest, TheEndStateIgnoresTouchesUntilARestart) {
    InputBoard board({"0000"});
    // Ended before the first touch, so the whole gesture falls into the end state.
    board.gameInput->GameEnd();
    board.Play({{K::Down, 1, 0, 0}, {K::Move, 1, 1, 0}, {K::Move, 1, 2, 0}, {K::Up, 1, 2, 0}});
    board.Step(3);
    EXPECT_TRUE(board.gameInput->IsEnd());
    EXPECT_EQ(board.Lists(), std::vector<std::string>{});
    board.gameInput->GameRestart();
    // The same gesture as before now deletes its three blocks, which shows that the restart, not
    // the gesture, makes the difference.
    board.Play({{K::Down, 1, 0, 0}, {K::Move, 1, 1, 0}, {K::Move, 1, 2, 0}, {K::Up, 1, 2, 0}});
    board.Step(3);
    EXPECT_EQ(board.Lists(), std::vector<std::string>{"list n=3"});
}

}  // namespace
}  // namespace Zavel::Scenes::Game
