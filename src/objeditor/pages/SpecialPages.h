#pragma once

#include "objeditor/ObjectEditorNeeds.h"

#include <QGroupBox>

#include <vector>

namespace orvandel {

/// The page of a special object, whose name is its title.
class SpecialPage : public QGroupBox {
public:
    /// Fills the boxes with what holds now.
    virtual void load() = 0;

protected:
    SpecialPage(const QString& name, const QString& title, const ObjectEditorNeeds& needs);

    const ObjectEditorNeeds& m_needs;
};

/// "oTimers", "oBack", "oAnalog" and "oReset".
std::vector<SpecialPage*> makeSpecialPages(const ObjectEditorNeeds& needs);

} // namespace orvandel
