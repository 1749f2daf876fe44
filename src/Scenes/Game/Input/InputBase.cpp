/*
 * Tracks fingers in a fixed set of slots and answers questions about the current frame from them.
 * Each UpdateInput first ends the last frame's press and release flags and frees released slots,
 * then lets the derived class report releases, presses and positions. Position and Move read the
 * slot topInfo points at, and give a default Vec2 when there is none.
 */
#include "Scenes/Game/Input/InputBase.h"

namespace Zavel::Scenes::Game::Input {

void InputBase::PosInfo::Init() {
    FingerId = invalidValue;
    State = None;
}

void InputBase::PosInfo::TouchDown(int fingerId) {
    FingerId = fingerId;
    State = Touch | Trigger;
}

bool InputBase::PosInfo::CheckNone() {
    if (State != None) {
        return false;
    }
    Init();
    return true;
}

void InputBase::PosInfo::UpdatePosition(engine::Vec2 p) {
    for (int i = PosNum - 1; i > 0; --i) {
        Pos[i] = Pos[i - 1];
    }
    Pos[0] = p;
}

engine::Vec2 InputBase::PosInfo::Move() const {
    // A press or release frame has no earlier position of the same finger to move from.
    if ((State & Trigger) != 0) {
        return {};
    }
    return Pos[0] - Pos[1];
}

void InputBase::Init() {
    for (PosInfo& slot : info) {
        slot = PosInfo{};
    }
    topInfo = nullptr;
}

void InputBase::UpdateInput(float /*dt*/) {
    for (PosInfo& slot : info) {
        if (!slot.IsEnable()) {
            continue;
        }
        // A press goes from Touch | Trigger (3) to Touch (1) and lives on; a release goes from
        // Trigger (2) to None (0), and CheckNone then frees its slot.
        slot.ResetTrigger();
        if (slot.CheckNone()) {
            updateTopInfo();
        }
    }
    touchUpCheck();
    touchDownCheck();
    // Positions come last so that a finger pressed this frame already has its slot and gets its
    // first position at once.
    touchPositionUpdate();
}

engine::Vec2 InputBase::Position() const {
    return topInfo ? topInfo->Position() : engine::Vec2{};
}

engine::Vec2 InputBase::Move() const {
    return topInfo ? topInfo->Move() : engine::Vec2{};
}

bool InputBase::IsTouchDown() const {
    for (int i = 0; i < touchMax; ++i) {
        if (IsTouchDown(i)) {
            return true;
        }
    }
    return false;
}

bool InputBase::IsTouchDown(int index) const {
    if (index < 0 || index >= touchMax) {
        return false;
    }
    const PosInfo& slot = info[static_cast<std::size_t>(index)];
    return slot.IsEnable() && slot.State == (Touch | Trigger);
}

bool InputBase::IsTouchUp() const {
    for (const PosInfo& slot : info) {
        if (slot.IsEnable() && slot.State == Trigger) {
            return true;
        }
    }
    return false;
}

// The slots are freed by the next UpdateInput; a finger still down is followed again only after a
// new press.
void InputBase::ForceTouchUp() {
    for (PosInfo& slot : info) {
        slot.TouchUp();
    }
}

void InputBase::touchDown(int fingerId) {
    // A released finger keeps its slot for the rest of the frame, so while both slots are taken a
    // new press is dropped, not queued.
    PosInfo* slot = getEmptyInfo();
    if (!slot) {
        return;
    }
    slot->TouchDown(fingerId);
    if (!topInfo) {
        topInfo = slot;
    }
}

void InputBase::touchUp(int fingerId) {
    if (PosInfo* slot = getPosInfo(fingerId)) {
        slot->TouchUp();
    }
}

InputBase::PosInfo* InputBase::getPosInfo(int fingerId) {
    for (PosInfo& slot : info) {
        if (slot.IsEnable() && slot.FingerId == fingerId) {
            return &slot;
        }
    }
    return nullptr;
}

InputBase::PosInfo* InputBase::getEmptyInfo() {
    for (PosInfo& slot : info) {
        if (!slot.IsEnable()) {
            return &slot;
        }
    }
    return nullptr;
}

void InputBase::updateTopInfo() {
    topInfo = nullptr;
    for (PosInfo& slot : info) {
        if (slot.IsEnable()) {
            topInfo = &slot;
            return;
        }
    }
}

}  // namespace Zavel::Scenes::Game::Input
