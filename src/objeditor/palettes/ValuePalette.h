#pragma once

#include "objeditor/Dragging.h"

#include <QWidget>

#include <vector>

class QPlainTextEdit;

namespace orvandel {

class ProgramFolder;

/// The "Col/Val" tab: the sixteen colours, and the names of values, operations and instructions with what
/// they mean. The names come from list files in the program folder, whose lines read "name:description".
class ValuePalette final : public QWidget {
public:
    explicit ValuePalette(const ProgramFolder& folder);

private:
    struct Entry {
        PaletteItem item;
        std::string description;
    };

    void optList_Click(std::size_t choice);
    void lstValue_Click(const Entry& entry);

    const ProgramFolder& m_folder;
    QListWidget* lstValue;
    QPlainTextEdit* txtValInst;
    std::vector<Entry> m_entries;
};

} // namespace orvandel
