#pragma once

#include "platform/Signal.h"

#include <QWidget>

class QComboBox;
class QListWidget;

namespace orvandel {

class Reports;

/// A drive list, a folder list and the files of the current folder.
class FileBrowser : public QWidget {
public:
    explicit FileBrowser(Reports& reports);

    /// A folder that cannot be read is logged under `place`, and the lists stay as they are.
    void showFolder(const std::string& path, std::string_view place);

    // Each gives the path of the file.
    Signal<const std::string&> fileSelected;
    Signal<const std::string&> fileOpened;

private:
    void listFolders();
    void selectDrive();
    std::string pathOf(const QString& fileName) const;

    Reports& m_reports;
    QString m_folder;
    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;
};

} // namespace orvandel
