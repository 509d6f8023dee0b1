#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace glimworth {

// The About window: the banner, the program's icon, name and version, the
// language, and the maker's notices.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(QWidget* owner, const QPixmap& banner, bool useNewFont);

    QLabel* imgBanner;
    QLabel* imgIcon;
    QLabel* lblVID;
    QLabel* lblVersion;
    QLabel* lblSoftwareVersion;
    QPushButton* cmdOK;
};

} // namespace glimworth
