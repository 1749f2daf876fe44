#pragma once

namespace Zavel::Scenes::Game {

// Base of records kept in an ObjectPoolVariable: in use exactly while active.
class PoolObject {
public:
    virtual ~PoolObject() = default;
    bool IsActive() const { return isActive; }
    void IsActive(bool active) { isActive = active; }

private:
    bool isActive = false;
};

}  // namespace Zavel::Scenes::Game
