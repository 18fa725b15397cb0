#include "objeditor/palettes/ConfigTab.h"

#include "core/Options.h"
#include "objeditor/Boxes.h"
#include "platform/Number.h"
#include "platform/Prompts.h"
#include "platform/Text.h"

#include <QGroupBox>

namespace orvandel {

namespace {

/// Two percentages, and the button that queues them after `keyword`.
class ShareBoxes final : public QGroupBox {
public:
    ShareBoxes(const QString& title, const QString& name, const char* keyword, const QString& advice,
               const ObjectEditorNeeds& needs)
        : QGroupBox(title)
        , x(makeValueBox("txt" + name + 'X'))
        , y(makeValueBox("txt" + name + 'Y'))
    {
        const auto set = [=, this, &needs] { needs.queue(concat(keyword, textOf(x), ',', textOf(y))); };
        auto* row = new QHBoxLayout;
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(makeAdvice(advice));
        layout->addLayout(row);
        for (const auto& [prompt, box] : {std::pair{"X", x}, {"Y", y}}) {
            box->setText("100");
            box->setAccessibleName(title + prompt);
            onEnter(box, set);
            row->addWidget(new QLabel(prompt));
            row->addWidget(box);
        }
        row->addWidget(makeCommand("cmd" + name, "Set", set));
    }

    QLineEdit* const x;
    QLineEdit* const y;
};

} // namespace

QWidget* makeConfigTab(const ObjectEditorNeeds& needs, const Signal<>& macroEditorRequested)
{
    auto* plot = new ShareBoxes("Plot Percent:", "PPER", "!PPER ",
                                "The plot's share of the panel. The rest is room for objects.", needs);
    needs.windowOptions.plotPerX.watch(plot, [plot](double share) { showText(plot->x, numberText(share)); });
    needs.windowOptions.plotPerY.watch(plot, [plot](double share) { showText(plot->y, numberText(share)); });

    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(plot);
    layout->addWidget(
        new ShareBoxes("App Percent:", "FPER", "!APER ", "The window's share of the screen.", needs));
    layout->addStretch();
    layout->addWidget(
        makeCommand("cmdSave", "Build Macro from Settings", [&] { macroEditorRequested.notify(); }));
    layout->addWidget(makeCommand("cmdDelPOBJ", "Clear all plot objects", [plot, &needs] {
        if (!needs.prompts.ask("Clear all Plot Objects?"))
            return;
        needs.queue("!POBJ Clear");
        plot->x->setText("100");
        plot->y->setText("100");
    }));
    return tab;
}

} // namespace orvandel
