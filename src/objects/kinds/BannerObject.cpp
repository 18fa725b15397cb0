#include "objects/kinds/BannerObject.h"

namespace orvandel {

BannerObject::BannerObject(std::string_view name)
    : TypePlotObj(ObjectKind::Banner, name)
{
    BackColor = paletteColours[9];
    ForeColor = paletteColours[14];
}

void BannerObject::create(const Fields& fields)
{
    TypePlotObj::create(fields);
    Text = Value = orElse(fields[4], Name() + ".... Banner Object  ");
    takeColour(BackColor, fields[5]);
    replaceGreyByButtonFace();
    takeColour(ForeColor, fields[6]);
    if (!fields[7].empty())
        font.setDesignSize(fields.number(7));
    if (fields.number(8) != 0)
        speed = fields.number(8);
}

void BannerObject::set(ValueSetting& setting)
{
    if (!setting.first.empty())
        Value = setting.first;
    takeColour(BackColor, setting.fields[1]);
    takeColour(ForeColor, setting.fields[2]);
    if (!setting.fields[3].empty())
        speed = setting.fields.number(3);
}

void BannerObject::tick()
{
    if (double(++m_ticks) <= speed)
        return;
    m_ticks = 0;

    const std::string round = "  " + Value;
    if (++m_position > round.size())
        m_position = 1;
    Text = round.substr(m_position - 1) + round;
    refresh();
}

} // namespace orvandel
