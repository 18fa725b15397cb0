#pragma once

#include "objects/ObjectFont.h"
#include "objects/ObjectInstruction.h"
#include "objects/ObjectKind.h"
#include "platform/Signal.h"

#include <QRectF>

#include <memory>
#include <optional>
#include <string>

namespace orvandel {

/// The colour of the bare panel and of buttons, for which palette index 7 stands on several kinds. It is
/// not the desktop's: instructions choose their text colours for a light ground.
inline constexpr Colour buttonFace = 0xF2EFED;

/// Where the error log says that a step of an object instruction was skipped.
inline constexpr std::string_view plotObjPlace = "frmmain.PlotObj  ";

/// One value setting on its way through the objects that it addresses.
struct ValueSetting {
    /// All that follows the "=".
    std::string_view text;
    const Fields& fields;
    /// The first field, as the objects before this one have left it.
    std::string first;
    /// No further object is visited.
    bool ended = false;
    /// From here on a failure is only logged, and the next object is visited.
    bool logsFailures = false;
};

/// What every plot object has and does; each kind is a class of its own. It is plain state: widgets show it
/// and pass on what the user does. Whoever assigns fields calls refresh() afterwards.
class TypePlotObj {
public:
    TypePlotObj(ObjectKind kind, std::string_view name);
    virtual ~TypePlotObj() = default;

    ObjectKind kind() const { return m_kind; }
    /// "POBJ:" and the kind's word in upper case.
    virtual std::string pType() const;
    /// ObjectTable::rename() changes it.
    const std::string& Name() const { return m_name; }
    /// It has been added to the table and not yet removed.
    bool isInTable() const { return m_serial != 0; }

    /// In percent of the panel, from its top left corner.
    virtual QRectF bounds() const { return {Left, Top, Width, Height}; }
    /// The height that a creation line must give to make this object again.
    double creationHeight() const;
    /// Fails for a negative size.
    void resize(double width, double height);

    /// Lets the widget catch up at the next frame, with whatever holds by then. Cheap enough for every data
    /// line.
    void refresh() const { changed.notify(); }

    /// Takes the fields of the creation line. If it fails, the object is never added.
    virtual void create(const Fields& fields);
    /// The last step of a creation, once the object is in the table.
    virtual void created() {}
    /// The SET verb, and so also the global word UPDATE.
    virtual void set(ValueSetting& setting) = 0;
    /// The CLEAR verb.
    virtual void clear(const Fields&) {}
    /// The TIP verb.
    virtual void setTip(std::string_view tip) { ToolTipText = tip; }
    /// The UPDATE verb, which was written as `verb`.
    virtual void setUpdate(std::string_view /*verb*/, std::string_view text) { Update = text; }
    /// Any verb that is none of the built-in ones. Says whether the object knows it.
    virtual bool setProperty(std::string_view /*name*/, std::string_view /*value*/) { return false; }
    /// Follows a MOVE and every layout of the panel.
    virtual void placed() {}
    virtual bool takesFocus() const { return false; }
    virtual bool hasFont() const { return true; }

    /// The named value `request`, if it is one of this object's. A built-in kind is asked for its name, with
    /// or without a suffix; a plug-in control is asked for every name.
    virtual std::optional<std::string> lookUp(std::string_view request) const;

    /// Instruction lines joined by "(ER)", in which "(ME)" stands for the name.
    std::string Code;
    /// What the global word UPDATE sets the object to.
    std::string Update;
    /// What the object's name stands for between parentheses.
    std::string Value;
    std::string ToolTipText;
    bool Visible = true;

    /// In percent of the panel. `Top` counts downwards, whereas instructions give 100 - `Top`.
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    Colour BackColor = buttonFace;
    Colour ForeColor = 0;
    ObjectFont font;

    Signal<> changed;

protected:
    /// The named value for a suffix in upper case, given without its ".".
    virtual std::optional<std::string> suffixValue(std::string_view suffix) const;

    using NamedNumber = std::pair<std::string_view, double>;
    static std::optional<std::string> numberNamed(std::string_view suffix,
                                                  std::span<const NamedNumber> numbers);

    /// The four numbers that ".X", ".Y", ".XP" and ".YP" read on every kind.
    struct Numbers {
        double X1, Y1, X2, Y2;
    };
    virtual Numbers numbers() const { return {}; }

    /// Palette index 7 as a background stands for the button face.
    void replaceGreyByButtonFace();

private:
    friend class ObjectTable;

    ObjectKind m_kind;
    std::string m_name;
    /// Grows with the place in the table; 0 outside it.
    std::uint64_t m_serial = 0;
};

/// Keeps an object alive while it is worked on.
using ObjectPointer = std::shared_ptr<TypePlotObj>;

/// Refers to an object for longer than a call, and notices when it is deleted.
class ObjectHandle {
public:
    ObjectHandle(const ObjectPointer& object = {})
        : m_object(object)
    {
    }

    /// Null once the object has left the table.
    ObjectPointer lock() const
    {
        auto object = m_object.lock();
        return object && object->isInTable() ? object : nullptr;
    }

private:
    std::weak_ptr<TypePlotObj> m_object;
};

/// A colour as named values give it: its palette index, or nothing.
std::string colourIndexText(Colour colour);

} // namespace orvandel
