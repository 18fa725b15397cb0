#pragma once

#include "objects/kinds/ListObject.h"

namespace orvandel {

struct PanelMetrics;

/// A drop list that also takes typed text. Its code runs on every pick, and whenever the focus leaves it.
/// Its height follows its font.
class DropObject final : public ListObject {
public:
    DropObject(std::string_view name, ObjectCode& code, const PanelMetrics& metrics);

    void create(const Fields& fields) override;
    QRectF bounds() const override;

    /// The user has picked an item, perhaps the selected one again.
    void pick(int index);
    void type(std::string_view text);
    /// The focus has left: a typed text becomes the value, and an item.
    void leave();

private:
    void picked() override;

    const PanelMetrics& m_metrics;
};

} // namespace orvandel
