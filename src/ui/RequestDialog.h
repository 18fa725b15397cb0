#pragma once

#include "ui/TimedDialog.h"

#include <string>

class QLineEdit;

namespace orvandel {

struct ValueRequest {
    std::string reqDefault;
    /// In seconds.
    double reqTimeout = 0;
    std::string reqPrompt;

    bool operator==(const ValueRequest&) const = default;
};

/// Asks the user for a value, on behalf of the device (`frmGetVal`) or of a macro (`frmMGetVal`).
class RequestDialog final : public TimedDialog {
public:
    struct Wording {
        const char* name;
        const char* title;
        const char* heading;
        const char* button;
    };

    RequestDialog(QWidget* parent, Clock& clock, const Wording& wording);

    void setRequest(const ValueRequest& request);
    const ValueRequest& request() const { return m_request; }
    std::string answer() const;

private:
    QLineEdit* m_txtReqVal;
    ValueRequest m_request;
};

} // namespace orvandel
