#pragma once
#include <cmath>
#include <functional>
#include <string>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "support/ui/pointer_input.h"

namespace glimworth::test {

// The middle of a part of a scroll bar (an arrow, the slider), as its style draws it.
inline QPoint ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
}

inline QPoint ArrowTowardMaximum(const QScrollBar& bar) { return ScrollBarPart(bar, QStyle::SC_ScrollBarAddLine); }

// Drags a bar's slider by some pixels toward its maximum with the left button.
inline void DragSlider(QScrollBar* bar, int pixels)
{
    const QPoint from = ScrollBarPart(*bar, QStyle::SC_ScrollBarSlider);
    const QPoint to = from + (bar->orientation() == Qt::Vertical ? QPoint(0, pixels) : QPoint(pixels, 0));
    const auto send = [bar](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, bar->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Counts the wheel turns that reach a window, that is, that no list took.
struct WheelsReaching : QObject {
    explicit WheelsReaching(QWidget* window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        Count += event->type() == QEvent::Wheel;
        return false;
    }
    int Count = 0;
};

// A list drawn by hand as the wheel moves it, in pixels along its bar.
struct ScrolledList {
    QScrollBar* Bar;
    int Step;                            // pixels per step of the bar
    std::function<int()> Offset;         // how far the list is scrolled
    std::function<int(int)> EntryStart;  // where entry n starts on the list
};

// Turns the wheel at a point of a window over a hand-drawn list and checks:
// each notch leaves the list exactly at the start of the entry as many
// entries on as the desktop's setting says (three, then one), and back, with
// the bar at the nearest step; eight turns of a fine wheel add up to one
// notch; at the bar's end the turn goes on to the window; a click on the
// bar's arrow and a drag of its slider still put the list at the bar's
// steps. The list must be long enough for three notches of three entries.
inline void ExpectWheelMovesWholeEntries(QWidget* window, QPoint at, const ScrolledList& list)
{
    QScrollBar* bar = list.Bar;
    const std::string name = bar->objectName().toStdString();
    const auto expectAt = [&](int offset, const std::string& what) {
        EXPECT_EQ(list.Offset(), offset) << name << ", " << what;
        EXPECT_EQ(bar->value(), std::lround(static_cast<double>(offset) / list.Step)) << name << ", " << what;
    };
    const int savedLines = QApplication::wheelScrollLines();
    for (const int lines : {3, 1}) {
        QApplication::setWheelScrollLines(lines);
        const std::string setting = std::to_string(lines) + " a notch";
        bar->setValue(0);
        for (int notch = 1; notch <= 3; ++notch) {
            Wheel(window, at);
            expectAt(list.EntryStart(notch * lines), setting + ", notch " + std::to_string(notch));
        }
        for (int notch = 2; notch >= 0; --notch) {
            Wheel(window, at, 120);
            expectAt(list.EntryStart(notch * lines), setting + ", back to " + std::to_string(notch));
        }
        for (int part = 0; part < 8; ++part)
            Wheel(window, at, -15);
        expectAt(list.EntryStart(lines), setting + " in eight parts");
    }
    QApplication::setWheelScrollLines(savedLines);

    WheelsReaching reaching(window);
    bar->setValue(bar->maximum() - 1);
    Wheel(window, at);
    expectAt(bar->maximum() * list.Step, "the range holds the list at its end");
    EXPECT_EQ(reaching.Count, 0) << name;
    Wheel(window, at);
    expectAt(bar->maximum() * list.Step, "at its end");
    EXPECT_EQ(reaching.Count, 1) << name << ": a turn past the end goes on";

    bar->setValue(0);
    Wheel(window, at);
    const int step = bar->value();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, ArrowTowardMaximum(*bar));
    EXPECT_EQ(bar->value(), step + 1) << name << ": the arrow keeps its step";
    EXPECT_EQ(list.Offset(), (step + 1) * list.Step) << name << ": the arrow puts the list at its step";
    Wheel(window, at);
    const int wheeled = bar->value();
    DragSlider(bar, 40);
    EXPECT_GT(bar->value(), wheeled) << name << ": the drag moved the bar";
    EXPECT_EQ(list.Offset(), bar->value() * list.Step) << name << ": a drag puts the list at the bar's step";
}

} // namespace glimworth::test
