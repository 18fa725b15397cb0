#include "objeditor/pages/SpecialPages.h"

#include "core/Options.h"
#include "objects/PlotObjects.h"
#include "objeditor/Boxes.h"
#include "objeditor/Dragging.h"
#include "objeditor/palettes/MediaBrowser.h"
#include "platform/Number.h"
#include "platform/Widgets.h"

#include <QPlainTextEdit>

namespace orvandel {

namespace {

QLayout* promptedRow(const QString& prompt, QLineEdit* box)
{
    box->setAccessibleName(prompt);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(prompt));
    row->addWidget(box, 1);
    row->addStretch();
    return row;
}

class TimersPage final : public SpecialPage {
public:
    explicit TimersPage(const ObjectEditorNeeds& needs)
        : SpecialPage("frmoBack", "oTimers", needs)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(
            makeAdvice("Each timer runs its code at an interval of so many seconds; 0 stops it."));
        for (std::size_t n = 0; n < m_timers.size(); ++n) {
            auto& [interval, code] = m_timers[n];
            interval = makeNumberBox(QString("txtTimer%1T").arg(n));
            code = makeCodeBox(QString("txtTimer%1").arg(n));
            layout->addLayout(promptedRow(QString("Timer%1 Interval (0-60):").arg(n), interval));
            layout->addWidget(code, 1);
            onEnter(interval, [this] { cmdTimers_Click(); });
            onLeaving(interval, [this] { cmdTimers_Click(); });
            onLeaving(code, [this] { cmdTimers_Click(); });
        }
        layout->addWidget(makeCommand("cmdTimers", "Set", [this] { cmdTimers_Click(); }), 0, Qt::AlignRight);
    }

    void load() override
    {
        for (std::size_t n = 0; n < m_timers.size(); ++n) {
            const ObjectTimer& timer = m_needs.objects.PTimer[n];
            showText(m_timers[n].interval,
                     numberText(std::chrono::duration<double>(timer.interval()).count()));
            showCode(m_timers[n].code, timer.Code);
        }
    }

private:
    void cmdTimers_Click()
    {
        for (std::size_t n = 0; n < m_timers.size(); ++n) {
            const std::string timer = "!POBJ oTimer" + std::to_string(n);
            m_needs.queue(concat(timer, ".code=", codeOf(m_timers[n].code), '\r', timer, '=',
                                 textOf(m_timers[n].interval)));
        }
    }

    struct Boxes {
        QLineEdit* interval;
        QPlainTextEdit* code;
    };
    std::array<Boxes, 2> m_timers;
};

/// A page that ends in a code box, which is stored when it is left.
class EventCodePage : public SpecialPage {
public:
    EventCodePage(const QString& name, const QString& title, const ObjectEditorNeeds& needs)
        : SpecialPage(name, title, needs)
        , m_layout(new QVBoxLayout(this))
    {
    }

    void add(QWidget* widget) { m_layout->addWidget(widget); }

    void addCode(const QString& prompt, const QString& name, std::string& code)
    {
        m_code = &code;
        m_box = makeCodeBox(name);
        m_box->setAccessibleName(prompt);
        onLeaving(m_box, [this] { *m_code = codeOf(m_box); });
        add(new QLabel(prompt));
        m_layout->addWidget(m_box, 1);
    }

    void load() override { showCode(m_box, *m_code); }

protected:
    QVBoxLayout* m_layout;

private:
    std::string* m_code = nullptr;
    QPlainTextEdit* m_box = nullptr;
};

class BackgroundPage final : public EventCodePage {
public:
    explicit BackgroundPage(const ObjectEditorNeeds& needs)
        : EventCodePage("frmBack", "oBack", needs)
        , txtBackColor(makeValueBox("txtBackColor"))
    {
        add(makeAdvice("The panel behind the objects. Drop a color or a picture on the box."));
        m_layout->addLayout(promptedRow("Back Color or Image:", txtBackColor));
        addCode("Back Click Code:", "txtBackCode", needs.objects.oBack.oBackCode);
        onEnter(txtBackColor, [this] { queueBackground(); });
        onLeaving(txtBackColor, [this] { queueBackground(); });
        acceptItems(
            txtBackColor, [](const PaletteItem&) { return true; },
            [this](const PaletteItem& item) { take(item); });
    }

    void load() override
    {
        EventCodePage::load();
        const Background& oBack = m_needs.objects.oBack;
        if (!oBack.backImage().empty())
            showText(txtBackColor, mediaName(m_needs.folder, oBack.backImage()));
        else
            showText(txtBackColor,
                     oBack.BackColor() == buttonFace ? "7" : colourIndexText(oBack.BackColor()));
    }

private:
    void take(const PaletteItem& item)
    {
        if (item.isName())
            txtBackColor->setFocus();
        showText(txtBackColor, mediaName(m_needs.folder, item.text));
        if (!item.isName())
            queueBackground();
    }

    void queueBackground() { m_needs.queue("!POBJ oBack=" + textOf(txtBackColor)); }

    QLineEdit* txtBackColor;
};

SpecialPage* makeAnalogPage(const ObjectEditorNeeds& needs)
{
    auto* page = new EventCodePage("frmOAnalog", "oAnalog", needs);
    page->add(makeAdvice("This code runs after each line of analog data."));
    page->add(
        bound(named<QCheckBox>("chkUseA", "Use Analog data for macro only"), needs.macroOptions.mnuUseA));
    page->addCode("Analog Arrival Code:", "txtoAnalogCode", needs.objects.oAnalogCode);
    return page;
}

SpecialPage* makeResetPage(const ObjectEditorNeeds& needs)
{
    auto* page = new EventCodePage("frmReset", "oReset", needs);
    page->add(makeAdvice("This code runs whenever the plot is reset."));
    page->addCode("Reset Code:", "txtReset", needs.objects.oResetCode);
    return page;
}

} // namespace

SpecialPage::SpecialPage(const QString& name, const QString& title, const ObjectEditorNeeds& needs)
    : QGroupBox(title)
    , m_needs(needs)
{
    setObjectName(name);
}

std::vector<SpecialPage*> makeSpecialPages(const ObjectEditorNeeds& needs)
{
    return {new TimersPage(needs), new BackgroundPage(needs), makeAnalogPage(needs), makeResetPage(needs)};
}

} // namespace orvandel
