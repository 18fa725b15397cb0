#include "objects/PlotObjects.h"

#include "core/KeywordTable.h"
#include "core/Options.h"
#include "core/Reports.h"
#include "core/Variables.h"
#include "macro/Substitution.h"
#include "objects/ObjectDrawing.h"
#include "objects/ObjectFactory.h"
#include "objects/ObjectSnapshots.h"
#include "objects/ObjectVerbs.h"
#include "objects/kinds/BannerObject.h"
#include "objects/kinds/PlotAreaObject.h"
#include "plot/Plot.h"

#include <QScopedValueRollback>

namespace orvandel {

namespace {

/// Instructions run inside one another through UPDATE, drawings and replays, but never need to go deeper.
constexpr int deepestNesting = 4;

bool isBanner(const ObjectPointer& object)
{
    return object->kind() == ObjectKind::Banner;
}

} // namespace

PlotObjects::PlotObjects(const Needs& needs)
    : code(needs.rawdatain, needs.latest, needs.substitution, needs.reports)
    , media(needs.media)
    , plugIns({needs.folder, needs.security, needs.clock, needs.prompts, needs.shell})
    , oBack(media)
    , PTimer{{{needs.clock, code, "!POBJ Update"}, {needs.clock, code}}}
    , m_needs(needs)
    , m_factory(std::make_unique<ObjectFactory>(*this, m_needs))
    , m_drawing(std::make_unique<ObjectDrawing>(objTable, oBack, needs.plot))
    , m_snapshots(std::make_unique<ObjectSnapshots>(m_needs))
    , m_verbs(std::make_unique<ObjectVerbs>(*this, m_needs, *m_drawing, *m_snapshots))
    , tmrBanner(needs.clock, [this] { tickBanners(); })
{
    objTable.changed.connect([this] {
        if (const bool isNeeded = std::ranges::any_of(objTable.objects(), isBanner);
            isNeeded != tmrBanner.isRunning())
            tmrBanner.start(isNeeded ? 100ms : 0ms);
    });
    needs.plot.clearPanel.connect([this] { oBack.eraseDrawings(); });
    needs.plot.objGrid.connect([this](bool objGridAll) { objGrid(objGridAll); });
    needs.plot.wasReset.connect([this] { code.run(oResetCode); });
}

PlotObjects::~PlotObjects() = default;

void PlotObjects::addKeywords(InstructionTable& instructions, DrawingTable& drawingKeywords,
                              ValueTable& values)
{
    instructions.add("PPER", [this](Argument a) { setPlotShare(a.fields()); });
    drawingKeywords.add("POBJ", [this](DrawingCall& call) {
        m_drawing->oBackDraw.clear();
        PlotObj(call.arguments);
        if (!m_drawing->oBackDraw.empty())
            call.arguments = std::exchange(m_drawing->oBackDraw, {});
    });
    values.addLookup([this](std::string_view name) -> std::optional<Value> {
        auto text = objTable.lookUp(name);
        if (!text)
            text = oBack.lookUp(name);
        if (!text)
            return {};
        std::erase_if(*text, [](char c) { return c == '\r' || c == '\n'; });
        return std::move(*text);
    });
}

void PlotObjects::PlotObj(std::string_view Data)
{
    const QScopedValueRollback nested(m_depth, m_depth + 1);
    std::string_view PendingErr = "Plot Object Error:   ";
    try {
        if (m_depth > deepestNesting)
            throw Error::overflow();
        if (m_needs.logOptions.chkPOBJ)
            m_needs.reports.lstLog.add("!POBJ " + m_needs.substitution.substituted(Data));

        const auto word = trim(Data);
        if (equalsNoCase(word, "CLEAR"))
            return clearAll();
        if (equalsNoCase(word, "UPDATE"))
            updateAll();
        else if (objTable.objCount() > 0 && (equalsNoCase(word, "LOCK") || equalsNoCase(word, "UNLOCK")))
            objTable.objLock = equalsNoCase(word, "LOCK");

        // Even those three words go on, as a value setting for an object that bears the word as its name.
        PendingErr = "Object Error: ";
        dispatch(ObjectInstruction(Data));
    } catch (const Error&) {
        m_needs.reports.ErrLog(concat(PendingErr, Data));
    }
}

void PlotObjects::dispatch(const ObjectInstruction& instruction)
{
    m_needs.latest.meName = instruction.target;
    if (containsNoCase(instruction.target, "_OBJ")) {
        m_factory->createPlugIn(instruction);
    } else if (const KindTraits* kind = findKind(instruction.target)) {
        m_factory->create(*kind, instruction);
    } else {
        m_verbs->apply(instruction);
    }
}

void PlotObjects::clearAll()
{
    if (m_drawing->isDrawing())
        throw Error("A drawing cannot delete objects");
    for (ObjectTimer& timer : PTimer) {
        timer.setInterval(0);
        timer.Code.clear();
    }
    oBack.reset();
    oAnalogCode.clear();
    oResetCode.clear();
    if (objTable.objCount() > 0)
        m_factory->plugInCtlCount = 0;
    objTable.clear();
    m_needs.windowOptions.plotPerX = 100;
    m_needs.windowOptions.plotPerY = 100;
    formResize();
}

void PlotObjects::updateAll()
{
    for (const auto& object : ObjectTable::Objects(objTable.objects())) {
        if (object->Update.empty())
            continue;
        std::string text = replaceAllNoCase(replaceAll(object->Update, "(ER)", ""), "(ME)", object->Name());
        std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
        PlotObj(m_needs.substitution.substituted(concat(object->Name(), ".Set=", text)));
    }
}

void PlotObjects::runDataEvent(DataEvent event, bool plotted)
{
    const bool isAnalog = event == DataEvent::Analog;
    if (isAnalog)
        code.run(oAnalogCode, {.breakInAnyCase = true});
    for (const auto& object : objTable.drivenBy(event))
        code.run(*object, {.breakInAnyCase = true, .nameInAnyCase = isAnalog && plotted});
}

void PlotObjects::setPlotShare(const Fields& fields)
{
    m_needs.windowOptions.plotPerX = std::min(fields.number(0), 100.0);
    m_needs.windowOptions.plotPerY = std::min(fields.number(1), 100.0);
    if (fields.number(0) < 0 || fields.number(1) < 0)
        m_needs.reports.ErrTrap("frmmain.form_resize", Error::invalidArgument().what());
    formResize();
}

void PlotObjects::formResize()
{
    layOutObjects();
    layingOut.notify();
    m_needs.plot.redraw();
}

void PlotObjects::layOutObjects()
{
    oBack.frame.setSize({100, 100});
    for (const auto& object : ObjectTable::Objects(objTable.objects())) {
        object->font.rescale();
        object->refresh();
        m_needs.reports.trap("frmmain.formresize", [&] { object->placed(); });
    }
}

void PlotObjects::setMetrics(const PanelMetrics& metrics)
{
    m_metrics = metrics;
    oBack.fitTo(metrics);
}

void PlotObjects::objGrid(bool objGridAll)
{
    for (const auto& object : objTable.objects()) {
        auto* area = dynamic_cast<PlotAreaObject*>(object.get());
        if (area && (objGridAll || area->refreshes()))
            m_needs.reports.trap("frmmain.ObjGrid", [&] { area->restart(); });
    }
}

void PlotObjects::Load_Obj_Edit(const ObjectPointer& object)
{
    objTable.curObj = object;
    editRequested.notify();
}

void PlotObjects::tickBanners()
{
    for (const auto& object : objTable.objects()) {
        if (isBanner(object))
            static_cast<BannerObject&>(*object).tick();
    }
}

} // namespace orvandel
