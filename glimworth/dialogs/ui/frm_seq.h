#pragma once
#include <functional>
#include <vector>

#include <QDialog>
#include <QImage>

#include "glimworth/dialogs/sequence_strip.h"
#include "glimworth/dialogs/ui/frame_drag.h"
#include "glimworth/document/icon_document.h"
#include "glimworth/services/questions.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace glimworth {

// "Sequence Editor": whether an animated cursor plays its frames in list
// order or in a custom sequence, built by dragging frame thumbnails onto a
// film strip. OK stores the strip as the document's Sequence and the choice
// as HasSequence.
class frmSeq : public QDialog {
    Q_OBJECT
public:
    frmSeq(IconDocument& document, Questions& questions, std::function<void()> showHelp, QWidget* owner,
           bool useNewFont);

    void AddFrame(int frame);
    void MoveIcon(int from, int to);
    void RemoveIcon(int index);
    void UpdateScr();
    void EnableSeq();
    void DisableSeq();
    // The thumbnails scrolled offset pixels to the left.
    void PlaceIconList(int offset);
    const SequenceStrip& Strip() const { return strip_; }

    // Drops, by the widget that receives them; a thumbnail passes its drops
    // to the icon list.
    void picIconListDragDrop(FrameDragSource source);
    void picFilmStripDragDrop(FrameDragSource source, int x);
    void picBackgroundDragDrop(FrameDragSource source);
    void picFilmDragDrop(int index, FrameDragSource source);

    QLabel* lblWelcome;
    QLabel* lblInfo;
    QRadioButton* optNoSeq;
    QRadioButton* optSeq;
    QGroupBox* fraSeq;
    QLabel* lblSeq;
    QLabel* lblIcon;
    FrameDropArea* picIconList;
    std::vector<FrameThumb*> picIcons;
    QScrollBar* scrIcons;
    QLabel* lblFilm;
    FrameDropArea* picBackground;
    FrameDropArea* picFilmStrip;
    std::vector<FrameThumb*> picFilm; // the first Strip().Count() are the strip's cells
    QScrollBar* scrFilm;
    QPushButton* cmdHelp;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void BuildControls();
    void BuildIconList();
    void ShowStrip();
    void cmdOKClick();

    IconDocument& document_;
    Questions& questions_;
    std::function<void()> showHelp_;
    std::vector<QImage> thumbnails_;
    SequenceStrip strip_;
};

} // namespace glimworth
