#include "plugins/calcplot/FormulaEditor.h"

#include "platform/Text.h"
#include "platform/Widgets.h"
#include "plugins/calcplot/Operations.h"
#include "plugins/calcplot/Zembrit_obj.h"

#include <QLabel>
#include <QLineEdit>

namespace orvandel {

using F = TypeCalcFormula;

FormulaEditor::FormulaEditor(ScaledFace& face, Zembrit_obj& control)
    : FaceEditor(face, control)
{
    Entries functions = {"SKIP", "NONE"};
    for (const auto word : functionWords())
        functions.emplace_back(word);
    functions.insert(functions.end(), {"COLOR", "IF"});

    m_cboChannel =
        addChoice("cboChannel", {5, 5, 92, 22}, numbered("FUNC", Calculator::formulaCount), "FUNC0");
    m_txtName = addBox("txtName", {100, 5, 135, 22});
    m_cboFunction = addChoice("cboFunction", {5, 29, 140, 22}, functions, "NONE");
    addLabel("Label1", "(", {4, 53, 7, 22});
    addLabel("Label2", ")", {231, 53, 7, 22});
    addArithmetic();
    addComparison();
    addLabel("Label8", "RST:", {5, 125, 38, 22});
    m_txtResetVal = add(named<QLineEdit>("txtResetVal"), {45, 125, 72, 22});
    m_txtResetVal->setToolTip("Reset Value");
    addSetButton("cmdSet", "Set &Func", {145, 125, 90, 22}, [this] { cmdSet_Click(); });

    QObject::connect(m_cboChannel, &QComboBox::currentIndexChanged, &face, [this] { cboChannel_Click(); });
    QObject::connect(m_cboFunction, &QComboBox::currentIndexChanged, &face, [this] { cboFunction_Click(); });
    m_cboIfChoice->onPicked([this] { cboIfChoice_Click(); });
    m_txtName->onPicked([this] { txtName_Click(); });
}

void FormulaEditor::addArithmetic()
{
    const auto words = operatorWords();
    const Entries operators(words.begin(), words.end());
    m_arithmeticFields = {
        {addOperand("cboVal", {11, 53, 88, 22}, "AINVAL0"), &F::InitVal},
        {addChoice("cboOp1", {100, 53, 54, 22}, operators, "x"), &F::op1},
        {addOperand("cboSlope", {155, 53, 74, 22}, "1"), &F::Slope},
        {addChoice("cboOp2", {11, 77, 60, 22}, operators, "+"), &F::op2},
        {addOperand("cboOffset", {73, 77, 156, 22}, "0"), &F::Offset},
        {addChoice("cboOp3", {11, 101, 60, 22}, operators, "+"), &F::op3},
        {addOperand("cboVal3", {73, 101, 156, 22}, "AINVAL0"), &F::val3},
        {addChoice("cboPlaces", {190, 29, 45, 22}, numbered("", 10), "3"), &F::Places},
    };
    constexpr int boxesOfFirstStage = 3;
    for (const auto& [box, field] : m_arithmeticFields)
        (m_firstStage.size() < boxesOfFirstStage ? m_firstStage : m_laterStages) << box;
    m_laterStages << addLabel("Label5", "DP:", {158, 29, 30, 22});
}

void FormulaEditor::addComparison()
{
    const Entries comparisons = {"=", ">", ">=", "<", "<=", "<>", "AND", "OR"};
    const Entries actions = {"FUNC#", "Run Plot", "Run Code"};
    m_comparisonFields = {
        {addOperand("cboIfVal1", {11, 53, 88, 22}, "AINVAL0"), &F::ifVal1},
        {addChoice("cboIfEq", {100, 53, 54, 22}, comparisons, "="), &F::ifEq},
        {addOperand("cboIfVal2", {155, 53, 74, 22}, "0"), &F::ifVal2},
        {m_cboIfChoice = addBox("cboIfChoice", {73, 77, 156, 22}, actions, "FUNC0"), &F::ifChoice},
        {m_cboThen = addBox("cboThen", {73, 101, 156, 22}, {}, "0"), &F::ifThen},
    };
    for (const auto& [box, field] : m_comparisonFields)
        m_comparison << box;
    for (QLabel* label :
         {addLabel("lblthen", "Then", {11, 77, 56, 22}), addLabel("lblEq", "=", {11, 101, 56, 22})}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_comparison << label;
    }
}

const FormulaEditor::Fields& FormulaEditor::fieldsOf(const TypeCalcFormula& formula) const
{
    return formula.isIf() ? m_comparisonFields : m_arithmeticFields;
}

void FormulaEditor::cboChannel_Click()
{
    Calculator& calculator = m_control.calculator;
    calculator.selectedFormula = std::size_t(m_cboChannel->currentIndex());
    const TypeCalcFormula& formula = calculator.calcFormulas[calculator.selectedFormula];

    m_txtName->setText(formula.Name);
    m_cboFunction->setText(formula.Func);
    for (const auto& [box, field] : fieldsOf(formula))
        box->setText(formula.*field);
    m_txtResetVal->setText(toQString(formula.ResetVal));
    cboFunction_Click();
    cboIfChoice_Click();
}

void FormulaEditor::cboFunction_Click()
{
    const std::string kind = m_cboFunction->text();
    const bool calculates = kind != "SKIP" && kind != "IF";
    const auto show = [](const QWidgetList& elements, bool shown) {
        for (QWidget* element : elements)
            element->setVisible(shown);
    };
    show(m_comparison, kind == "IF");
    show(m_firstStage, calculates);
    show(m_laterStages, calculates && kind != "COLOR");
}

void FormulaEditor::cboIfChoice_Click()
{
    Entries entries;
    if (m_cboIfChoice->text() == "Run Plot") {
        for (const auto& plot : std::span(m_control.calculator.plotConfigs).first(Calculator::plotCount)) {
            if (plot.hasOwnName())
                entries.push_back(plot.Name);
        }
    } else if (m_cboIfChoice->text() == "Run Code") {
        entries = {"!RSET", "!STAT message"};
    } else {
        entries = formulaOperands(m_control);
        entries.insert(entries.end(), {"Increment", "Decrement"});
    }
    m_cboThen->offer(entries);
}

void FormulaEditor::listNames()
{
    Entries names;
    for (std::size_t i = 0; i < Calculator::formulaCount; ++i)
        names.push_back(m_control.calculator.calcFormulas[i].Name);
    m_txtName->offer(names);
}

void FormulaEditor::txtName_Click()
{
    const std::string name(trim(m_txtName->text()));
    for (std::size_t i = 0; i < Calculator::formulaCount; ++i) {
        if (equalsNoCase(m_control.calculator.calcFormulas[i].Name, name))
            m_cboChannel->setCurrentIndex(int(i));
    }
    cboChannel_Click();
}

void FormulaEditor::cmdSet_Click()
{
    TypeCalcFormula edited{
        .Name = m_txtName->text(), .Func = m_cboFunction->text(), .ResetVal = toBytes(m_txtResetVal->text())};
    for (const auto& [box, field] : fieldsOf(edited))
        edited.*field = box->text();
    m_control.SetControlProp(m_cboChannel->text(), edited.definition());
}

} // namespace orvandel
