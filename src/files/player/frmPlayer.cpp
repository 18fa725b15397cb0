#include "files/player/frmPlayer.h"

#include "core/History.h"
#include "core/Options.h"
#include "core/Reports.h"
#include "core/Variables.h"
#include "files/FileHost.h"
#include "files/PlotFiles.h"
#include "files/Snapshots.h"
#include "files/player/FileBrowser.h"
#include "files/player/PicturePreview.h"
#include "platform/Number.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/Widgets.h"
#include "plot/Plot.h"
#include "plot/Replay.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace orvandel {

namespace {

QPushButton* commandButton(const char* name, const QString& caption, std::function<void()> command)
{
    auto* button = named<QPushButton>(name, caption);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, std::move(command));
    return button;
}

QSlider* addSlider(QBoxLayout& column, const char* name, const char* labelName, const QString& caption)
{
    auto* slider = named<QSlider>(name, Qt::Horizontal);
    slider->setTickPosition(QSlider::TicksBelow);
    auto* label = named<QLabel>(labelName, caption);
    label->setBuddy(slider);
    auto* number = new QLabel("0");
    QObject::connect(slider, &QSlider::valueChanged, number, qOverload<int>(&QLabel::setNum));
    auto* heading = new QHBoxLayout;
    heading->addWidget(label, 1);
    heading->addWidget(number);
    column.addLayout(heading);
    column.addWidget(slider);
    return slider;
}

QLineEdit* readout(const char* name, const Setting<std::string>& text)
{
    auto* box = named<QLineEdit>(name);
    box->setReadOnly(true);
    text.changed.connect(box, [box, &text] {
        box->setText(toQString(*text));
        box->setCursorPosition(0);
    });
    return box;
}

constexpr std::string_view unspecifiedFailure = "An unspecified error occurred loading the file";

void showFailure(Prompts& prompts, std::string_view text, std::string_view reason)
{
    prompts.show(
        {.text = std::string(text), .detail = std::string(reason), .icon = MessageBox::Icon::Warning});
}

} // namespace

frmPlayer::frmPlayer(const Needs& needs)
    : QDialog(&needs.host.window())
    , m_needs(needs)
    , m_placement{needs.store.section(), "Player", {840, 1545, 3045, 6645}, "2"}
    , m_stepTimer(needs.clock, [this] { step(); })
    , PicImage(new PicturePreview(needs.host.plotPanel()))
{
    setObjectName("frmPlayer");
    setWindowTitle("Player");
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);

    Replay& replay = needs.plot.replay();
    replay.playerOpen = true;
    replay.rewind();
    replay.txtPoint = replay.txtData = std::string();

    auto* column = new QVBoxLayout(this);
    column->addLayout(makeSliders());
    column->addLayout(makeButtons());
    column->addWidget(readout("txtPoint", replay.txtPoint));
    column->addWidget(readout("txtData", replay.txtData));
    column->addLayout(makeBrowser(), 1);
    fitPositions();
    cmdPlay->setFocus();
    m_placement.restore(*this);
}

QLayout* frmPlayer::makeSliders()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    hscdatapos = addSlider(*column, "hscdatapos", "Label1", "Data Position");
    connect(hscdatapos, &QSlider::valueChanged, this,
            [this](int position) { m_needs.plot.replay().PlayData(std::size_t(position)); });
    hscspeed = addSlider(*column, "hscspeed", "Label2", "Delay (mSec)");
    hscspeed->setRange(0, 2000);
    hscspeed->setPageStep(200);
    hscspeed->setTickInterval(100);
    return column;
}

QLayout* frmPlayer::makeButtons()
{
    cmdPlay = commandButton("cmdPlay", "Play", [this] {
        showPlot();
        setPlaying(!m_playing);
    });
    cmdReset = commandButton("cmdReset", "&Reset", [this] { hscdatapos->setValue(0); });
    chkLoop = named<QCheckBox>("chkLoop", "Loop");
    cmdOpen = commandButton("cmdOpen", "Open Plot", [this] {
        if (m_needs.plotFiles.chooseAndOpen())
            showOpenedPlot();
    });

    auto* grid = new QGridLayout;
    grid->addWidget(cmdPlay, 0, 0);
    grid->addWidget(cmdReset, 0, 1);
    grid->addWidget(chkLoop, 0, 2);
    grid->addWidget(cmdOpen, 1, 0);
    grid->addWidget(commandButton("cmdSnapShot", "SnapShot", [this] { m_needs.snapshots.autoSnapshot(); }), 1,
                    1);
    auto* pages = new QHBoxLayout;
    for (const bool page1 : {false, true}) {
        auto* option =
            named<QRadioButton>(page1 ? "optPage1" : "optPage", page1 ? "View Page 1" : "View Page 0");
        m_needs.displayOptions.mnuView1.watch(option,
                                              [=](bool viewed) { option->setChecked(viewed == page1); });
        connect(option, &QRadioButton::clicked, this, [this, page1] { viewPage(page1); });
        option->setDisabled(page1 && m_needs.displayOptions.mnuSplitScreenV);
        pages->addWidget(option);
    }
    grid->addLayout(pages, 2, 0, 1, 3);
    return grid;
}

QLayout* frmPlayer::makeBrowser()
{
    auto* browser = new FileBrowser(m_needs.reports, "frmplayer");
    browser->fileSelected.connect([this](const std::string& path) { File1_Click(path); });
    browser->fileOpened.connect([this](const std::string& path) { File1_DblClick(path); });
    browser->showFolder(m_needs.folder.data(), "frmplayer form_load  ");

    auto* folders = new QHBoxLayout;
    folders->addWidget(commandButton("Command1", "Macro", [=, this] {
        browser->showFolder(macroFolder(m_needs.folder, m_needs.macroFiles), "frmplayer command1  ");
    }));
    folders->addWidget(commandButton("Command2", "Media", [=, this] {
        browser->showFolder(m_needs.folder.media(), "frmplayer command2_click  ");
    }));
    folders->addWidget(commandButton("Command3", "Data", [=, this] {
        browser->showFolder(m_needs.folder.data(), "frmplayer command3  ");
    }));

    auto* chkStretch = named<QCheckBox>("chkStretch", "Actual Size");
    connect(chkStretch, &QCheckBox::toggled, PicImage, &PicturePreview::setActualSize);
    Label3 = named<QLabel>("Label3", "Showing Plot");
    auto* view = new QHBoxLayout;
    view->addWidget(Label3, 1);
    view->addWidget(chkStretch);

    auto* column = new QVBoxLayout;
    column->addLayout(folders);
    column->addWidget(browser, 1);
    column->addLayout(view);
    return column;
}

void frmPlayer::done(int result)
{
    setPlaying(false);
    m_placement.save(*this);
    if (PicImage)
        PicImage->showPanel();
    delete PicImage;
    Replay& replay = m_needs.plot.replay();
    replay.playerOpen = false;
    replay.rewind();
    m_needs.plot.redraw();
    QDialog::done(result);
}

void frmPlayer::fitPositions()
{
    const int samples = std::max(1, int(m_needs.history.DatPointer()));
    hscdatapos->setValue(0);
    hscdatapos->setMaximum(samples);
    hscdatapos->setPageStep(clampToInt(samples / 10.0, 1, samples));
    hscdatapos->setTickInterval(hscdatapos->pageStep());
}

void frmPlayer::showOpenedPlot()
{
    showPlot();
    fitPositions();
    hscdatapos->setValue(hscdatapos->maximum());
}

void frmPlayer::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    cmdPlay->setText(playing ? "Pause" : "Play");
    cmdReset->setDisabled(playing);
    cmdOpen->setDisabled(playing);
    setCursor(playing ? Qt::BusyCursor : Qt::ArrowCursor);
    if (playing) {
        m_needs.reports.showStatus("Playing Data");
        step();
    } else {
        m_stepTimer.stop();
        m_needs.reports.status = std::string();
    }
}

void frmPlayer::step()
{
    // A "PAUS" record is holding the replay up.
    if (m_needs.plot.replay().playBusy)
        return m_stepTimer.startOnce(10ms);
    const bool atEnd = hscdatapos->value() == hscdatapos->maximum();
    if (atEnd && !chkLoop->isChecked())
        return setPlaying(false);
    hscdatapos->setValue(atEnd ? 0 : hscdatapos->value() + 1);
    m_stepTimer.startOnce(Milliseconds(hscspeed->value()));
}

void frmPlayer::viewPage(bool page1)
{
    m_needs.displayOptions.mnuView1 = page1;
    showPlot();
    // Of the player's commands only this one and closing bring the objects back after a picture.
    if (!page1)
        PicImage->showPanel();
}

void frmPlayer::showPlot()
{
    PicImage->showPlot();
    Label3->setText("Showing Plot");
}

void frmPlayer::File1_Click(const std::string& path)
{
    if (!isPictureName(path))
        return;
    showMediaPath(path);
    try {
        PicImage->showFile(path);
        Label3->setText("Showing Pic");
    } catch (const Error& error) {
        showFailure(m_needs.prompts, "An error occurred loading the file", error.what());
    }
}

void frmPlayer::File1_DblClick(const std::string& path)
{
    try {
        if (endsWithNoCase(path, "PLT")) {
            m_needs.plotFiles.OpenPlot(path);
            showOpenedPlot();
        } else if (endsWithNoCase(path, "WAV")) {
            showMediaPath(path);
            m_sound = startSound(m_needs.folder, path);
        } else if (endsWithNoCase(path, "TXT")) {
            editText(path);
        }
    } catch (const Error& error) {
        showFailure(m_needs.prompts, unspecifiedFailure, error.what());
    }
}

/// Shows the name by which an instruction would reach the file.
void frmPlayer::showMediaPath(const std::string& path)
{
    const auto media = m_needs.folder.media();
    m_needs.plot.replay().txtData =
        liesIn(path, media) ? replaceAll(from(path, media.size()), "/", "\\") : path;
}

void frmPlayer::editText(const std::string& path)
{
    // The box may come after the player has closed.
    const auto failure = "No program is set up to open " + path;
    const auto failedLater = [&prompts = m_needs.prompts, failure] {
        showFailure(prompts, unspecifiedFailure, failure);
    };
    if (!m_needs.shell.editText(path, failedLater))
        throw Error(failure);
}

} // namespace orvandel
