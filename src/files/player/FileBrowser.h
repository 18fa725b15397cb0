#pragma once

#include "platform/Signal.h"

#include <QWidget>

class QComboBox;
class QListWidget;

namespace orvandel {

class ProgramFolder;
class Reports;
struct MacroFiles;

/// A drive list, a folder list and the files of the current folder.
class FileBrowser : public QWidget {
public:
    /// `window` names the owner in the error log.
    FileBrowser(Reports& reports, const std::string& window);

    /// A folder that cannot be read is logged under `place`, and the lists stay as they are.
    void showFolder(const std::string& path, std::string_view place);

    QListWidget& fileList() { return *File1; }
    std::string pathOf(const QString& fileName) const;

    // Each gives the path of the file.
    Signal<const std::string&> fileSelected;
    Signal<const std::string&> fileOpened;

private:
    void listFolders();
    void selectDrive();

    Reports& m_reports;
    QString m_folder;
    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;
};

/// The folder of the current macro or, if there is none, "Macro".
std::string macroFolder(const ProgramFolder& program, const MacroFiles& macros);
/// Whether a browser shows the file as a picture.
bool isPictureName(std::string_view name);

} // namespace orvandel
