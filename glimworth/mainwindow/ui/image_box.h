#pragma once
#include <QImage>
#include <QWidget>

namespace glimworth {

// A picture box that shows one painted image at its top-left corner. Moves
// are reported while a button is held, and also without one when mouse
// tracking is on.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    void SetImage(QImage image);
    const QImage& Image() const { return image_; }

signals:
    void MousePressed(Qt::MouseButton button, QPoint position);
    void DoubleClicked();
    void MouseMoved(Qt::MouseButtons buttons, QPoint position);
    void MouseReleased(Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

} // namespace glimworth
