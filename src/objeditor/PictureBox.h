#pragma once

#include <QFrame>
#include <QImage>

namespace orvandel {

/// Shows a picture, fitted into the frame, or a few words while it has none.
class PictureBox final : public QFrame {
public:
    PictureBox(const QString& name, QString emptyText);

    const QImage& picture() const { return m_picture; }
    void setPicture(QImage picture);

private:
    void paintEvent(QPaintEvent* event) override;

    QString m_emptyText;
    QImage m_picture;
};

} // namespace orvandel
