/*
 * Plays an animated cursor into a set of boxes. FrameSequencer chooses each step's frame and
 * interval from the document. FramePlayer, on every clock tick, resets its boxes from their
 * backgrounds, draws that frame with DrawImageIntoBox and hands the boxes to its show callback.
 * FrameClock hides the timer, so tests can call Tick by hand. The player sets the clock's Tick
 * when it is built and clears it when it is destroyed, so a clock supplied from outside must still
 * exist then.
 */
#include "glimworth/dialogs/frame_player.h"

#include <QTimer>

#include "glimworth/document/sequence_steps.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/colour_qrgb.h"

namespace glimworth {

namespace {

// The toolkit's timer.
class TimerClock : public FrameClock {
public:
    TimerClock()
    {
        // The check matters because FramePlayer clears Tick in its destructor, and later timeouts
        // must then do nothing.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (Tick)
                Tick();
        });
    }
    void Start(int intervalMs) override { timer_.start(intervalMs); }
    void SetInterval(int intervalMs) override { timer_.setInterval(intervalMs); }
    void Stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

} // namespace

void DrawImageIntoBox(QImage& box, const IconDocument& document, int image, QPoint offset)
{
    const IconImageInfo& info = document.Info(image);
    for (int x = 0; x <= info.MaxX; ++x) {
        const int boxX = x + offset.x();
        if (boxX < 0 || boxX >= box.width())
            continue;
        for (int y = 0; y <= info.MaxY; ++y) {
            const int boxY = y + offset.y();
            if (boxY < 0 || boxY >= box.height())
                continue;
            const int32_t color = document.Pixel(image, x, y, PixelSlab::ColourPlane);
            if (color == TransparentColor)
                continue;
            // The box's current pixel is read for both inversion and blending, so the result
            // depends on what was drawn there before.
            const int32_t under = FromQRgb(box.pixel(boxX, boxY));
            const int32_t shown = color == InverseColor
                                      ? InvertColor(under)
                                      : BlendColors(color, under, document.Pixel(image, x, y, PixelSlab::TransparencyPlane));
            box.setPixel(boxX, boxY, ToQRgb(shown));
        }
    }
}

// framePos_ starts at -1, so the first call plays step 0. With 3 steps the positions run 0, 1, 2,
// then wrap to 0.
FrameSequencer::Step FrameSequencer::Next(const IconDocument& document)
{
    Step step;
    const bool custom = document.HasSequence;
    const std::string& sequence = document.DocProps.Sequence;
    const int steps = custom ? CountSeqSteps(sequence) : document.ImageCount();
    // An empty custom sequence, or a document with no images, stops playback.
    if (steps < 1) {
        step.Halt = true;
        return step;
    }
    // The >= also resets a position left beyond the end when the sequence has shrunk.
    if (framePos_ >= steps - 1)
        framePos_ = -1;
    ++framePos_;
    const int frame = custom ? GetSeqStep(sequence, framePos_) : framePos_;
    // A step naming no image draws nothing and keeps the current interval.
    if (!document.HasImage(frame))
        return step;
    step.Frame = frame;
    const int rate = document.Info(frame).Rate;
    // Rate 0 shows this frame and then halts. A negative rate keeps the last interval.
    if (rate == 0)
        step.Halt = true;
    else if (rate > 0)
        step.IntervalMs = IntervalOf(rate);
    return step;
}

// backgrounds_ and ownClock_ are declared before boxes_ and clock_, so they are built first.
// boxes_ copies the moved-in backgrounds, and clock_ can bind to the owned timer.
FramePlayer::FramePlayer(const IconDocument& document, std::vector<QImage> backgrounds, QPoint offset,
                         FrameClock* clock, Show show)
    : document_(document), backgrounds_(std::move(backgrounds)), boxes_(backgrounds_), offset_(offset),
      ownClock_(clock ? nullptr : std::make_unique<TimerClock>()), clock_(clock ? *clock : *ownClock_),
      show_(std::move(show))
{
    clock_.Tick = [this] { Step(); };
}

// Clearing Tick keeps a clock supplied from outside from calling into a destroyed player.
FramePlayer::~FramePlayer()
{
    clock_.Stop();
    clock_.Tick = nullptr;
}

void FramePlayer::Start()
{
    // A fresh sequencer restarts from the first step.
    sequencer_ = FrameSequencer();
    clock_.Start(1);
}

void FramePlayer::Step()
{
    const FrameSequencer::Step step = sequencer_.Next(document_);
    if (step.Frame) {
        for (std::size_t box = 0; box < boxes_.size(); ++box) {
            // Resetting first is required because DrawImageIntoBox blends and inverts over what is
            // already in the box.
            boxes_[box] = backgrounds_[box];
            DrawImageIntoBox(boxes_[box], document_, *step.Frame, offset_);
        }
        if (show_)
            show_(boxes_);
    }
    // Halting comes after drawing, so a rate-0 frame stays on screen.
    if (step.Halt)
        clock_.Stop();
    else if (step.IntervalMs)
        clock_.SetInterval(*step.IntervalMs);
}

} // namespace glimworth
