#pragma once

#include "platform/Setting.h"
#include "platform/SettingsFileText.h"
#include "platform/TextFile.h"

#include <QString>
#include <QTimer>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

/// What outlives a run of the program: texts by section and name, both without regard to case, in a file
/// that only its owner can read. A name is found as the program spells it in the file, or as it is given. A
/// file that cannot be read as settings is left as it is: the store then starts empty, so that every reader
/// gets its default, and keeps what is saved for this run only. A file that the program's user may not write,
/// being read-only or another user's, is read and then left as it is in the same way. The store never writes
/// a file that it would not read: one that has been spoilt since is left as it is too, and a value that would
/// take the file past its limit is not saved.
///
/// A value that the program saves is written in its own form, which every copy of it has written, and every
/// value is read by that form's grammar, as every copy has read it. A text that nothing writes may be read
/// as a person writes it instead.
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

    /// Empty while what is saved reaches the file; otherwise why it does not, which is that the file has
    /// become one that the program would not read. It is left as it is, and what is saved is kept, until a
    /// write finds it fit again.
    Setting<std::string> heldBack;
    /// Says why a value is not saved: the file would then pass the limit beyond which it is not read.
    Signal<std::string_view> refused;

    /// One of the program's own sections.
    Section section(std::string_view name = "Settings");
    /// A section whose name comes from outside. Whatever the name, it is none of the program's own.
    Section foreignSection(std::string_view name);

    /// Changes reach the file by themselves when the event loop next runs; this writes now, and fails if
    /// that write does, or if the file is held back. It first reads the file again, where it has changed, so
    /// that what another program changed in it meanwhile is kept, and what this one has saved goes on top;
    /// it writes only where that differs from the file as it stands. A file left alone is not written. A file
    /// written keeps its permissions, owner and group where it may.
    void flush();

private:
    struct Change {
        std::string section;
        /// The name as the program spells it in the file, and as it was given.
        std::string key;
        std::string name;
        QString text;
        std::string form;

        SettingsFileText::Name fileName() const { return {key, name}; }
    };

    /// The text of a value in `file`, or nothing where it holds none.
    static std::optional<QString> textIn(const SettingsFileText& file, std::string_view section,
                                         SettingsFileText::Name name);
    /// Says whether that changed the file's text.
    static bool setIn(SettingsFileText& file, const Change& change);
    void store(Change change);
    /// Where the file has changed, reads it again and takes it, with what has been saved since on top. Says
    /// why it is no longer fit to read, or nothing; one that is not is left as it is.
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
    /// Something saved since then has changed its text.
    bool m_differs = false;
    /// The file as it was then, and how it was then: while it is so, it need not be read again.
    std::string m_onDisk;
    std::optional<FileStamp> m_stamp;
    /// What has been saved since the file was last written, a change for each value, in the order of their
    /// first saves, and where each value's change is.
    std::vector<Change> m_unwritten;
    std::map<std::pair<std::string, std::string>, std::size_t> m_unwrittenAt;
    QTimer m_writeSoon;
};

} // namespace orvandel
