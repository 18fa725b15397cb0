#pragma once

#include "platform/FrameUpdate.h"
#include "platform/Setting.h"

#include <QLineEdit>

#include <functional>
#include <string>

namespace orvandel {

/// A read-only box whose text may change with every data line. The text is made at most once a frame, and
/// only while the box can be seen.
class Readout final : public QLineEdit {
public:
    /// Shows what `text` gives, and asks again whenever `changed` is notified. If it fails, the old text
    /// stays.
    Readout(const Signal<>& changed, std::function<std::string()> text);
    explicit Readout(const Setting<std::string>& text);

    /// The text depends on something else too.
    void alsoFollow(const Signal<>& changed);

    QSize sizeHint() const override;

private:
    void catchUp();

    std::function<std::string()> m_text;
    FrameUpdate m_update;
};

} // namespace orvandel
