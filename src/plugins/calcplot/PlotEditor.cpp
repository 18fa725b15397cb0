#include "plugins/calcplot/PlotEditor.h"

#include "platform/Number.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "plugins/calcplot/Zembrit_obj.h"
#include "plugins/kit/ColourText.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace orvandel {

namespace {

using P = TypePlotConfig;

// Below the selector the boxes stand in two columns, each under its caption. Cells are counted across.

QRect captionCell(int cell)
{
    return {cell % 2 == 0 ? 6 : 123, 287 + cell / 2 * 38, 112, 16};
}

QRect boxCell(int cell)
{
    return {cell % 2 == 0 ? 5 : 122, 303 + cell / 2 * 38, 113, 22};
}

} // namespace

class PlotEditor::Swatch final : public QAbstractButton {
public:
    void setColour(Colour colour)
    {
        m_colour = colour;
        update();
    }
    Colour colour() const { return m_colour; }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
        painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
        painter.fillRect(rect().adjusted(2, 2, -2, -2), toQColor(m_colour));
    }

    Colour m_colour = 0;
};

PlotEditor::PlotEditor(ScaledFace& face, Zembrit_obj& control)
    : FaceEditor(face, control)
{
    Entries styles;
    for (const PlotStyle& style : plotStyles())
        styles.emplace_back(style.name);

    m_cboPlotChannel =
        addBox("cboPlotChannel", {5, 264, 92, 22}, numbered("PLOT", Calculator::plotCount), "PLOT0");
    m_txtPlotName = addBox("txtPlotName", {100, 264, 135, 22});
    addLabel("Label7", "Plot to use", captionCell(0));
    PickList* txtvqPlot = addBox("txtvqPlot", boxCell(0).adjusted(0, 0, -21, 0));
    txtvqPlot->freshEntries = [this] { return targets(); };
    addLabel("Label4", "Plot Style", captionCell(1).adjusted(-22, 0, 0, 0));
    m_cboPlotType = addChoice("cboPlotType", boxCell(1).adjusted(-22, 0, 0, 0), styles, "NORMAL");
    addGeometry();
    addColour();
    m_lblPlotMode = addLabel("lblPlotMode", "Draw Mode", captionCell(8));
    m_cboPlotMode = addBox("cboPlotMode", boxCell(8), numbered("", 16));
    addLabel("Label3", "Plot Mode", captionCell(9));
    PickList* cboPType = addBox("cboPType", boxCell(9), {"!", "^", "~", "@"});
    cboPType->setToolTip("! = plot area, ^ = outside plot, ~ = temp, @ = const");
    m_chkPlot = add(named<QCheckBox>("chkPlot", "Enabled"), {5, 481, 113, 22});
    addSetButton("cmdPlotSet", "Set &Plot", {145, 481, 90, 22}, [this] { cmdPlotSet_Click(); });

    m_fields = {{m_txtPlotName, &P::Name}, {txtvqPlot, &P::pName},    {m_cboPlotType, &P::Style},
                {m_cboColor, &P::Color},   {m_cboPlotMode, &P::Mode}, {cboPType, &P::pType}};
    for (const Field& field : m_geometry)
        m_fields.emplace_back(field.box, field.member);

    m_cboPlotChannel->onPicked([this] { cboPlotChannel_Click(); });
    m_txtPlotName->onPicked([this] { txtPlotName_Click(); });
    QObject::connect(m_cboPlotChannel, &QComboBox::editTextChanged, &face,
                     [this] { m_control.calculator.selectedPlot = selection(); });
    QObject::connect(m_cboPlotType, &QComboBox::currentIndexChanged, &face, [this] { cboPlotType_Click(); });
}

void PlotEditor::addGeometry()
{
    const std::pair<QString, std::string P::*> fields[] = {
        {"Value", &P::X1}, {"Y1", &P::Y1}, {"X2", &P::X2}, {"Y2", &P::Y2}, {"Width", &P::Width}};
    for (int cell = 2; const auto& [name, member] : fields) {
        m_geometry.push_back({addLabel("lblPlot" + name, {}, captionCell(cell)),
                              addOperand("cboPlot" + name, boxCell(cell)), member});
        ++cell;
    }
    m_cboPlotWidth = m_geometry.back().box;
}

void PlotEditor::addColour()
{
    constexpr int cell = 7;
    addLabel("lblPlotColor", "Color", captionCell(cell).adjusted(0, 0, -60, 0));
    m_picColor = add(named<Swatch>("picColor"), captionCell(cell).adjusted(56, 2, 0, -1));
    m_picColor->setCursor(Qt::PointingHandCursor);
    m_cboColor = addOperand("cboColor", boxCell(cell));
    m_cmdImage = add(named<QPushButton>("cmdImage", "Select Image"), boxCell(cell));

    QObject::connect(m_picColor, &QAbstractButton::clicked, &m_face, [this] { picColor_Click(); });
    QObject::connect(m_cmdImage, &QPushButton::clicked, &m_face, [this] { cmdImage_Click(); });
    QObject::connect(m_cboColor, &QComboBox::editTextChanged, &m_face, [this](const QString& text) {
        m_picColor->setColour(parseColourText(toBytes(text)).value_or(0));
    });
}

std::optional<std::size_t> PlotEditor::selection() const
{
    std::optional<std::size_t> index;
    survives([&] {
        index = toIndex(leadingNumber(from(m_cboPlotChannel->text(), 4)), Calculator::plotCount + 1);
    });
    return index;
}

PlotEditor::Entries PlotEditor::targets() const
{
    Entries names = {"Main"};
    PluginHost& host = m_control.site().host;
    for (int i = 1; i <= host.getControlNum(); ++i) {
        if (const auto object = host.getControls(i); object.type == "POBJ:OPLOT")
            names.push_back(object.name);
    }
    return names;
}

void PlotEditor::cboPlotChannel_Click()
{
    const auto index = selection();
    if (!index)
        return;
    const TypePlotConfig& plot = m_control.calculator.plotConfigs[*index];
    for (const auto& [box, member] : m_fields)
        box->setText(plot.*member);
    m_chkPlot->setChecked(plot.Enabled);
    cboPlotType_Click();
}

void PlotEditor::cboPlotType_Click()
{
    const PlotStyle& style = plotStyles()[std::size_t(m_cboPlotType->currentIndex())];
    for (std::size_t i = 0; i < m_geometry.size(); ++i) {
        m_geometry[i].caption->setText(toQString(style.captions[i]));
        m_geometry[i].box->setVisible(!style.captions[i].empty());
    }
    const bool isImage = style.shape == PlotStyle::Shape::Image;
    for (QWidget* element : QWidgetList{m_picColor, m_cboColor, m_lblPlotMode, m_cboPlotMode})
        element->setVisible(!isImage);
    m_cmdImage->setVisible(isImage);
}

void PlotEditor::listNames()
{
    Entries names;
    for (std::size_t i = 0; i < Calculator::plotCount; ++i)
        names.push_back(m_control.calculator.plotConfigs[i].Name);
    m_txtPlotName->offer(names);
}

void PlotEditor::txtPlotName_Click()
{
    const std::string name(trim(m_txtPlotName->text()));
    for (std::size_t i = 0; i < Calculator::plotCount; ++i) {
        if (equalsNoCase(m_control.calculator.plotConfigs[i].Name, name))
            m_cboPlotChannel->setText("PLOT" + std::to_string(i));
    }
    cboPlotChannel_Click();
}

void PlotEditor::picColor_Click()
{
    const QPointer box(m_cboColor);
    const auto chosen = m_control.site().prompts.chooseColour(m_picColor->colour());
    if (box && chosen)
        box->setText(concat("&h", colourDigits(*chosen), '&'));
}

void PlotEditor::cmdImage_Click()
{
    const QPointer box(m_cboPlotWidth);
    const auto chosen = m_control.site().prompts.chooseFile(
        {.title = "Select Image", .filter = "JPG (*.jpg);;All Files (*)", .defaultExtension = "jpg"});
    if (box && chosen)
        box->setText(*chosen);
}

void PlotEditor::cmdPlotSet_Click()
{
    const auto index = selection();
    if (!index)
        return;
    // The record is written first because a blank field of a plot string would leave the old text in place.
    TypePlotConfig& plot = m_control.calculator.plotConfigs[*index];
    for (const auto& [box, member] : m_fields)
        plot.*member = trim(box->text());
    plot.Enabled = m_chkPlot->isChecked();
    m_control.SetControlProp("PLOT" + std::to_string(*index), plot.definition(" | "));
}

} // namespace orvandel
