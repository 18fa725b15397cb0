#include "objeditor/palettes/MediaBrowser.h"

#include "files/player/FileBrowser.h"
#include "objects/PlotObjects.h"
#include "objeditor/Boxes.h"
#include "objeditor/Dragging.h"
#include "objeditor/PictureBox.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Sound.h"

#include <QClipboard>
#include <QListWidget>

namespace orvandel {

MediaBrowser::MediaBrowser(const ObjectEditorNeeds& needs)
    : m_needs(needs)
    , PicImage(new PictureBox("PicImage", "Click a picture file to see it here"))
{
    auto* browser = new FileBrowser(needs.reports, "frmObjSet");
    browser->fileSelected.connect([this](const std::string& path) { File1_Click(path); });
    browser->fileOpened.connect([this](const std::string& path) { File1_DblClick(path); });
    browser->showFolder(needs.folder.media(), "frmObjSet Load  ");

    QListWidget* File1 = &browser->fileList();
    File1->setToolTip(
        "Drag image to object image box or click to place file text in clipboard then paste text");
    dragEntriesFrom(File1, [=](int row) {
        return toMimeData({PaletteItem::Source::File, browser->pathOf(File1->item(row)->text())});
    });
    dragFrom(PicImage, [this] {
        if (m_previewed.empty())
            return Cargo();
        return Cargo{toMimeData({PaletteItem::Source::File, m_previewed}),
                     QPixmap::fromImage(shrunkTo({48, 48}, PicImage->picture()))};
    });

    auto* folders = new QHBoxLayout;
    const auto addFolder = [&](const char* name, const char* caption, const char* tip, const char* place,
                               auto path) {
        QPushButton* button = makeCommand(name, caption, [=] { browser->showFolder(path(), place); });
        button->setToolTip(tip);
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance("  Macro  "));
        folders->addWidget(button);
    };
    addFolder("Command3", "Data", "Change to data directory", "frmobjset command3  ",
              [&] { return needs.folder.data(); });
    addFolder("Command2", "Media", "change to media directory", "frmobjSet Command2  ",
              [&] { return needs.folder.media(); });
    addFolder("Command1", "Macro", "change to current macro directory", "frmObjSet Command1  ",
              [&] { return macroFolder(needs.folder, needs.macroFiles); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folders);
    layout->addWidget(browser, 4);
    layout->addWidget(PicImage, 1);
}

void MediaBrowser::File1_Click(const std::string& path)
{
    try {
        if (isPictureName(path)) {
            PicImage->setPicture(m_needs.objects.media.load(path));
            m_previewed = path;
        }
        QApplication::clipboard()->setText(toQPath(mediaName(m_needs.folder, path)));
    } catch (const Error& error) {
        showFailure("An error occurred loading the file", error.what());
    }
}

void MediaBrowser::File1_DblClick(const std::string& path)
{
    if (!endsWithNoCase(path, "WAV"))
        return;
    try {
        m_sound = startSound(m_needs.folder, path);
    } catch (const Error& error) {
        showFailure("An unspecified error occurred loading the file", error.what());
    }
}

void MediaBrowser::showFailure(std::string text, std::string reason)
{
    m_needs.prompts.show(
        {.text = std::move(text), .detail = std::move(reason), .icon = MessageBox::Icon::Warning});
}

std::string mediaName(const ProgramFolder& folder, const std::string& path)
{
    const std::string media = folder.media() + '/';
    return path.starts_with(media) ? replaceAll(from(path, media.size()), "/", "\\") : path;
}

} // namespace orvandel
