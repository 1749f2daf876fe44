/*
 * Lays tweens and callbacks out by start time and plays them as one tween. Items enter through
 * place, which claims a tween for this sequence and may lengthen it. When Tween::seek calls render
 * with a loop and a position, render plays out the passes in between and hands stretches of time
 * to move, which seeks the children and runs the callbacks. shownLoop, shownTime and nextCallback
 * record how far that got, so they have to change together.
 */
#include "engine/animation/sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

Sequence& Sequence::Append(TweenPtr tween) {
    place(length, std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    place(joinAt, std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::Insert(double at, TweenPtr tween) {
    if (!std::isfinite(at) || at < 0) {
        throw std::invalid_argument("a sequence inserts at 0 or more seconds");
    }
    place(at, std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    checkOpen();
    if (!std::isfinite(seconds) || seconds < 0) {
        throw std::invalid_argument("a sequence's interval must be 0 or more seconds");
    }
    // Join after an interval starts where the interval does: with a length of 2, an interval of
    // 0.5 leaves joinAt at 2, while the next Append starts at 2.5.
    joinAt = length;
    length += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // move tells a callback from a tween by whether the function is set, so an empty one would be
    // taken for a tween.
    if (!callback) {
        throw std::invalid_argument("a sequence callback must not be empty");
    }
    place(length, nullptr, std::move(callback));
    return *this;
}

void Sequence::place(double at, TweenPtr tween, std::function<void()> callback) {
    checkOpen();
    if (tween) {
        if (tween.get() == this) {
            throw std::logic_error("a sequence cannot hold itself");
        }
        if (tween->parent) {
            throw std::logic_error("a tween belongs to one sequence only");
        }
        if (tween->started || tween->elapsed > 0 || !tween->IsActive()) {
            throw std::logic_error("only a tween that has not moved yet can join a sequence");
        }
        // Its total duration is infinite, and the sequence's length would become so too.
        if (tween->loops < 0) {
            throw std::logic_error("an endless tween cannot join a sequence");
        }
        tween->parent = this;
        length = std::max(length, at + tween->TotalDuration());
    }
    joinAt = at;
    // Goes behind items with an equal start, which keeps those in the order they were added. move
    // relies on the sorting to stop at the first item that lies ahead.
    auto after = std::upper_bound(items.begin(), items.end(), at,
                                  [](double t, const Item& item) { return t < item.start; });
    items.insert(after, {at, std::move(tween), std::move(callback)});
}

void Sequence::checkOpen() const {
    // The outer sequence read this one's total duration when it was added and would not notice a
    // new length.
    if (parent) {
        throw std::logic_error("a sequence inside another one can no longer change");
    }
    if (started || elapsed > 0) {
        throw std::logic_error("a sequence can no longer change once it has moved");
    }
}

void Sequence::render(std::int64_t loop, double position) {
    double target = contentTime(loop, position);
    if (loop < shownLoop) {
        rewind();  // a yoyo parent running back over a looping child
    }
    // A step may cross the end of a loop, so each pass left behind is played out first. With a
    // length of 1, going from 0.8 to position 0.3 of the next loop moves 0.8 to 1, rewinds, then
    // moves 0 to 0.3; on a yoyo the second move is 1 to 0.7.
    while (shownLoop < loop && !halted()) {
        bool backward = yoyo() && shownLoop % 2 == 1;
        double passEnd = backward ? 0 : length;
        move(shownTime, passEnd, backward);
        ++shownLoop;
        if (yoyo()) {
            shownTime = passEnd;
            // Coming back, the callbacks at the start have just run.
            nextCallback = backward ? firstAfterStart() : 0;
        } else {
            rewindItems();
            shownTime = 0;
            nextCallback = 0;
        }
    }
    if (!halted()) {
        move(shownTime, target, yoyo() && shownLoop % 2 == 1);
        shownTime = target;
    }
}

std::size_t Sequence::firstAfterStart() const {
    auto after = std::upper_bound(items.begin(), items.end(), kTimeSlack,
                                  [](double t, const Item& item) { return t < item.start; });
    return static_cast<std::size_t>(after - items.begin());
}

void Sequence::move(double from, double to, bool backward) {
    if (!backward) {
        // Starts at the first item whatever `from` is: completed children are skipped, and
        // nextCallback holds back callbacks that have already run.
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            if (item.start > to + kTimeSlack || halted()) {
                return;
            }
            if (item.callback) {
                // Counted before the call: a callback that completes the sequence jumps on
                // from here, and must not run itself again.
                if (i >= nextCallback) {
                    nextCallback = i + 1;
                    item.callback();
                }
                continue;
            }
            Tween& child = *item.tween;
            if (!child.completed) {
                child.seek(std::min(to - item.start, child.TotalDuration()));
            }
        }
        return;
    }
    // Backwards, on a yoyo loop: children are unwound latest first.
    for (auto it = items.rbegin(); it != items.rend() && !halted(); ++it) {
        if (it->start > from) {
            continue;
        }
        if (it->callback) {
            // `from` itself is left out, so a callback at the very end, run by the forward pass,
            // does not run again at the turn.
            if (it->start >= to && it->start < from) {
                it->callback();
            }
            continue;
        }
        Tween& child = *it->tween;
        if (it->start + child.TotalDuration() < to) {
            continue;
        }
        // A forward pass skips completed children, so the mark has to go for the next one to move
        // this child.
        child.completed = false;
        child.seek(std::max(to - it->start, 0.0));
    }
}

void Sequence::rewindItems() {
    // Latest first, so that the earliest child's start value is the one left standing.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->tween && it->tween->started) {
            it->tween->rewindToStart();
        }
    }
}

void Sequence::rewind() {
    rewindItems();
    shownLoop = 0;
    shownTime = 0;
    nextCallback = 0;
}

}  // namespace engine
