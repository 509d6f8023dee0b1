#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QPoint>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// Draws pixel (x, y) of an image into a box at (x, y) + offset: transparent
// pixels leave the box as it is, screen-inverse pixels invert what lies
// under them, the others are blended over it by their transparency. Pixels
// that fall outside the box are cut off.
void DrawImageIntoBox(QImage& box, const IconDocument& document, int image, QPoint offset);

// One step of an animated cursor's playback: which frame comes next and how
// long it stays. Plays the document's custom sequence when it has one, else
// the images in list order, and starts again after the last.
class FrameSequencer {
public:
    struct Step {
        std::optional<int> Frame;           // the image to draw; none when the step names no image
        std::optional<int> IntervalMs;      // the next interval; none keeps the last one
        bool Halt = false;                  // stop the ticks: rate 0, or an empty custom sequence
    };

    [[nodiscard]] Step Next(const IconDocument& document);
    int FramePos() const { return framePos_; }

    // A frame's display time: Rate jiffies (1/60 s) in whole milliseconds,
    // rounded down.
    static int IntervalOf(int rate) { return rate * 1000 / 60; }

private:
    int framePos_ = -1;
};

// The timer that drives a player; tests step it by hand.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual void Start(int intervalMs) = 0; // (re)starts with this interval
    virtual void SetInterval(int intervalMs) = 0;
    virtual void Stop() = 0;
    std::function<void()> Tick;
};

// Plays an animated cursor into a set of boxes (each a picture of its own
// background) at one offset. Each tick clears every box to its background,
// draws the next frame into them and hands them to show. The clock stops
// when the player goes.
class FramePlayer {
public:
    using Show = std::function<void(const std::vector<QImage>& boxes)>;
    // clock: the player's timer; a toolkit timer of its own when null.
    FramePlayer(const IconDocument& document, std::vector<QImage> backgrounds, QPoint offset, FrameClock* clock,
                Show show);
    ~FramePlayer();

    // The first step follows after 1 ms, as soon as the window's events run.
    void Start();
    void Stop() { clock_.Stop(); }
    void Step();
    const std::vector<QImage>& Boxes() const { return boxes_; }

private:
    const IconDocument& document_;
    std::vector<QImage> backgrounds_;
    std::vector<QImage> boxes_;
    QPoint offset_;
    std::unique_ptr<FrameClock> ownClock_;
    FrameClock& clock_;
    Show show_;
    FrameSequencer sequencer_;
};

} // namespace glimworth
