#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"

namespace engine {

// Tweens, pauses and callbacks laid out on one timeline, with a known total length. Children
// are added before the sequence first moves; each must be a tween that has not moved yet and
// belongs to no other sequence (anything else throws std::logic_error). The sequence then
// owns their timing: they are paused and ended through it. Children starting at one time run
// in the order they were added, so the last one added wins a property they share.
class Sequence final : public Tween {
public:
    // After everything so far.
    Sequence& Append(TweenPtr tween);
    // At the start of what was appended, joined or inserted last.
    Sequence& Join(TweenPtr tween);
    // At `at` seconds from the sequence's start.
    Sequence& Insert(double at, TweenPtr tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend class Tweens;
    Sequence() = default;

    struct Item {
        double start;
        TweenPtr tween;                  // or
        std::function<void()> callback;  // at `start`
    };
    void place(double at, TweenPtr tween, std::function<void()> callback);
    void checkOpen() const;
    // Shows the items from `from` to `to` seconds into a pass (a backward one on a yoyo).
    void move(double from, double to, bool backward);
    // The first item after the sequence's start.
    std::size_t firstAfterStart() const;
    void rewindItems();

    double loopDuration() const override { return length; }
    void render(std::int64_t loop, double position) override;
    void rewind() override;

    std::vector<Item> items;  // by start time
    double length = 0;
    double joinAt = 0;
    std::int64_t shownLoop = 0;
    double shownTime = 0;
    std::size_t nextCallback = 0;  // items before it have had their callback this pass
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
