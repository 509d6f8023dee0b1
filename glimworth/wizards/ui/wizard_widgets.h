#pragma once
#include <functional>
#include <optional>

#include <QImage>
#include <QLabel>
#include <QWidget>

#include "glimworth/document/progress_bar_control.h"
#include "glimworth/document/resampling/work_surface.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace glimworth {

// Small pieces the wizard forms share.

// A button that is not the default by focus, and a top-left aligned label,
// placed by geometry with the given object name (none when null).
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry);
QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geometry, const char* name = nullptr);
// A one-line text box holding text, placed and named the same way.
QLineEdit* MakeLineEdit(QWidget* parent, const char* name, const QString& text, QRect geometry);

// A surface's pixels as an image of its size.
QImage SurfaceImage(const WorkSurface& surface);

// A progress bar as long operations see it: values in the bar's own range.
class BarProgress : public ProgressBarControl {
public:
    explicit BarProgress(QProgressBar& bar) : bar_(bar) {}
    double Value() const override;
    double Maximum() const override;
    void SetValue(double value) override;

private:
    QProgressBar& bar_;
};

// A picture shown at 1:1 on a white ground that reports the mouse.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    // The colour shown at a point; nothing outside the picture.
    std::optional<int32_t> ShownColor(QPoint at) const;

    std::function<void(QMouseEvent&)> MousePress;
    std::function<void(QMouseEvent&)> MouseMove;
    std::function<void(QMouseEvent&)> MouseRelease;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

} // namespace glimworth
