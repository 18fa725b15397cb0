#pragma once

#include <QSettings>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

/// What outlives a run of the program: texts by section and name, both without regard to case, in a file
/// that only its owner can read. A file that cannot be read as settings is left as it is: the store then
/// starts empty, so that every reader gets its default, and keeps what is saved for this run only. A file
/// that the program's user may not write, being read-only or another user's, is read and then left as it
/// is in the same way.
class SettingsStore {
public:
    /// A handle on one section. It is valid as long as the store is.
    class Section {
    public:
        std::string get(std::string_view name, std::string_view fallback = {}) const;
        /// As get(), but nothing where the text holds a character that one byte cannot, as a text written
        /// into the file by hand may.
        std::optional<std::string> getExact(std::string_view name, std::string_view fallback = {}) const;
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
        Section(SettingsStore& store, QString group);
        QString key(std::string_view name) const;

        SettingsStore* m_store;
        QString m_group;
    };

    /// The file of an application title, in a folder of the user's configuration folder that the files of
    /// all titles share.
    static std::string pathFor(std::string_view title);

    explicit SettingsStore(std::string_view path);

    const std::string& path() const { return m_path; }
    /// Empty while the file is read and written; otherwise what the program tells the user at start: that
    /// the file is left as it is, and why.
    const std::string& leftAlone() const { return m_leftAlone; }
    /// The file is read, and may not be written: what is set is kept for this run only.
    bool isReadOnly() const { return m_readOnly; }

    /// One of the program's own sections.
    Section section(std::string_view name = "Settings");
    /// A section whose name comes from outside. Whatever the name, it is none of the program's own.
    Section foreignSection(std::string_view name);

    /// Changes reach the file by themselves when the event loop next runs; this writes now, and fails only
    /// if that write does. A file left alone is not written. A file written keeps its group where it may.
    void flush();

private:
    std::optional<QString> text(const QString& key) const;
    void store(const QString& key, const QString& text);
    /// The same store on a new QSettings, which has no failure yet.
    void renew();

    std::string m_path;
    std::string m_leftAlone;
    bool m_readOnly = false;
    /// Absent while the file is left alone.
    std::optional<QSettings> m_file;
    /// What the file held, where it is left alone but could be read, and what has been saved since.
    std::map<QString, QString> m_thisRun;
};

} // namespace orvandel
