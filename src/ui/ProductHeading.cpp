#include "ui/ProductHeading.h"

#include "platform/Icons.h"
#include "platform/Widgets.h"
#include "ui/Product.h"

#include <QBoxLayout>
#include <QLabel>

namespace orvandel {

ProductHeading::ProductHeading(const QString& version)
{
    auto* picture = new QLabel;
    picture->setPixmap(programIcon().pixmap(96));

    auto* name = new QLabel(productName);
    QFont large = font();
    large.setPointSizeF(QFontInfo(large).pointSizeF() * 2.6);
    large.setBold(true);
    name->setFont(large);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addStretch();
    texts->addWidget(name);
    texts->addWidget(new QLabel(productSummary));
    texts->addWidget(named<QLabel>("lblVersion", version));
    texts->addStretch();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(18);
    row->addWidget(picture);
    row->addLayout(texts, 1);
}

} // namespace orvandel
