#include "objeditor/palettes/ValuePalette.h"

#include "objects/TypePlotObj.h"
#include "objeditor/Boxes.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Widgets.h"

#include <QClipboard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace orvandel {

namespace {

using Source = PaletteItem::Source;

struct NameList {
    const char* caption;
    std::string_view file;
    Source source;
    const char* advice = "Click a name to copy it and to read what it means, or drag it to a box.";
};

constexpr NameList nameLists[] = {
    {"Values", "macvalues.txt", Source::Value},
    {"Math", "math.txt", Source::Math},
    {"Inst.", "control.txt", Source::Instruction},
    {"Drawing", "", Source::Instruction, "The drawing instructions are listed under \"Inst.\"."},
};

QWidget* makeSwatch(std::size_t index)
{
    const QColor colour = toQColor(index == 7 ? buttonFace : paletteColours[index]);
    QPalette colours;
    colours.setColor(QPalette::Window, colour);
    colours.setColor(QPalette::WindowText, colour.green() < 160 ? Qt::white : Qt::black);

    auto* swatch = named<QLabel>(QString("picColor%1").arg(index), QString::number(index));
    swatch->setPalette(colours);
    swatch->setAutoFillBackground(true);
    swatch->setFrameShape(QFrame::StyledPanel);
    swatch->setAlignment(Qt::AlignCenter);
    swatch->setMinimumHeight(swatch->fontMetrics().height() * 3 / 2);
    swatch->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    swatch->setCursor(Qt::OpenHandCursor);
    swatch->setToolTip("Drag onto a color box");
    dragFrom(swatch, [=] {
        return Cargo{toMimeData({Source::Colour, std::to_string(index)}), swatch->grab()};
    });
    return swatch;
}

} // namespace

ValuePalette::ValuePalette(const ProgramFolder& folder)
    : m_folder(folder)
    , lstValue(named<QListWidget>("lstValue"))
    , txtValInst(makeDescriptionBox("txtValInst"))
{
    auto* swatches = new QGridLayout;
    swatches->setSpacing(3);
    for (std::size_t index = 0; index < paletteColours.size(); ++index)
        swatches->addWidget(makeSwatch(index), int(index / 8), int(index % 8));

    auto* layout = new QVBoxLayout(this);
    auto* choices = new QGridLayout;
    layout->addLayout(swatches);
    layout->addLayout(choices);
    for (std::size_t index = 0; index < std::size(nameLists); ++index) {
        auto* choice = named<QRadioButton>(QString("optList%1").arg(index), nameLists[index].caption);
        choices->addWidget(choice, int(index / 2), int(index % 2));
        connect(choice, &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                optList_Click(index);
        });
        choice->setChecked(index == 0);
    }
    layout->addWidget(lstValue, 5);
    layout->addWidget(txtValInst, 2);

    lstValue->setToolTip("Click to place on clipboard");
    lstValue->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    onChoosing(lstValue, [this](int row) { lstValue_Click(m_entries[std::size_t(row)]); });
    dragEntriesFrom(lstValue, [this](int row) { return toMimeData(m_entries[std::size_t(row)].item); });
}

void ValuePalette::optList_Click(std::size_t choice)
{
    const NameList& list = nameLists[choice];
    lstValue->clearSelection();
    lstValue->clear();
    m_entries.clear();
    txtValInst->setPlainText(list.advice);

    std::string content;
    try {
        content = readFile(m_folder.file(list.file));
    } catch (const Error&) {
        return; // Without its file a list is empty.
    }
    for (const std::string_view line : splitLines(content)) {
        if (!contains(line, ':'))
            continue;
        m_entries.push_back({{list.source, std::string(before(line, ':'))}, std::string(after(line, ':'))});
        lstValue->addItem(toQString(before(line, ':')));
    }
}

void ValuePalette::lstValue_Click(const Entry& entry)
{
    txtValInst->setPlainText(toQString(entry.description));
    QApplication::clipboard()->setText(toQString(entry.item.notation()));
}

} // namespace orvandel
