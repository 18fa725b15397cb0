#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace orvandel {

/// `PicImage`: a picture that covers its parent, the plot's panel, for as long as it is shown. When the plot
/// comes back after a picture, the cover stays and only the plot is raised above it: the objects and the
/// panel's background stay out of sight until the panel is asked for again.
class PicturePreview : public QWidget {
public:
    explicit PicturePreview(QWidget& panel);

    /// Fails, and changes nothing, if the file is no picture that can be read.
    void showFile(const std::string& path);
    void setActualSize(bool actualSize);
    /// Takes the picture away and shows the plot; what the picture hid besides stays hidden.
    void showPlot();
    /// Takes the picture away and shows the whole panel.
    void showPanel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// The widget that shows the pages; null on a panel without a plot.
    QPointer<QWidget> m_plot;
    QImage m_picture;
    bool m_actualSize = false;
};

} // namespace orvandel
