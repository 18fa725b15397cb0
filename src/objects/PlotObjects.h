#pragma once

#include "objects/Background.h"
#include "objects/ObjectCode.h"
#include "objects/ObjectTable.h"
#include "objects/ObjectTimer.h"
#include "objects/PanelMetrics.h"
#include "objects/hosting/PluginLoader.h"
#include "plot/MediaPictures.h"

namespace orvandel {

class FileGuard;
class InstructionTable;
class LookupFile;
class NamedValues;
class ObjectDrawing;
class ObjectFactory;
class ObjectSnapshots;
class ObjectVerbs;
class Plot;
class ProgramFolder;
class ValueTable;
struct DrawingCall;
struct FileOptions;
struct LogOptions;
struct Ranges;
struct Variables;
struct WindowOptions;
template <class Signature>
class KeywordTable;

/// The dashboard that "!POBJ" instructions lay out: the table of plot objects, and the five special objects
/// that stand for the panel, the two timers and two events. It needs no window; Panel shows it.
class PlotObjects {
public:
    struct Needs {
        InputBuffer& rawdatain;
        Latest& latest;
        const Variables& variables;
        const Ranges& ranges;
        WindowOptions& windowOptions;
        const FileOptions& fileOptions;
        const LogOptions& logOptions;
        Reports& reports;
        const ProgramFolder& folder;
        const FileGuard& guard;
        Clock& clock;
        Substitution& substitution;
        LookupFile& lookupFile;
        Plot& plot;
        MediaPictures& media;
        const NamedValues& namedValues;
        SecurityOptions& security;
        Prompts& prompts;
        Shell& shell;
    };

    explicit PlotObjects(const Needs& needs);
    ~PlotObjects();

    /// "!PPER", the drawing keyword "POBJ" and the named values of the objects.
    void addKeywords(InstructionTable& instructions, KeywordTable<void(DrawingCall&)>& drawingKeywords,
                     ValueTable& values);

    /// Carries out one object instruction, given without its keyword. A failure is reported, never thrown.
    /// A "!POBJ" line for which isDrawInstruction() holds belongs to the plot, as a "^POBJ" line.
    void PlotObj(std::string_view Data);

    /// Queues the code that follows a line of that kind. For an analog line that is the code of oAnalog and
    /// of the "DA_" objects; `plotted` is off for one that is used "for macro only".
    void runDataEvent(DataEvent event, bool plotted = true);

    /// Lays out the objects and the plot, and redraws the plot.
    void formResize();
    /// The objects' share of that: fonts are rescaled, and meters and gauges redrawn.
    void layOutObjects();
    /// Clears and grids the plot areas: all of them, or those that refresh.
    void objGrid(bool objGridAll = false);
    /// Selects an object and asks for the editor.
    void Load_Obj_Edit(const ObjectPointer& object);

    const PanelMetrics& metrics() const { return m_metrics; }
    /// For the panel, when its size changes.
    void setMetrics(const PanelMetrics& metrics);

    ObjectTable objTable;
    ObjectCode code;
    MediaPictures& media;
    PluginLoader plugIns;

    Background oBack;
    std::string oAnalogCode;
    std::string oResetCode;
    /// oTimer0 and oTimer1.
    std::array<ObjectTimer, 2> PTimer;

    /// The editor is to be shown, on `objTable.curObj`.
    Signal<> editRequested;
    /// The editor is to be shown as it stands.
    Signal<> editorRequested;
    /// The user has dragged `objTable.curObj` to a new place.
    Signal<> objectMoved;
    /// The user has dropped a new object on the panel, and will want to name it.
    Signal<> objectDropped;
    /// The macro-button menu is to pop up at this point of the screen.
    Signal<QPoint> macroMenuRequested;
    /// The SF verb.
    Signal<const ObjectPointer&> focusRequested;
    /// Notified by formResize(), before the plot is redrawn.
    Signal<> layingOut;

private:
    void dispatch(const ObjectInstruction& instruction);
    void clearAll();
    void updateAll();
    void setPlotShare(const Fields& fields);
    void tickBanners();

    const Needs m_needs;
    PanelMetrics m_metrics;
    std::unique_ptr<ObjectFactory> m_factory;
    std::unique_ptr<ObjectDrawing> m_drawing;
    std::unique_ptr<ObjectSnapshots> m_snapshots;
    std::unique_ptr<ObjectVerbs> m_verbs;
    /// Runs only while there is a banner.
    Timer tmrBanner;
    int m_depth = 0;
};

} // namespace orvandel
