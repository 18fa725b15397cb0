#include "files/ObjectSection.h"

#include "core/Options.h"
#include "files/FileHost.h"
#include "files/ObjectBlock.h"
#include "macro/Substitution.h"
#include "objects/PlotObjects.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QScreen>
#include <QWidget>

namespace orvandel {

namespace {

std::string block(std::string_view comment, const auto&... line)
{
    return concat(lineEnd, comment, lineEnd, "!POBJ ", line..., lineEnd);
}

std::string codeBlock(std::string_view comment, std::string_view name, std::string_view code)
{
    return trim(code).empty() ? "" : block(comment, name, ".C=", code);
}

} // namespace

std::string ObjectSection::BuildObj(const BuildOptions& options, SectionForm form) const
{
    const WindowOptions& window = m_needs.windowOptions;
    auto text = concat("!POBJ Clear\r\n!PPER ", numberText(window.plotPerX), ',', numberText(window.plotPerY),
                       lineEnd);
    if (options.chkAPER)
        text += applicationSize();
    text += specialObjects(form);
    if (form == SectionForm::Macro)
        text += timers();
    // A copy, since a plug-in may do anything while it is being asked.
    for (const auto objects = m_needs.objects.objTable.objects(); const auto& object : objects)
        text += objectBlock(*object, form, m_needs.reports);
    return text;
}

std::string ObjectSection::applicationSize() const
{
    const QWidget& window = m_needs.host.window();
    const QSize screen = window.screen()->size().expandedTo({1, 1});
    const auto percent = [](int part, int whole) {
        return signPositionText(std::min(100, 100 * part / whole));
    };
    return concat("!APER ", percent(window.width(), screen.width()), ',',
                  percent(window.height(), screen.height()), lineEnd);
}

std::string ObjectSection::specialObjects(SectionForm form) const
{
    const PlotObjects& objects = m_needs.objects;
    const Background& back = objects.oBack;
    const auto colour = back.BackColor() == buttonFace ? "7" : colourIndexText(back.BackColor());
    const auto& image = back.backImage();
    // A picture's name comes back from a plot file as it stands.
    return concat(block("' Set Back Color ******** ", "oBack=",
                        image.empty()                   ? colour
                        : form == SectionForm::PlotFile ? Substitution::verbatim(image)
                                                        : image),
                  codeBlock("' Back-click code ********", "oBack", back.oBackCode),
                  codeBlock("' Analog Arrival Code *******", "oAnalog", objects.oAnalogCode),
                  codeBlock("' Reset Code ********", "oReset", objects.oResetCode));
}

std::string ObjectSection::timers() const
{
    std::string text;
    for (char number = '0'; const ObjectTimer& timer : m_needs.objects.PTimer) {
        if (!timer.Code.empty()) {
            text += block(concat("' Timer ", number, " code and interval ********"), "oTimer", number,
                          ".C=", timer.Code);
            text += concat("!POBJ oTImer", number, number == '0' ? "= " : "=",
                           numberText(double(timer.interval().count()) / 1000), lineEnd);
        }
        ++number;
    }
    return text;
}

} // namespace orvandel
