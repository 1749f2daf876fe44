#pragma once

namespace Zavel::Scenes::Game::Skill::SkillTimeAction {

// A wait counted in the play's frame time, frozen while paused; it counts only once made active.
class WaitForGameSeconds {
public:
    explicit WaitForGameSeconds(float waitSeconds = 0.0f) : waitSeconds(waitSeconds) {}

    void Reset() {
        nowSeconds = 0.0f;
        isActive = false;
    }
    void SetActive() { isActive = true; }
    void SetPause(bool pause) { isPause = pause; }
    bool CheckEnd(float dt) {
        if (isActive && !isPause) {
            nowSeconds += dt;
        }
        return CheckEnd();
    }
    bool CheckEnd() const { return nowSeconds >= waitSeconds; }

private:
    float waitSeconds;
    float nowSeconds = 0.0f;
    bool isActive = false;
    bool isPause = false;
};

}  // namespace Zavel::Scenes::Game::Skill::SkillTimeAction
