#include "files/PlotFiles.h"

#include "core/FileGuard.h"
#include "core/PlotTime.h"
#include "core/Reports.h"
#include "files/FileNames.h"
#include "files/ObjectSection.h"
#include "files/PlotFileFormat.h"
#include "files/PlotLoader.h"
#include "files/SettingsSection.h"
#include "macro/Routines.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "plot/Plot.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>

namespace orvandel {

namespace {

constexpr auto plotFilter = "Plots (*.plt);;All Files (*)";

[[nodiscard]] auto showHourglass()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard(QGuiApplication::restoreOverrideCursor);
}

} // namespace

PlotFiles::PlotFiles(const Needs& needs)
    : m_needs(needs)
    , m_currentFile(needs.folder.data("Untitled.plt"))
    , m_chosenForSaving(m_currentFile)
{
}

void PlotFiles::addInstructions(InstructionTable& table)
{
    table.addSwitch("FORM", m_needs.options.mnuForm);
    table.add("SAVP", [this](Argument a) { saveByInstruction(a.trimmed()); });
    table.add("NAMA", [this](Argument a) {
        if (m_needs.guard.allows(a.trimmed() + ".plt"))
            m_needs.options.txtAuotSaveTitle = a.trimmed();
    });
}

void PlotFiles::SavePlot(const std::string& path, const AccessCheck& check)
{
    const auto hourglass = showHourglass();
    m_needs.reports.showStatus("Saving Plot");

    savingPlot.notify();
    auto options = editorOptions();
    std::vector sections{m_needs.settingsSection.BuildData(options, SectionForm::PlotFile)};
    if (m_needs.options.mnuForm)
        sections.push_back(m_needs.objectSection.BuildObj(options, SectionForm::PlotFile));
    QDir().mkdir(toQPath(m_needs.folder.data()));
    try {
        writePlotFile(path,
                      {sections, m_needs.constantDrawings, m_needs.lstMsgs, m_needs.time.dataStartTime,
                       m_needs.loader.startTimeIsDate(), m_needs.history},
                      check);
    } catch (const Error& error) {
        throw Error(concat("Plot not saved: ", error.what()));
    }
    // A name that failed is not offered again: its folder may be missing, or one where a file box hangs.
    m_currentFile = path;
    m_needs.reports.showStatus("Plot Saved");
}

void PlotFiles::OpenPlot(const std::string& path)
{
    m_currentFile = path;
    m_needs.loader.load(path);
}

void PlotFiles::saveByInstruction(const std::string& name)
{
    // A title lies in the "Data" folder even if it holds a ":".
    const auto stem = name.empty() ? concat(m_needs.folder.data(), '/',
                                            titleOr(*m_needs.windowOptions.plotTitle, "Untitled"), '_')
                                   : name;
    if (m_needs.guard.allows(stem + ".plt"))
        saveStamped(stem, "mm-dd-yy");
}

void PlotFiles::autoSave()
{
    saveStamped(*m_needs.options.txtAuotSaveTitle, "mm-dd");
}

void PlotFiles::saveStamped(std::string_view name, std::string_view dateMask)
{
    const auto stamp = m_needs.options.chkAppendDT ? fileNameStamp(m_needs.clock.now(), dateMask) : "";
    if (const auto path = m_needs.guard.writable(concat(name, stamp, ".plt")))
        SavePlot(*path, m_needs.guard);
}

void PlotFiles::mnuOpenPlot_Click()
{
    const auto path = m_needs.prompts.chooseFile({
        .path = m_currentFile,
        .filter = "Plots (*.plt);;Macros (*.vqm);;Logs (*.txt);;Snapshots (*.jpg);;All Files (*)",
        .defaultExtension = "plt",
    });
    if (!path)
        return;
    m_needs.macroOptions.mnuNewPStartup = false;
    showingFailure([&] { openByType(*path); });
}

void PlotFiles::openByType(const std::string& path)
{
    m_currentFile = path;
    if (endsWithNoCase(path, ".plt"))
        return OpenPlot(path);
    if (endsWithNoCase(path, ".vqm"))
        m_needs.routines.runFile(path);
    else if (const auto failure = "No program is set up to open " + path;
             !m_needs.shell.openDocument(path, [this, failure] { showFailure(failure); }))
        throw Error(failure);
    m_needs.plot.redraw();
}

bool PlotFiles::chooseAndOpen()
{
    const auto path =
        m_needs.prompts.chooseFile({.path = m_currentFile, .filter = plotFilter, .defaultExtension = "plt"});
    return path && showingFailure([&] { OpenPlot(*path); });
}

void PlotFiles::mnuFileSavePlot_Click()
{
    const auto path = m_needs.prompts.chooseFile({
        .purpose = FileBox::Purpose::Save,
        .path = m_chosenForSaving,
        .filter = plotFilter,
        .defaultExtension = "plt",
    });
    if (path && showingFailure([&] { SavePlot(*path); }))
        m_chosenForSaving = *path;
}

void PlotFiles::mnuForm_Click()
{
    Setting<bool>& mnuForm = m_needs.options.mnuForm;
    mnuForm = !mnuForm;
    if (mnuForm)
        m_needs.prompts.inform("To use the entire form, it must\r\nremain visible on the desktop.");
}

bool PlotFiles::showingFailure(const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const Error& error) {
        showFailure(error.what());
        return false;
    }
}

/// Also for a failure known only after the command has returned.
void PlotFiles::showFailure(std::string_view reason)
{
    m_needs.reports.ErrLog(reason);
    m_needs.prompts.warnOf(reason);
}

} // namespace orvandel
