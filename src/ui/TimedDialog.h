#pragma once

#include "platform/Timer.h"

#include <QDialog>

#include <string_view>

class QLabel;
class QPlainTextEdit;

namespace orvandel {

/// A dialog that an instruction opens: it shows a text, counts down, and is rejected when its time is up.
class TimedDialog : public QDialog {
public:
    void done(int result) override;

protected:
    TimedDialog(QWidget* parent, Clock& clock, const QString& name, const QString& title);

    /// Shows `text`, in which "\n" and "\t" stand for a line break and a tab, and starts the time anew.
    /// It is a minute at most; without any, the dialog waits for the user.
    void present(std::string_view text, double seconds);

    // The pieces for a subclass to lay out.
    QPlainTextEdit* textBox(const QString& name);
    QLayout* countdownAndButton(const QString& name, const QString& caption);

private:
    void showSecondsLeft();

    QPlainTextEdit* m_text;
    QLabel* m_countdownHeading;
    QLabel* m_lblSeconds;
    Timer m_tmrReq;
    Timer m_tick;
    double m_secondsLeft = 0;
};

} // namespace orvandel
