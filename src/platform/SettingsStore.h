#pragma once

#include "platform/SettingsFileText.h"
#include "platform/TextFile.h"

#include <QString>
#include <QTimer>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

/// What outlives a run of the program: texts by section and name, both without regard to case, in a file
/// that only its owner can read. A file that cannot be read as settings is left as it is: the store then
/// starts empty, so that every reader gets its default, and keeps what is saved for this run only. A file
/// that the program's user may not write, being read-only or another user's, is read and then left as it
/// is in the same way.
///
/// A value that the program saves is written in its own form, which every copy of it has written, and read
/// back from that form. Any other line was written by a person, and is read as it stands.
class SettingsStore {
public:
    /// A text that a person keeps in the file and nothing writes, or why it cannot be taken as written.
    struct WrittenText {
        enum class Fault { None, NotUtf8, BeyondLatin1 };
        std::string text;
        Fault fault = Fault::None;
    };

    /// A handle on one section. It is valid as long as the store is.
    class Section {
    public:
        std::string get(std::string_view name, std::string_view fallback = {}) const;
        /// As get(), but nothing where the text holds a character that one byte cannot, as a text written
        /// into the file by hand may.
        std::optional<std::string> getExact(std::string_view name, std::string_view fallback = {}) const;
        /// A text that nothing in the programs writes, such as a default password, read only as the user
        /// reads it: the whole text after "=", but that blanks at either end and about a comma are dropped
        /// unless it is in double quotes. No escape means anything in it.
        WrittenText getAsWritten(std::string_view name, std::string_view fallback) const;
        /// Where a line of the value stands that no reader of this section finds, as a hand may put one:
        /// "above the first section", or "in [name]" of a section that is not the program's. Nothing where
        /// none does: a line in a section that the program reads or writes, such as the values that a
        /// device saves by name, belongs to that section.
        std::optional<std::string> strayLine(std::string_view name) const;
        /// A text that does not convert gives the fallback too.
        double getNumber(std::string_view name, double fallback) const;
        /// Reads "True" and "False", and any number, 0 being false.
        bool getBool(std::string_view name, bool fallback) const;

        void save(std::string_view name, std::string_view text) const;
        void saveNumber(std::string_view name, double number) const;
        /// Writes "True" or "False".
        void saveBool(std::string_view name, bool on) const;

    private:
        friend SettingsStore;
        Section(SettingsStore& store, std::string group);

        SettingsStore* m_store;
        std::string m_group;
    };

    /// The file of an application title, in a folder of the user's configuration folder that the files of
    /// all titles share.
    static std::string pathFor(std::string_view title);

    explicit SettingsStore(std::string_view path);
    /// Writes what is not yet written, where it can.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const std::string& path() const { return m_path; }
    /// Empty while the file is read and written; otherwise what the program tells the user at start: that
    /// the file is left as it is, and why.
    const std::string& leftAlone() const { return m_leftAlone; }
    /// The file is read, and may not be written: what is set is kept for this run only.
    bool isReadOnly() const { return m_readOnly; }
    /// Why the file, which is there, could not be read, such as "Permission denied"; empty where it was read,
    /// or was not there. What a person set in it is then not known.
    const std::string& refusal() const { return m_refusal; }

    /// One of the program's own sections.
    Section section(std::string_view name = "Settings");
    /// A section whose name comes from outside. Whatever the name, it is none of the program's own.
    Section foreignSection(std::string_view name);

    /// Changes reach the file by themselves when the event loop next runs; this writes now, and fails only
    /// if that write does. It first reads the file again, so that what another program changed in it
    /// meanwhile is kept, and what this one has saved goes on top. A file left alone is not written. A file
    /// written keeps its permissions, owner and group where it may.
    void flush();

private:
    struct Change {
        std::string section;
        std::string name;
        QString text;
    };

    /// The text of a value in `file`, or nothing where it holds none.
    static std::optional<QString> textIn(const SettingsFileText& file, std::string_view section,
                                         std::string_view name);
    /// Says whether that changed the file's text.
    static bool setIn(SettingsFileText& file, const Change& change);
    void store(Change change);
    /// The file as it is now, read again only where it has changed; nothing where it is no longer fit to
    /// read.
    std::optional<std::string> reread();
    /// Whether a section, as it is written in the file, is one that the program has asked for, or a foreign
    /// one, which it writes under names from outside.
    bool isOwnSection(std::string_view group) const;

    static constexpr std::string_view foreignPrefix = "named.";

    std::string m_path;
    std::string m_leftAlone;
    std::string m_refusal;
    /// The sections that the program has asked for, as they are written.
    std::vector<std::string> m_ownSections;
    bool m_readOnly = false;
    /// The file is read and written, rather than left alone.
    bool m_writesFile = true;
    /// What the file held when it was last read or written, and what has been saved since.
    SettingsFileText m_file;
    /// The file as it was then, and how it was then: while it is so, it need not be read again.
    std::string m_onDisk;
    std::optional<FileStamp> m_stamp;
    /// What has been saved since the file was last written, a change for each value.
    std::vector<Change> m_unwritten;
    QTimer m_writeSoon;
};

} // namespace orvandel
