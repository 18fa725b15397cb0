#include "app/FileTypes.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>

namespace orvandel {

namespace {

struct FileType {
    std::string_view kind;
    std::string_view extension;
    std::string_view description;

    std::string mimeType(std::string_view family) const
    {
        return concat("application/x-", lower(family), '.', kind);
    }
};

constexpr FileType fileTypes[] = {
    {"macro", "vqm", "Orvandel Macro File"},
    {"plot", "plt", "Orvandel Plot File"},
};

std::string mimePackage(std::string_view family)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const FileType& type : fileTypes) {
        xml += concat("  <mime-type type=\"", type.mimeType(family), "\">\n");
        xml += concat("    <comment>", type.description, "</comment>\n");
        xml += "    <sub-class-of type=\"text/plain\"/>\n    <icon name=\"orvandel\"/>\n";
        xml += concat("    <glob pattern=\"*.", type.extension, "\" weight=\"60\"/>\n  </mime-type>\n");
    }
    return xml + "</mime-info>\n";
}

/// A desktop entry's command is unescaped twice: as the value of a key, and then as a quoted argument.
std::string quotedForExec(std::string_view path)
{
    constexpr std::pair<std::string_view, std::string_view> escapes[] = {
        {"\\", R"(\\\\)"}, {"\"", R"(\\")"}, {"`", R"(\\`)"}, {"$", R"(\\$)"},
        {"%", "%%"},       {"\n", R"(\n)"},  {"\r", R"(\r)"},
    };
    std::string text(path);
    for (const auto& [character, escaped] : escapes)
        text = replaceAll(text, character, escaped);
    return concat('"', text, '"');
}

std::string desktopEntry(std::string_view family, std::string_view programPath)
{
    std::string entry = "[Desktop Entry]\nType=Application\nName=Orvandel\n"
                        "Comment=Plot live data from a microcontroller\n"
                        "Icon=orvandel\nCategories=Science;Electronics;\n";
    entry += concat("Exec=", quotedForExec(programPath), " %f\nMimeType=");
    for (const FileType& type : fileTypes)
        entry += type.mimeType(family) + ';';
    return entry + '\n';
}

std::string programIcon()
{
    QBuffer png;
    QApplication::windowIcon().pixmap(QSize(64, 64), 1).save(&png, "PNG");
    return png.data().toStdString();
}

/// A folder of the user's desktop data, made if it is missing.
std::string desktopFolder(const QString& name)
{
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    data.mkpath(name);
    return fromQPath(data.filePath(name));
}

} // namespace

FileTypes::FileTypes(std::string programPath, SettingsStore::Section settings, Shell& shell, Prompts& prompts)
    : m_programPath(std::move(programPath))
    , m_settings(std::move(settings))
    , m_shell(shell)
    , m_prompts(prompts)
{
}

void FileTypes::checkInstallation()
{
    const auto folder = folderOf(m_programPath);
    const auto installation = concat(folder.substr(0, folder.size() - 1), fileNameOf(m_programPath));
    const auto registered = m_settings.get("RunOnce");
    if (registered == installation)
        return;
    if (!registered.empty() && !m_prompts.ask("Update *.vqt and *.plt associations for this installation?"))
        return;
    // Saved first, so that a desktop that cannot be written to is not tried again at every start.
    m_settings.save("RunOnce", installation);
    RegisterFileTypes("Orvandel");
}

void FileTypes::mnu_assoc_Click()
{
    RegisterFileTypes("NuvrelPro");
    m_prompts.inform("Associations updated for this program");
}

void FileTypes::RegisterFileTypes(std::string_view family)
{
    writeFile(desktopFolder("mime/packages") + "/orvandel.xml", mimePackage(family));
    writeFile(desktopFolder("applications") + "/orvandel.desktop", desktopEntry(family, m_programPath));
    if (const auto icon = programIcon(); !icon.empty())
        writeFile(desktopFolder("icons/hicolor/64x64/apps") + "/orvandel.png", icon);
    refreshDesktop("update-mime-database", desktopFolder("mime"));
    refreshDesktop("update-desktop-database", desktopFolder("applications"));
}

void FileTypes::refreshDesktop(const std::string& program, const std::string& folder)
{
    // A computer without these tools has no desktop that keeps their caches.
    if (!QStandardPaths::findExecutable(toQString(program)).isEmpty())
        m_shell.startProgram({program, folder}, folder);
}

} // namespace orvandel
