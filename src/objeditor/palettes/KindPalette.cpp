#include "objeditor/palettes/KindPalette.h"

#include "objects/ObjectKind.h"
#include "objeditor/Boxes.h"
#include "objeditor/Dragging.h"
#include "platform/Icons.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QToolButton>

namespace orvandel {

namespace {

struct KindIcon {
    ObjectKind kind;
    const char* name;
    const char* tip;
};

using enum ObjectKind;

constexpr KindIcon icons[] = {
    {Button, "oButton", "Button Object"},
    {Check, "oCheck", "Checkbox Object"},
    {List, "oList", "List Object"},
    {Drop, "oDrop", "Drop Down Object"},
    {Text, "oText", "Text Object"},
    {StaticText, "objoSText", "Scrolling Text Box"},
    {Label, "oLabel", "Label Object"},
    {Banner, "objBanner", "Banner object"},
    {HSlider, "oHSlider", "Horiz. Slider Object"},
    {VSlider, "oVSlider", "Vert. Slider Object"},
    {HBar, "oHBar", "Horizontal Bar Object"},
    {VBar, "oVBar", "Vertical Bar Object"},
    {Meter, "oMeter", "Meter Object"},
    {Gauge, "oGauge", "Gauge Object"},
    {Image, "oImage", "Image Object"},
    {ImageButton, "oImgBut", "Image Button Object"},
    {PlotArea, "oPLOT", "Plotting Object"},
};

constexpr QSize iconSize{32, 32};

QWidget* makeIcon(const KindIcon& icon)
{
    const std::string_view word = traitsOf(icon.kind).word;
    auto* button = named<QToolButton>(icon.name);
    button->setIcon(namedIcon("kind-" + toQString(lower(word.substr(1)))));
    button->setIconSize(iconSize);
    button->setText(toQString(word));
    button->setToolTip(icon.tip);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setCursor(Qt::OpenHandCursor);
    // Taking the focus applies what was typed on the page, before a new object replaces it.
    button->setFocusPolicy(Qt::ClickFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance("oHSlider") + 12);
    dragFrom(button, [button, word] {
        button->setDown(false);
        return Cargo{creationMimeData(word), button->icon().pixmap(iconSize)};
    });
    return button;
}

} // namespace

QWidget* makeKindPalette(QWidget* plugInFiles)
{
    constexpr int columns = 4;
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    for (int place = 0; const KindIcon& icon : icons) {
        grid->addWidget(makeIcon(icon), place / columns, place % columns);
        ++place;
    }

    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(
        makeAdvice("Drag an object onto the plot. To edit it later, hold Shift and right-click it."));
    layout->addLayout(grid);
    layout->addWidget(new QLabel("Additonal Controls"));
    layout->addWidget(plugInFiles, 1);
    return tab;
}

} // namespace orvandel
