#pragma once

#include <QWidget>

#include <vector>

namespace orvandel {

class PluginHost;

/// The base of a control's face. Its elements lie on a design grid that stretches with it, and Shift with the
/// right mouse button opens the object editor.
class ScaledFace : public QWidget {
public:
    static constexpr double twipsPerPixel = 15;

    /// Makes `element` a child at a place on the grid, and returns it.
    template <class Element>
    Element* place(Element* element, const QRect& design)
    {
        adopt(element, design);
        return element;
    }

protected:
    ScaledFace(PluginHost& host, QSize designGrid);

    /// Where a place on the grid lies now.
    QRect scaled(const QRect& design) const;
    /// The size of an element's font at the face's present height.
    virtual double pointSizeFor(const QWidget& element) const = 0;
    /// The right button was pressed, but not for the object editor.
    virtual void openMenu(const QPoint&) {}

    void resizeEvent(QResizeEvent* event) override;

private:
    void adopt(QWidget* element, const QRect& design);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    PluginHost& m_host;
    QSize m_designGrid;
    std::vector<std::pair<QWidget*, QRect>> m_designLayout;
};

} // namespace orvandel
