#pragma once

#include "settings/pages/OptionsPage.h"

namespace orvandel {

class MacroButtons;

/// The "Buttons" page of the configuration dialog.
class ButtonsPage final : public OptionsPage {
public:
    explicit ButtonsPage(MacroButtons& buttons);

private:
    QPushButton* macroButton(std::size_t index);

    MacroButtons& m_buttons;
};

} // namespace orvandel
