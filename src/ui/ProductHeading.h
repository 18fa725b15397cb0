#pragma once

#include <QWidget>

namespace orvandel {

/// The product's picture, with its name, purpose and version beside it.
class ProductHeading final : public QWidget {
public:
    explicit ProductHeading(const QString& version);
};

} // namespace orvandel
