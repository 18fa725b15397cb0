#pragma once

#include "app/Application.h"
#include "objeditor/Dragging.h"
#include "objeditor/frmObjSet.h"
#include "support/Program.h"
#include "support/Widgets.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

namespace orvandel {

/// The program, and a user at its object editor.
class ObjectEditing : public Program {
protected:
    frmObjSet& editor() { return app().objectEditor.window(); }
    QLineEdit& box(const QString& name) { return child<QLineEdit>(editor(), name); }
    QLineEdit& row(int number) { return box(QString("txtObj%1").arg(number)); }
    QPlainTextEdit& codeBox(const QString& name) { return child<QPlainTextEdit>(editor(), name); }
    QComboBox& selector() { return child<QComboBox>(editor(), "drpObjects"); }

    TypePlotObj& object(std::string_view name) { return *app().objects.objTable.named(name).at(0); }

    /// As Shift and a right click on the object do.
    void edit(std::string_view name)
    {
        app().objects.Load_Obj_Edit(app().objects.objTable.named(name).at(0));
        catchUp();
    }

    void catchUp()
    {
        settle();
        QCoreApplication::processEvents();
        flushFrameUpdates(editor());
    }

    void choose(QComboBox& list, const QString& entry)
    {
        ASSERT_GE(list.findText(entry), 0) << entry.toStdString();
        list.setCurrentIndex(list.findText(entry));
        Q_EMIT list.activated(list.currentIndex());
        Q_EMIT list.textActivated(entry);
    }

    void press(const QString& name)
    {
        child<QAbstractButton>(editor(), name).click();
        catchUp();
    }

    /// Replaces the text, and stays in the box.
    void type(QWidget& widget, const QString& text)
    {
        QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&widget, Qt::Key_Delete);
        for (const QChar c : text)
            c == '\n' ? QTest::keyClick(&widget, Qt::Key_Return) : QTest::keyClicks(&widget, c);
    }

    void leave(QWidget& widget, Qt::FocusReason reason = Qt::TabFocusReason)
    {
        QFocusEvent event(QEvent::FocusOut, reason);
        QApplication::sendEvent(&widget, &event);
        catchUp();
    }

    void enter(QWidget& widget, const QString& text)
    {
        type(widget, text);
        leave(widget);
    }

    void drop(QWidget& target, const QMimeData& data, QPoint at = {3, 3})
    {
        QDragEnterEvent arrival(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&target, &arrival);
        if (arrival.isAccepted()) {
            QDropEvent release(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&target, &release);
        }
        catchUp();
    }

    void drop(QWidget& target, PaletteItem::Source source, const std::string& text)
    {
        drop(target, *toMimeData({source, text}));
    }

    void clickEntry(const QString& listName, const QString& entry)
    {
        auto& list = child<QListWidget>(editor(), listName);
        const auto found = list.findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.empty()) << entry.toStdString();
        Q_EMIT list.itemClicked(found.front());
    }

    std::string picture(std::string_view name, Qt::GlobalColor colour)
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(colour);
        const std::string path = folder.write(name, "");
        image.save(toQPath(path));
        return path;
    }
};

} // namespace orvandel
