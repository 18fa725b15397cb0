#include "objects/TypePlotObj.h"

#include "platform/Error.h"
#include "platform/Number.h"

namespace orvandel {

std::string colourIndexText(Colour colour)
{
    const auto index = QBColorIndex(colour);
    return index ? std::to_string(*index) : std::string();
}

TypePlotObj::TypePlotObj(ObjectKind kind, std::string_view name)
    : m_kind(kind)
    , m_name(name)
{
}

std::string TypePlotObj::pType() const
{
    return "POBJ:" + upper(traitsOf(m_kind).word);
}

double TypePlotObj::creationHeight() const
{
    return std::max(0.0, bounds().height() - traitsOf(m_kind).extraHeight);
}

void TypePlotObj::resize(double width, double height)
{
    if (width < 0 || height < 0)
        throw Error::invalidArgument();
    Width = toSingle(width);
    Height = toSingle(height);
}

void TypePlotObj::create(const Fields& fields)
{
    const KindTraits& traits = traitsOf(m_kind);
    Left = toSingle(fields.number(0));
    Top = toSingle(100 - fields.number(1));
    const bool takesHeight = !isBlank(fields[3]) && m_kind != ObjectKind::Drop;
    resize(isBlank(fields[2]) ? traits.defaultWidth : fields.number(2),
           (takesHeight ? fields.number(3) : traits.defaultHeight) + traits.extraHeight);
}

void TypePlotObj::replaceGreyByButtonFace()
{
    if (BackColor == paletteColours[7])
        BackColor = buttonFace;
}

std::optional<std::string> TypePlotObj::lookUp(std::string_view request) const
{
    if (!startsWithNoCase(request, m_name))
        return {};
    const auto rest = request.substr(m_name.size());
    if (rest.empty())
        return Value;
    if (rest.front() != '.')
        return {};
    return suffixValue(upper(rest.substr(1)));
}

std::optional<std::string> TypePlotObj::suffixValue(std::string_view suffix) const
{
    if (suffix == "BC")
        return colourIndexText(BackColor);
    if (suffix == "FC")
        return colourIndexText(ForeColor);

    const auto [X1, Y1, X2, Y2] = numbers();
    const QRectF place = bounds();
    const NamedNumber values[] = {
        {"X", X1},
        {"Y", Y1},
        {"XP", X2},
        {"YP", Y2},
        {"L", place.left()},
        {"R", place.right()},
        {"T", 100 - place.top()},
        {"B", 100 - place.bottom()},
        {"W", place.width()},
        {"H", place.height()},
    };
    return numberNamed(suffix, values);
}

std::optional<std::string> TypePlotObj::numberNamed(std::string_view suffix,
                                                    std::span<const NamedNumber> numbers)
{
    for (const auto& [name, number] : numbers) {
        if (name == suffix)
            return singleText(number);
    }
    return {};
}

} // namespace orvandel
