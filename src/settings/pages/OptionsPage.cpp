#include "settings/pages/OptionsPage.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace orvandel {

OptionsPage::OptionsPage()
    : m_column(new QVBoxLayout(this))
{
}

QFormLayout& OptionsPage::addGroup(const QString& title, const QString& name)
{
    auto* frame = named<QGroupBox>(name, title);
    m_column->addWidget(frame);
    auto* form = new QFormLayout(frame);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return *form;
}

void OptionsPage::addButtons(std::initializer_list<QPushButton*> buttons)
{
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    for (QPushButton* button : buttons)
        bar->addWidget(button);
    m_column->addStretch();
    m_column->addLayout(bar);
}

QLineEdit* OptionsPage::textBox(const QString& name, Setting<std::string>& setting)
{
    return bound(named<QLineEdit>(name), setting);
}

QCheckBox* OptionsPage::checkBox(const QString& name, const QString& caption, Setting<bool>& setting)
{
    auto* box = named<QCheckBox>(name, caption);
    bound(box, setting);
    return box;
}

QPushButton* OptionsPage::button(const QString& name, const QString& caption, std::function<void()> click)
{
    auto* button = named<QPushButton>(name, caption);
    connect(button, &QPushButton::clicked, button, std::move(click));
    return button;
}

QWidget* OptionsPage::note(const QString& text)
{
    auto* label = new QLabel(text);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QLayout* OptionsPage::row(std::initializer_list<QWidget*> widgets, bool packed)
{
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    if (packed)
        layout->addStretch();
    return layout;
}

} // namespace orvandel
