#pragma once
#include <functional>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "support/ui/pointer_input.h"

namespace glimworth::test {

// The middle of a scroll bar's arrow toward its maximum, as its style draws it.
inline QPoint ArrowTowardMaximum(const QScrollBar& bar)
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
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, &bar).center();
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

// Turns the wheel at a point of a window over a hand-drawn list whose entry
// n starts entryStart(n) steps down its bar, and checks: each notch moves the
// bar to the step nearest the start of the entry as many entries on as the
// desktop's setting says (three, then one), and back; eight turns of a fine
// wheel add up to one notch; at the bar's end the turn goes on to the window;
// a click on the bar's arrow still moves one step. The list must be long
// enough for three notches of three entries.
inline void ExpectWheelMovesWholeEntries(QWidget* window, QPoint at, QScrollBar* bar,
                                         const std::function<double(int)>& entryStart)
{
    const std::string name = bar->objectName().toStdString();
    const int savedLines = QApplication::wheelScrollLines();
    for (const int lines : {3, 1}) {
        QApplication::setWheelScrollLines(lines);
        bar->setValue(0);
        for (int notch = 1; notch <= 3; ++notch) {
            Wheel(window, at);
            EXPECT_NEAR(bar->value(), entryStart(notch * lines), 0.5) << name << ", " << lines << " a notch, notch " << notch;
        }
        for (int notch = 2; notch >= 0; --notch) {
            Wheel(window, at, 120);
            EXPECT_NEAR(bar->value(), entryStart(notch * lines), 0.5) << name << ", " << lines << " a notch, back to " << notch;
        }
        for (int part = 0; part < 8; ++part)
            Wheel(window, at, -15);
        EXPECT_NEAR(bar->value(), entryStart(lines), 0.5) << name << ", " << lines << " a notch in eight parts";
    }
    QApplication::setWheelScrollLines(savedLines);

    WheelsReaching reaching(window);
    bar->setValue(bar->maximum() - 1);
    Wheel(window, at);
    EXPECT_EQ(bar->value(), bar->maximum()) << name << ": the range holds the list at its end";
    EXPECT_EQ(reaching.Count, 0) << name;
    Wheel(window, at);
    EXPECT_EQ(bar->value(), bar->maximum()) << name;
    EXPECT_EQ(reaching.Count, 1) << name << ": a turn past the end goes on";

    bar->setValue(0);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, ArrowTowardMaximum(*bar));
    EXPECT_EQ(bar->value(), 1) << name << ": the arrow keeps its step";
}

} // namespace glimworth::test
