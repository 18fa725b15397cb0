#pragma once

#include <QSettings>

#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

/// What outlives a run of the program: texts by section and name, both without regard to case, in a file
/// that only its owner can read.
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
        Section(QSettings& settings, QString group);
        QString key(std::string_view name) const;

        QSettings* m_settings;
        QString m_group;
    };

    /// The file of an application title, in a folder of the user's configuration folder that the files of
    /// all titles share.
    static std::string pathFor(std::string_view title);

    explicit SettingsStore(std::string_view path);

    const std::string& path() const { return m_path; }

    /// One of the program's own sections.
    Section section(std::string_view name = "Settings");
    /// A section whose name comes from outside. Whatever the name, it is none of the program's own.
    Section foreignSection(std::string_view name);

    /// Changes reach the file by themselves when the event loop next runs; this writes now, and can fail.
    void flush();

private:
    std::string m_path;
    QSettings m_settings;
};

} // namespace orvandel
