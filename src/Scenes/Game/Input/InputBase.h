#pragma once

#include <array>

#include "engine/core/math.h"

namespace Zavel::Scenes::Game::Input {

// Up to two fingers with their recent positions and their press and release frames. The play
// follows one of them, the top touch; a press and a release are each flagged for one frame.
class InputBase {
public:
    static constexpr int touchMax = 2;
    static constexpr int invalidValue = -1;

    // Flags of a slot: a press of this frame is Touch | Trigger, a release Trigger alone.
    enum EState : int { None = 0, Touch = 1, Trigger = 2 };

    class PosInfo {
    public:
        static constexpr int PosNum = 10;

        void Init();
        bool IsEnable() const { return FingerId != invalidValue; }
        void TouchDown(int fingerId);
        void TouchUp() { State = Trigger; }
        void ResetTrigger() { State &= ~Trigger; }
        bool CheckNone();
        // Newest first: every entry moves one place back and the oldest drops out.
        void UpdatePosition(engine::Vec2 p);
        engine::Vec2 Position() const { return Pos[0]; }
        engine::Vec2 Move() const;

        int FingerId = invalidValue;
        int State = None;
        std::array<engine::Vec2, PosNum> Pos{};
    };

    virtual ~InputBase() = default;

    void Init();
    void UpdateInput(float dt);

    bool IsTouch() const { return topInfo != nullptr; }
    engine::Vec2 Position() const;
    engine::Vec2 Move() const;
    bool IsTouchDown() const;
    bool IsTouchDown(int index) const;
    bool IsTouchUp() const;
    void ForceTouchUp();

protected:
    virtual void touchUpCheck() = 0;
    virtual void touchDownCheck() = 0;
    virtual void touchPositionUpdate() = 0;

    void touchDown(int fingerId);
    void touchUp(int fingerId);
    PosInfo* getPosInfo(int fingerId);
    PosInfo* getEmptyInfo();
    void updateTopInfo();

    std::array<PosInfo, touchMax> info{};
    PosInfo* topInfo = nullptr;
};

}  // namespace Zavel::Scenes::Game::Input
