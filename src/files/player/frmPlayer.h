#pragma once

#include "platform/SettingsStore.h"
#include "platform/Timer.h"
#include "platform/WindowPlacement.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QSlider;

namespace orvandel {

class FileBrowser;
class FileHost;
class History;
class PicturePreview;
class Plot;
class PlotFiles;
class ProgramFolder;
class Prompts;
class Reports;
class Shell;
class Snapshots;
struct DisplayOptions;
struct MacroFiles;

/// The data player: it replays the stored samples in the main window step by step, and browses the user's
/// plots, pictures, sounds and logs. It is modal, and deletes itself when it is closed.
class frmPlayer : public QDialog {
public:
    struct Needs {
        FileHost& host;
        Clock& clock;
        Prompts& prompts;
        Shell& shell;
        const ProgramFolder& folder;
        SettingsStore& store;
        Reports& reports;
        DisplayOptions& displayOptions;
        const MacroFiles& macroFiles;
        const History& history;
        Plot& plot;
        PlotFiles& plotFiles;
        Snapshots& snapshots;
    };

    explicit frmPlayer(const Needs& needs);

    void done(int result) override;

private:
    QLayout* makeSliders();
    QLayout* makeButtons();
    QLayout* makeBrowser();

    void fitPositions();
    void showOpenedPlot();
    void setPlaying(bool playing);
    void step();
    void viewPage(bool page1);
    void showPlot();

    void File1_Click(const std::string& path);
    void File1_DblClick(const std::string& path);
    void showMediaPath(const std::string& path);
    void editText(const std::string& path);

    Needs m_needs;
    WindowPlacement m_placement;
    Timer m_stepTimer;
    bool m_playing = false;
    std::unique_ptr<QObject> m_sound;

    QSlider* hscdatapos;
    QSlider* hscspeed;
    QPushButton* cmdPlay;
    QPushButton* cmdReset;
    QPushButton* cmdOpen;
    QCheckBox* chkLoop;
    QLabel* Label3;
    QPointer<PicturePreview> PicImage;
};

} // namespace orvandel
