#pragma once

#include "platform/Setting.h"

#include <string>

class QLabel;
class QLineEdit;

namespace orvandel {

/// A box for a password that goes on the link, which carries one byte a character. It refuses a character
/// beyond Latin-1 as it is typed or pasted, rather than let it become "?", and its note says why until the
/// next edit that it takes. The note is hidden until then, and belongs under the box.
struct PasswordBox {
    QLineEdit* box;
    QLabel* note;
};

PasswordBox passwordBox(const QString& name, Setting<std::string>& setting);

} // namespace orvandel
