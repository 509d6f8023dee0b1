#pragma once
#include <memory>

#include <QDialog>
#include <QLocale>

#include "glimworth/dialogs/frame_player.h"
#include "glimworth/document/icon_document.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace glimworth {

// "Icon Properties" (icons and cursors) or "Animated Cursor Properties": the
// images with their sizes and palettes, the file's size, number of images
// and name; for an animated cursor also its name and artist, which OK stores,
// the frames playing and their rates. Figures follow the locale.
class frmProperties : public QDialog {
    Q_OBJECT
public:
    // clock: the animation's timer; a toolkit timer of its own when null.
    frmProperties(IconDocument& document, QWidget* owner, bool useNewFont, FrameClock* clock = nullptr,
                  const QLocale& locale = QLocale());

    // Icon page.
    QWidget* picI;
    QLabel* picIcon;
    QLabel* lblSize;
    QLabel* lblPalette;
    QListWidget* lstIcons;
    QLabel* lblTotalSize;
    QLabel* lblIcons;
    QLabel* lblFilename;
    QLabel* lblCompression;
    QPushButton* cmdOK;
    // Animated-cursor page.
    QWidget* picA;
    QLabel* picAni;
    QLineEdit* txtName;
    QLineEdit* txtArtist;
    QLabel* lblSizeANI;
    QLabel* picIconANI;
    QLabel* lblPaletteANI;
    QLabel* lblRate;
    QListWidget* lstIconsANI;
    QLabel* lblTime;
    QLabel* lblTotalSizeANI;
    QLabel* lblIconsANI;
    QLabel* lblFilenameANI;
    QPushButton* cmdOKANI;

private:
    void BuildIconPage();
    void BuildAnimatedPage();
    void ShowImage(int index);
    void cmdOKClick();

    IconDocument& document_;
    QLocale locale_;
    std::unique_ptr<FramePlayer> player_;
};

} // namespace glimworth
