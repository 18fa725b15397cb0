#include "objeditor/pages/FontRow.h"

#include "objects/ObjectFont.h"
#include "objeditor/Boxes.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QFontDialog>

namespace orvandel {

FontRow::FontRow()
    : txtFont(named<QLineEdit>("txtFont", "font"))
    , m_description(makeAdvice({}))
{
    txtFont->setReadOnly(true);
    txtFont->setFocusPolicy(Qt::NoFocus);
    txtFont->setFixedHeight(txtFont->sizeHint().height());
    txtFont->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_description->setWordWrap(false);
    m_description->setSizePolicy(txtFont->sizePolicy());

    auto* lblFont = named<QLabel>("lblFont", "obj.Font =");
    lblFont->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblFont->setMinimumWidth(promptWidth(*this));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(lblFont);
    layout->addWidget(txtFont, 1);
    layout->addWidget(m_description, 2);
    layout->addWidget(makeCommand("cmdFont", "...", [this] { cmdFont_Click(); }));
}

void FontRow::load(const ObjectFont& font)
{
    m_font = QFont(toQString(font.FontName), std::max(font.FontSize, 1));
    m_font.setBold(font.FontBold);
    m_font.setItalic(font.FontItalic);
    showSample();
}

void FontRow::applyTo(ObjectFont& font) const
{
    font.setDesignSize(m_font.pointSizeF());
    font.FontName = toBytes(m_font.family());
    font.FontBold = m_font.bold();
    font.FontItalic = m_font.italic();
}

void FontRow::cmdFont_Click()
{
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, m_font, this, {}, QFontDialog::ScalableFonts);
    if (accepted)
        m_font = font;
    showSample();
    chosen.notify();
}

void FontRow::showSample()
{
    constexpr double largestThatFits = 13;
    QFont sample = m_font;
    sample.setPointSizeF(std::min(m_font.pointSizeF(), largestThatFits));
    txtFont->setFont(sample);
    m_description->setText(QString("%1, %2").arg(m_font.family()).arg(m_font.pointSizeF()));
}

} // namespace orvandel
