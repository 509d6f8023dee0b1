/*
 * Checks three pieces. FrameSequencer picks the next frame and its interval from an animated
 * IconDocument. FramePlayer drives it from a clock and hands each drawn frame's boxes to a
 * callback. The preview boxes are what frames and stills are drawn into. Rates are in jiffies and
 * IntervalOf turns them into milliseconds; a custom sequence string overrides the list order, and
 * a rate of 0 or an empty sequence halts playback.
 */
#include "glimworth/dialogs/frame_player.h"

#include <gtest/gtest.h>

#include "glimworth/dialogs/preview_boxes.h"
#include "glimworth/services/special_colors.h"
#include "support/fake_clock.h"

namespace glimworth {
namespace {

// Frames of the given rates; frame i is filled with the colour RGB(i, 0, 0).
IconDocument Animation(std::vector<int16_t> rates, int side = 32)
{
    IconDocument document;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), 32, 0);
        document.Info(document.LastIcon).Rate = rates[i];
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y)
                document.Pixel(document.LastIcon, x, y, 0) = RGB(static_cast<int>(i), 0, 0);
    }
    return document;
}

// One entry per call to Next, in order. Frames and Intervals hold nullopt where the step gave
// none.
struct Played {
    std::vector<std::optional<int>> Frames;
    std::vector<std::optional<int>> Intervals;
    std::vector<bool> Halts;
};

Played Play(const IconDocument& document, int steps)
{
    // A fresh sequencer each time, so playback starts from its first step.
    FrameSequencer sequencer;
    Played played;
    for (int i = 0; i < steps; ++i) {
        const FrameSequencer::Step step = sequencer.Next(document);
        played.Frames.push_back(step.Frame);
        played.Intervals.push_back(step.IntervalMs);
        played.Halts.push_back(step.Halt);
    }
    return played;
}

using Frames = std::vector<std::optional<int>>;

TEST(FrameSequencer, PlaysTheListOrderEachFrameForItsRate)
{
    const Played played = Play(Animation({6, 12, 6}), 4);
    EXPECT_EQ(played.Frames, (Frames{0, 1, 2, 0}));
    // Rate r plays for r x 1000 / 60 ms, truncated, so 6 gives 100 and 12 gives 200.
    EXPECT_EQ(played.Intervals, (Frames{100, 200, 100, 100}));
    EXPECT_EQ(FrameSequencer::IntervalOf(10), 166);
    EXPECT_EQ(FrameSequencer::IntervalOf(1), 16);
    // 32767 x 1000 / 60 = 546116.7, so the largest 16-bit rate is not capped.
    EXPECT_EQ(FrameSequencer::IntervalOf(32767), 546116) << "every rate plays its own time";
}

TEST(FrameSequencer, PlaysACustomSequence)
{
    IconDocument document = Animation({6, 12, 30});
    document.HasSequence = true;
    // A comma-ended list of frame indexes, played from the start again after the last entry; rate
    // 30 gives 500 ms.
    document.DocProps.Sequence = "2,0,2,";
    Played played = Play(document, 6);
    EXPECT_EQ(played.Frames, (Frames{2, 0, 2, 2, 0, 2}));
    EXPECT_EQ(played.Intervals, (Frames{500, 100, 500, 500, 100, 500}));

    document.DocProps.Sequence = "1,";
    EXPECT_EQ(Play(document, 3).Frames, (Frames{1, 1, 1}));

    // An entry naming frame 7 of 3 draws nothing and keeps the last interval.
    document.DocProps.Sequence = "0,7,";
    played = Play(document, 3);
    EXPECT_EQ(played.Frames, (Frames{0, std::nullopt, 0}));
    EXPECT_EQ(played.Intervals, (Frames{100, std::nullopt, 100}));
    EXPECT_EQ(played.Halts, (std::vector<bool>{false, false, false}));

    // An empty custom sequence stops the player.
    document.DocProps.Sequence = "";
    EXPECT_EQ(Play(document, 1).Halts, (std::vector<bool>{true}));
}

TEST(FrameSequencer, RateZeroHaltsOnItsFrameAndANegativeRateKeepsTheInterval)
{
    // A frame of rate 0 is still shown, and then playback halts.
    Played played = Play(Animation({6, 0, 6}), 2);
    EXPECT_EQ(played.Frames, (Frames{0, 1}));
    EXPECT_EQ(played.Halts, (std::vector<bool>{false, true}));
    // A negative rate gives no interval, so the previous one stays in force without a halt.
    played = Play(Animation({6, -5}), 2);
    EXPECT_EQ(played.Intervals, (Frames{100, std::nullopt}));
    EXPECT_FALSE(played.Halts[1]);
}

TEST(FramePlayer, TicksOnItsClock)
{
    const IconDocument document = Animation({6, 12, 0});
    test::FakeClock clock;
    std::vector<QRgb> shown;
    QImage ground(32, 32, QImage::Format_RGB32);
    ground.fill(Qt::white);
    // Frame boxes are built on the given ground at point 0, 0. The callback samples pixel 5, 5 of
    // the first box, which frame i fills with RGB(i, 0, 0).
    FramePlayer player(document, {ground}, QPoint(0, 0), &clock,
                       [&](const std::vector<QImage>& boxes) { shown.push_back(boxes[0].pixel(5, 5)); });
    // Start schedules a 1 ms timer rather than drawing at once.
    player.Start();
    EXPECT_EQ(clock.Intervals, (std::vector<int>{1})) << "the first frame follows at once";
    // Of the four fires, three draw frames 0, 1 and 2. Frame 2 has rate 0 and stops the clock, so
    // the fourth fire adds nothing.
    for (int tick = 0; tick < 4; ++tick)
        clock.Fire();
    EXPECT_EQ(shown, (std::vector<QRgb>{qRgb(0, 0, 0), qRgb(1, 0, 0), qRgb(2, 0, 0)}));
    EXPECT_EQ(clock.Intervals, (std::vector<int>{1, 100, 200})) << "never a 0 ms timer";
    EXPECT_FALSE(clock.Running) << "halted on the frame of rate 0";
}

TEST(PreviewBoxes, PlacesImagesInTheMiddleOfTheBoxes)
{
    struct Case {
        int Side;
        int First, Last;
    };
    // An image starts at 32 - side / 2 in integer division, so a side of 15 starts at 25 and the
    // spare pixel goes to the left margin. A side of 64 fills the box.
    for (const Case c : {Case{32, 16, 47}, Case{16, 24, 39}, Case{48, 8, 55}, Case{64, 0, 63}, Case{15, 25, 39}}) {
        SCOPED_TRACE(c.Side);
        IconDocument document = Animation({0}, c.Side);
        const std::vector<QImage> boxes = PreviewStill(document);
        ASSERT_EQ(boxes.size(), 12u);
        // Box 3 has a white ground, so the pixels beside the image are white.
        const QImage& white = boxes[3];
        EXPECT_EQ(white.pixel(c.First, c.First), qRgb(0, 0, 0));
        EXPECT_EQ(white.pixel(c.Last, c.Last), qRgb(0, 0, 0));
        if (c.First > 0) {
            EXPECT_EQ(white.pixel(c.First - 1, c.First), qRgb(255, 255, 255));
        }
        if (c.Last < 63) {
            EXPECT_EQ(white.pixel(c.Last + 1, c.Last), qRgb(255, 255, 255));
        }
    }
    // Preview needs MaxX and MaxY both at most 63, that is, sides of at most 64.
    IconDocument large = Animation({0}, 65);
    EXPECT_FALSE(CanPreview(large));
    large.Info(0).MaxY = 63;
    EXPECT_FALSE(CanPreview(large));
    large.Info(0).MaxX = 63;
    EXPECT_TRUE(CanPreview(large));
}

TEST(PreviewBoxes, PixelRule)
{
    IconDocument document = Animation({0}, 4);
    document.Pixel(0, 0, 0, 0) = InverseColor;
    document.Pixel(0, 1, 0, 0) = RGB(10, 200, 30);
    document.Pixel(0, 1, 0, 1) = 0;
    document.Pixel(0, 2, 0, 0) = RGB(10, 200, 30);
    document.Pixel(0, 2, 0, 1) = 255;
    document.Pixel(0, 3, 0, 0) = RGB(255, 255, 255);
    document.Pixel(0, 3, 0, 1) = 128;
    document.Pixel(0, 0, 1, 0) = TransparentColor;
    const std::vector<QImage> boxes = PreviewStill(document);
    const std::vector<QImage> grounds = PreviewBoxBackgrounds();
    const int at = 30; // where a 4 x 4 image starts
    EXPECT_EQ(boxes[0].pixel(at, at), qRgb(255, 255, 255)) << "inverse over black";
    EXPECT_EQ(boxes[3].pixel(at, at), qRgb(0, 0, 0)) << "inverse over white";
    // Box 4 has a photograph as its ground, and an inverse pixel shows the inverse of that ground.
    const QRgb photo = grounds[4].pixel(at, at);
    EXPECT_EQ(boxes[4].pixel(at, at), qRgb(255 - qRed(photo), 255 - qGreen(photo), 255 - qBlue(photo)));
    // In every box, opaque pixels show their own colour, while fully transparent pixels and
    // transparent-colour pixels show the ground.
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        SCOPED_TRACE(box);
        EXPECT_EQ(boxes[box].pixel(at + 1, at), qRgb(10, 200, 30)) << "opaque";
        EXPECT_EQ(boxes[box].pixel(at + 2, at), grounds[box].pixel(at + 2, at)) << "transparency 255";
        EXPECT_EQ(boxes[box].pixel(at, at + 1), grounds[box].pixel(at, at + 1)) << "transparent colour";
    }
    // White at transparency 128 keeps 127 / 255 of 255, which gives 127.
    EXPECT_EQ(boxes[0].pixel(at + 3, at), qRgb(127, 127, 127)) << "half over black";

    // Animation frames start at (16, 16) whatever their size; larger ones are cut off.
    const IconDocument big = Animation({0}, 64);
    QImage box = PreviewBoxBackground(3);
    // AnimationOffset places any frame at 16, 16. A 64 x 64 frame runs past the box edge, so only
    // 48 x 48 of it shows.
    DrawImageIntoBox(box, big, 0, AnimationOffset);
    EXPECT_EQ(box.pixel(15, 15), qRgb(255, 255, 255));
    EXPECT_EQ(box.pixel(16, 16), qRgb(0, 0, 0));
    EXPECT_EQ(box.pixel(63, 63), qRgb(0, 0, 0));
}

TEST(PreviewBoxes, Photographs)
{
    for (int box = 4; box <= 7; ++box) {
        const QImage photo = PreviewBoxBackground(box);
        EXPECT_EQ(photo.size(), QSize(64, 64));
        EXPECT_EQ(photo, PreviewBoxBackground(box)) << "the same pixels every time";
        // Converted to 8-bit indexed, a photograph keeps more than 16 colours, where a plain fill
        // would have one.
        EXPECT_GT(photo.convertToFormat(QImage::Format_Indexed8).colorCount(), 16) << "a picture, not a plain box";
    }
    EXPECT_NE(PreviewBoxBackground(4), PreviewBoxBackground(5));
}

} // namespace
} // namespace glimworth
