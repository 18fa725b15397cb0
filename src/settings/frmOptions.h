#pragma once

#include "platform/ToolWindow.h"

class QTabWidget;

namespace orvandel {

class Configuration;
class InputBuffer;
class Link;
class Spans;
struct FileOptions;
struct PlotOptions;

/// The configuration dialog. It only shows settings: nothing depends on its ever being opened.
class frmOptions final : public ToolWindow {
public:
    struct Needs {
        SettingsStore& store;
        Configuration& configuration;
        Spans& spans;
        Link& link;
        InputBuffer& rawdatain;
        FileOptions& fileOptions;
        PlotOptions& plotOptions;
    };

    frmOptions(QWidget* parent, const Needs& needs);

    /// Adds the last page, and takes ownership of it.
    void addButtonsPage(QWidget* page);
    /// "Configure Port": shows or hides the window, and turns to the "Port" page.
    void mnuConfigPort_Click();

private:
    QTabWidget* m_tabs;
    QWidget* m_portPage;
};

} // namespace orvandel
