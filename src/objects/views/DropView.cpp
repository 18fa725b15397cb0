#include "objects/views/DropView.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace orvandel {

DropView::DropView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel)
    : ViewOf(std::move(object), metrics, panel)
    , m_box(new QComboBox)
    , m_items(new ListItems(m_box))
{
    hold(m_box);
    m_box->setModel(m_items);
    m_box->setEditable(true);
    m_box->setCompleter(nullptr);
    m_box->setInsertPolicy(QComboBox::NoInsert);
    // Otherwise the box itself picks the item that matches a typed text, whenever editing ends.
    disconnect(m_box->lineEdit(), &QLineEdit::editingFinished, m_box, nullptr);
    m_box->installEventFilter(this);
    connect(m_box, &QComboBox::activated, this,
            [this](int row) { model().pick(m_items->placeIn(model(), row)); });
    connect(m_box->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { model().type(toBytes(text)); });
}

bool DropView::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && isRealFocusChange(*event) && !m_box->view()->isVisible())
        model().leave();
    return false;
}

void DropView::catchUp()
{
    showColours();
    const bool itemsChanged = m_items->catchUpWith(model());
    // Setting the text moves the cursor of a user who is typing it.
    const QString text = toQString(model().Text());
    const bool isShown = toBytes(m_box->currentText()) == model().Text();
    if (itemsChanged || !isShown || model().ListIndex() >= 0) {
        m_box->setCurrentIndex(model().ListIndex());
        if (m_box->currentText() != text)
            m_box->setEditText(text);
    }
}

} // namespace orvandel
