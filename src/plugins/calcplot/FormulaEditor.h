#pragma once

#include "plugins/calcplot/FaceEditor.h"
#include "plugins/calcplot/Formula.h"

class QLineEdit;

namespace orvandel {

/// The top of the face: one formula, in boxes that stand in the order in which it reads.
class FormulaEditor final : public FaceEditor {
public:
    FormulaEditor(ScaledFace& face, Zembrit_obj& control);

    /// Loads the selected formula, discarding what was typed.
    void cboChannel_Click();
    /// Offers what suits the kind of action.
    void cboIfChoice_Click();
    void listNames();

private:
    using Fields = std::vector<std::pair<PickList*, std::string TypeCalcFormula::*>>;

    void addArithmetic();
    void addComparison();
    const Fields& fieldsOf(const TypeCalcFormula& formula) const;

    void cboFunction_Click();
    void txtName_Click();
    void cmdSet_Click();

    PickList* m_cboChannel;
    PickList* m_txtName;
    PickList* m_cboFunction;
    PickList* m_cboIfChoice;
    PickList* m_cboThen;
    QLineEdit* m_txtResetVal;

    Fields m_arithmeticFields;
    Fields m_comparisonFields;
    QWidgetList m_firstStage;
    QWidgetList m_laterStages;
    QWidgetList m_comparison;
};

} // namespace orvandel
