#include "glimworth/services/ui/frm_working.h"

#include <QLabel>
#include <QProgressBar>

#include "glimworth/services/language.h"
#include "glimworth/services/ui/centred_windows.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/twips.h"
#include "glimworth/services/ui/work_events.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {
namespace {

// The bar shows the position as a share of this many steps, so that
// fractional positions and maxima move it smoothly.
constexpr int BarSteps = 10000;

} // namespace

frmWorking::frmWorking(QWidget* owner, bool useNewFont) : QDialog(owner)
{
    setObjectName("frmWorking");
    // A title bar without a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    const QString caption = QString::fromStdString(GetLangString("frmWorking", "Caption", "Please Wait..."));
    setWindowTitle(caption);
    setFixedSize(Twips(4575), Twips(990));

    lblWorking = new QLabel(QString::fromStdString(GetLangString("frmWorking", "lblWorking", "Please Wait...")), this);
    lblWorking->setObjectName("lblWorking");
    lblWorking->setGeometry(Twips(120), Twips(120), Twips(4335), Twips(255));
    lblWorking->setAlignment(Qt::AlignCenter);
    SetDesignFont(*lblWorking);

    barWorking = new QProgressBar(this);
    barWorking->setObjectName("barWorking");
    barWorking->setGeometry(Twips(120), Twips(480), Twips(4335), Twips(375));
    barWorking->setRange(0, BarSteps);
    barWorking->setTextVisible(false);
    ShowPosition();

    SetFormFont(*this, useNewFont);
}

void frmWorking::SetProgressMax(double max)
{
    progress_.SetProgressMax(max);
    ShowPosition();
}

void frmWorking::UpdateProgress(double value, bool add)
{
    progress_.UpdateProgress(value, add);
    ShowPosition();
}

void frmWorking::ShowPosition() { barWorking->setValue(RoundHalfEvenToInt(progress_.Fraction() * BarSteps)); }

// Drawn before the operation that opened the window blocks the event loop.
void frmWorking::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnScreen(*this);
    repaint();
    PumpWorkEvents();
}

void frmWorking::mouseDoubleClickEvent(QMouseEvent* /*event*/) { close(); }

} // namespace glimworth
