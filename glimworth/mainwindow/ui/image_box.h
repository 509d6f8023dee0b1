#pragma once
#include <QImage>
#include <QWidget>

namespace glimworth {

// A picture box that shows one painted image at its top-left corner.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    void SetImage(QImage image);
    const QImage& Image() const { return image_; }

signals:
    void MousePressed(Qt::MouseButton button, QPoint position);
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

} // namespace glimworth
