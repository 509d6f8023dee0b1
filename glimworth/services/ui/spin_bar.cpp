/*
 * Builds and reads a vertical scroll bar whose range and value are negated, so raising the bar's
 * own value lowers the number shown.
 */
#include "glimworth/services/ui/spin_bar.h"

#include <QScrollBar>

namespace glimworth {

QScrollBar* MakeSpinBar(QWidget* parent, const char* name, int lowest, int highest)
{
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(name);
    // For lowest 1 and highest 10 the range is -10..-1, and the value 3 is stored as -3.
    bar->setRange(-highest, -lowest);
    return bar;
}

int SpinValue(const QScrollBar& bar) { return -bar.value(); }

void SetSpinValue(QScrollBar& bar, int value) { bar.setValue(-value); }

bool SpinHolds(const QScrollBar& bar, int value) { return -value >= bar.minimum() && -value <= bar.maximum(); }

} // namespace glimworth
