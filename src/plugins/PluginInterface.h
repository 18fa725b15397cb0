#pragma once

// All that the program and a plug-in control know of each other.
//
// A plug-in is a Qt plug-in module "Name.ocx" in the program's "Controls" folder. Its entry class implements
// PluginFactory, and its metadata names the class that it makes: {"class": "Name.Name_obj"}. The line
// "!POBJ Name_OBJ.object=x,y,width,height" then puts one of its controls on the panel.
//
// Every call, in either direction, is made on the user-interface thread, and texts are bytes as in the
// protocol. A call that fails throws. The two sides are built apart and share no classes but those of the
// standard library and Qt, so each catches the other's failures as std::exception and uses no dynamic_cast on
// the other's objects.

#include <QtPlugin>

#include <memory>
#include <string>
#include <string_view>

class QWidget;

namespace orvandel {

class Clock;
class Prompts;
class Shell;

/// The callbacks. Each control is given a host of its own, which therefore knows who is calling. A control
/// may call back from inside an operation, but not while it is being made or destroyed.
class PluginHost {
public:
    struct ObjectInfo {
        /// The type code: "POBJ:OMETER", "POCX:VISTREL_OBJ".
        std::string type;
        std::string name;
    };

    virtual ~PluginHost() = default;

    /// The value of a name such as "AINVAL3" or "APATH"; the name itself if it has none.
    virtual std::string macValues(std::string_view name) = 0;
    /// Queues instruction lines, separated by CR, to run next. None runs before the call has returned.
    virtual void QueueFront(std::string_view text) = 0;
    /// Shows a failure in the log window and the status bar.
    virtual void LogError(std::string_view text) = 0;
    /// The number of objects on the panel.
    virtual int getControlNum() = 0;
    /// One of them, counted from 1; empty texts for any other number.
    virtual ObjectInfo getControls(int num) = 0;
    /// Opens the object editor on the caller. Controls ask for it on Shift and the right mouse button.
    virtual void Load_Obj_Edit() = 0;
    /// Queues the caller's action code.
    virtual void runControlCode() = 0;
};

/// How the object editor lets the user change a property.
enum class PropertyEditor {
    None = 0,
    Text = 1,
    /// The values are "0" and "1".
    Check = 2,
    EditableList = 3,
    FixedList = 4,
    /// A text box, and a button that calls EditSpecial().
    Special = 5,
};

/// A control: a face, and a table of properties whose values are texts.
///
/// Rows are numbered from 0 to GetControlPropNumber(); any other number fails. A row without a name is not
/// listed, saved or restored. Names are matched without regard to case, and the first matching row counts.
///
/// A saved control is its creation line, which ends in getInitString(); a property line for each row that
/// GetControlPropInit() flags; and the property "Load" with the value GetSaveData(). Reopening replays these.
class PluginControl {
public:
    virtual ~PluginControl() = default;

    /// A control has at most one face, and works without it. The host places and sizes the face, and destroys
    /// it before the control. The device may have both removed while the control is waiting in a dialog.
    virtual std::unique_ptr<QWidget> createFace() = 0;

    /// Called once when the control becomes a plot object, and never for a preview. `ControlNum` is its place
    /// among the objects at that moment. `initString` is all that follows the "=" of the creation line: four
    /// fields of geometry, which may be missing, and then the control's own.
    virtual void init(int ControlNum, std::string_view initString) = 0;
    /// The control's own fields of the creation line, without a line break.
    virtual std::string getInitString() = 0;
    /// Sets a property or runs a keyword. False means that the control does not know the name.
    virtual bool SetControlProp(std::string_view propName, std::string_view value) = 0;
    virtual std::string getControlTip() = 0;
    virtual void setControlTip(std::string_view tip) = 0;
    /// Takes the value of "!POBJ object=value".
    virtual void setString(std::string_view text) = 0;
    /// Answers "(object.property)". "DEFAULT", in capitals, asks for what "(object)" stands for.
    virtual std::string GetControlProp(std::string_view propName) = 0;
    virtual std::string GetControlPropByNum(int propNum) = 0;
    /// The editor's help text for a property; may be empty.
    virtual std::string GetControlPropTip(std::string_view propName) = 0;
    virtual std::string GetControlPropName(int propNum) = 0;
    /// The number of the last row.
    virtual int GetControlPropNumber() = 0;
    /// Whether the row is written into plot and macro files.
    virtual bool GetControlPropInit(int propNum) = 0;
    /// Whether "!SSET" keeps the row in the settings store.
    virtual bool GetControlSaveReg(int propNum) = 0;
    /// The editor's hint on what setString() expects.
    virtual std::string GetSetString() = 0;
    virtual PropertyEditor GetType(std::string_view propName) = 0;
    /// The choices of a list editor, separated by commas.
    virtual std::string GetPropList(std::string_view propName) = 0;
    virtual std::string GetSaveData() = 0;
    /// The size of a control whose creation line gives none, in percent of the panel.
    virtual int defaultHeight() = 0;
    virtual int defaultWidth() = 0;
    /// Runs the control's own editor for a property. The host sets the property to the result.
    virtual std::string EditSpecial(std::string_view propName) = 0;
};

/// What a control is lent for as long as it lives. Its timers, boxes and help pages go through the program's
/// own clock, prompts and shell (see platform/).
struct PluginSite {
    PluginHost& host;
    Clock& clock;
    Prompts& prompts;
    Shell& shell;
};

/// The entry class of a module.
class PluginFactory {
public:
    virtual ~PluginFactory() = default;

    virtual std::unique_ptr<PluginControl> create(const PluginSite& site) = 0;
};

} // namespace orvandel

/// The version goes up with every change to this header, or to Clock, Prompts or Shell, that breaks built
/// modules.
#define ORVANDEL_PLUGIN_IID "Orvandel.PluginFactory/1"

Q_DECLARE_INTERFACE(orvandel::PluginFactory, ORVANDEL_PLUGIN_IID)
