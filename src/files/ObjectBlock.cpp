#include "files/ObjectBlock.h"

#include "core/Reports.h"
#include "macro/Substitution.h"
#include "objects/hosting/PluginObject.h"
#include "objects/kinds/BannerObject.h"
#include "objects/kinds/BarObject.h"
#include "objects/kinds/ButtonObject.h"
#include "objects/kinds/CheckObject.h"
#include "objects/kinds/DialObject.h"
#include "objects/kinds/ImageButtonObject.h"
#include "objects/kinds/LabelObject.h"
#include "objects/kinds/ListObject.h"
#include "objects/kinds/PlotAreaObject.h"
#include "objects/kinds/SliderObject.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace orvandel {

namespace {

using FieldList = std::vector<std::string>;

class BlockWriter {
public:
    BlockWriter(const TypePlotObj& object, SectionForm form, Reports& reports)
        : m_object(object)
        , m_form(form)
        , m_reports(reports)
    {
    }

    std::string write()
    {
        m_text = concat(lineEnd, "'   ", m_object.Name(), " -- ", replaceAll(m_object.pType(), "POBJ:", ""),
                        " *****", lineEnd);
        addKind();
        addClosingLines();
        return std::move(m_text);
    }

private:
    template <class Class>
    const Class& as() const
    {
        return dynamic_cast<const Class&>(m_object);
    }

    void addKind()
    {
        using enum ObjectKind;
        switch (m_object.kind()) {
        case Button:
            return addWithFont({field(as<ButtonObject>().Caption), fontSize()});
        case Check:
            return addWithFont(
                coloured({field(as<CheckObject>().Caption), numberText(as<CheckObject>().state())}));
        case Text:
            return addText(coloured({field(m_object.Value)}));
        case Label:
            return addText(coloured({field(m_object.Value)}, flag(as<LabelObject>().BorderStyle)));
        case Banner:
            return addWithFont(coloured({field(m_object.Value)}, numberText(as<BannerObject>().speed)));
        case StaticText:
            return addStaticText(as<TextObject>());
        case List:
        case Drop:
            return addList(as<ListObject>());
        case HSlider:
        case VSlider:
            return addSlider(as<SliderObject>());
        case HBar:
        case VBar:
            return addCreation({singleText(as<BarObject>().Max()), singleText(as<BarObject>().level())});
        case Meter:
        case Gauge:
            return addDial(as<DialObject>().scale);
        case Image:
        case ImageButton:
            return addImage(as<ImageObject>());
        case PlotArea:
            return addPlotArea(as<PlotAreaObject>());
        case PlugIn:
            return addPlugIn(as<PluginObject>());
        }
    }

    void addText(const FieldList& fields)
    {
        addWithFont(fields);
        // An empty field would make the object show its name.
        if (as<TextObject>().Text().empty())
            addVerb("Clear");
    }

    void addStaticText(const TextObject& box)
    {
        const auto text = onOneLine(box.Text());
        const bool fitsField = !contains(text, ',');
        addText(coloured({fitsField ? text : ""}));
        if (!fitsField) {
            addVerb("Clear");
            addVerb("ADD=", text);
        }
    }

    void addList(const ListObject& list)
    {
        const auto& items = list.items();
        const bool hasComma =
            std::ranges::any_of(items, [](const auto& item) { return contains(item, ','); });
        const auto inLine = hasComma ? 0 : std::min(items.size(), ListObject::mostCreationItems);
        FieldList fields{fontSize()};
        for (std::size_t i = 0; i < inLine; ++i)
            fields.push_back(field(items[i]));
        if (!hasComma && (list.kind() == ObjectKind::List || items.empty()))
            fields.emplace_back();
        addCreation(fields);
        for (auto i = inLine; i < items.size(); ++i)
            addVerb("Add=", onOneLine(items[i]));
        addFont();
    }

    void addSlider(const SliderObject& slider)
    {
        addCreation({numberText(slider.Min()), numberText(slider.Max()), numberText(slider.position())});
    }

    void addDial(const DialScale& scale)
    {
        addCreation({singleText(scale.minimum), singleText(scale.maximum), singleText(scale.alarmMinimum),
                     singleText(scale.alarmMaximum)});
    }

    void addImage(const ImageObject& image)
    {
        FieldList fields{field(image.Image0), flag(image.BorderStyle)};
        if (const auto* button = dynamic_cast<const ImageButtonObject*>(&image))
            fields.insert(fields.end(), {field(button->Image1), field(button->Value)});
        addCreation(fields);
    }

    void addPlotArea(const PlotAreaObject& area)
    {
        const auto end = [](double value) {
            return value == PlotAreaObject::automatic ? "A" : singleText(value);
        };
        addCreation({end(area.Y1), end(area.Y2), end(area.X1), end(area.X2), field(area.channel),
                     field(area.showGridFlag), field(area.refreshesFlag), field(area.XLabel),
                     field(area.YLabel)});
    }

    void addPlugIn(const PluginObject& control)
    {
        const auto step = [&](auto add) { m_reports.trap("frmmain.BuildObj", add); };
        step([&] { addCreation({control.call(&PluginControl::getInitString)}); });
        step([&] {
            for (const auto& [name, value] : control.initProperties())
                addVerb(name, '=', onOneLine(value));
        });
        if (m_form == SectionForm::Macro)
            return;
        step([&] {
            if (const auto data = control.call(&PluginControl::GetSaveData); !data.empty())
                m_text += concat("!O ", control.Name(), ".Load=", onOneLine(data), lineEnd);
        });
    }

    void addClosingLines()
    {
        if (!m_object.Update.empty())
            addVerb("U=", m_object.Update);
        if (!m_object.Visible)
            addVerb("V=0");
        // A tip is substituted once more when its line is handled.
        if (const auto& tip = m_object.ToolTipText; !tip.empty() && !contains(tip, "POBJ:")) {
            const auto text = onOneLine(tip);
            m_text += concat("!POBJ ", m_object.Name(),
                             ".tip=", isVerbatim() ? Substitution::verbatimTwice(text) : text, lineEnd);
        }
        if (!m_object.Code.empty()) {
            m_text += "'-- Event Code\r\n";
            addVerb("C=", m_object.Code, lineEnd);
        }
    }

    void addCreation(const FieldList& fields)
    {
        const auto word = m_object.kind() == ObjectKind::PlugIn ? replaceAll(m_object.pType(), "POCX:", "")
                                                                : std::string(traitsOf(m_object.kind()).word);
        const QRectF bounds = m_object.bounds();
        auto line = concat("!POBJ ", word, '.', m_object.Name(), '=');
        for (const double percent :
             {bounds.left(), 100 - bounds.top(), bounds.width(), m_object.creationHeight()})
            line += formatNumber(percent, "0.#") + ',';
        m_text += concat(kept(concat(line, join(fields, ","))), lineEnd);
    }

    void addWithFont(const FieldList& fields)
    {
        addCreation(fields);
        addFont();
    }

    void addFont()
    {
        const ObjectFont& font = m_object.font;
        addVerb("F=", field(font.FontName), ',', fontSize(), ',', flag(font.FontBold), ',',
                flag(font.FontItalic));
    }

    void addVerb(const auto&... pieces)
    {
        m_text += concat(kept(concat("!POBJ ", m_object.Name(), '.', pieces...)), lineEnd);
    }

    /// A plot file's texts come back as they stand. A plug-in control's lines are its own, to read as it
    /// wrote them.
    std::string kept(std::string line) const { return isVerbatim() ? Substitution::verbatim(line) : line; }
    bool isVerbatim() const
    {
        return m_form == SectionForm::PlotFile && m_object.kind() != ObjectKind::PlugIn;
    }

    /// `fields`, both colours, the font size, and whatever follows that.
    FieldList coloured(FieldList fields, const auto&... more) const
    {
        // An empty field gives black text, and leaves the button face; only a banner has colours of its own.
        const bool isBanner = m_object.kind() == ObjectKind::Banner;
        const auto back =
            isBanner && m_object.BackColor == buttonFace ? "7" : colourIndexText(m_object.BackColor);
        const auto fore = !isBanner && m_object.ForeColor == 0 ? "" : colourIndexText(m_object.ForeColor);
        fields.insert(fields.end(), {back, fore, fontSize(), more...});
        return fields;
    }

    /// A comma cannot be escaped, and would shift every later field.
    std::string field(std::string_view text) const
    {
        if (contains(text, ','))
            m_reports.ErrLog(concat("The text of ", m_object.Name(), " was cut at its comma: ", text));
        return onOneLine(before(text, ','));
    }

    std::string fontSize() const { return std::to_string(m_object.font.FontSize); }
    static std::string flag(bool on) { return on ? "1" : "0"; }

    const TypePlotObj& m_object;
    SectionForm m_form;
    Reports& m_reports;
    std::string m_text;
};

} // namespace

std::string objectBlock(const TypePlotObj& object, SectionForm form, Reports& reports)
{
    return BlockWriter(object, form, reports).write();
}

std::string onOneLine(std::string_view text)
{
    return withLineEnds(text, "\\n");
}

} // namespace orvandel
