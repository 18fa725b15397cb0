#pragma once

#include <QImage>
#include <QWidget>

namespace orvandel {

/// `PicImage`: a picture that covers its parent, the plot's panel, for as long as it is shown.
class PicturePreview : public QWidget {
public:
    explicit PicturePreview(QWidget& panel);

    /// Fails, and changes nothing, if the file is no picture that can be read.
    void showFile(const std::string& path);
    void setActualSize(bool actualSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    bool m_actualSize = false;
};

} // namespace orvandel
