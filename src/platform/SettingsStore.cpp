#include "platform/SettingsStore.h"

#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {

namespace {

/// A key of lower-case letters, digits, "_" and "-": nothing in it means anything to QSettings, and the
/// "." that marks foreign sections cannot be forged.
QString escaped(std::string_view name)
{
    const auto encoded = QByteArray::fromStdString(lower(name)).toPercentEncoding({}, "-.~", '-');
    return name.empty() ? QStringLiteral("-") : QString::fromLatin1(encoded);
}

/// Makes the file for its owner alone; returns why it could not be made, or nothing.
std::string createPrivately(const std::string& path)
{
    QDir().mkpath(toQPath(folderOf(path)));
    QFile file(toQPath(path));
    if (!file.open(QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return concat("The settings file ", path, " could not be made (", toBytes(file.errorString()),
                      "). The program runs on its defaults.");
    return {};
}

/// QSettings keeps the permissions of a file that it rewrites. Another user's file keeps those that its owner
/// gave it.
void makePrivate(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid())
        chmod(path.c_str(), S_IRUSR | S_IWUSR);
}

std::string unreadable(const std::string& path, std::string_view reason)
{
    return concat("The settings file ", path, " could not be read (", reason,
                  "). It is left as it is, and the program runs on its defaults.");
}

constexpr std::string_view notLaidOut = "it is not laid out as settings are";

/// Whether every section header is closed. QSettings finds the same fault, but only when it first reads the
/// file in a process: a second store on the same unchanged file would not hear of it.
bool laidOutAsSettings(const QByteArray& content)
{
    for (const QByteArray& line : QByteArray(content).replace('\r', '\n').split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.startsWith('[') && !text.contains(']'))
            return false;
    }
    return true;
}

/// Why the file cannot hold the settings, or nothing. What it is is judged before it is opened, so that a
/// pipe or a device in its place is never waited on.
std::string judge(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? createPrivately(path) : unreadable(path, std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        return unreadable(path, "it is a folder");
    if (!S_ISREG(status.st_mode))
        return unreadable(path, "it is not a regular file");
    QFile file(toQPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(path, toBytes(file.errorString()));
    const QByteArray content = file.readAll();
    // QSettings reads such bytes as names and values, and would write them back as settings.
    if (content.contains('\0'))
        return unreadable(path, "it holds no text");
    if (!laidOutAsSettings(content))
        return unreadable(path, notLaidOut);
    return {};
}

} // namespace

SettingsStore::Section::Section(SettingsStore& store, QString group)
    : m_store(&store)
    , m_group(std::move(group))
{
}

QString SettingsStore::Section::key(std::string_view name) const
{
    return m_group + '/' + escaped(name);
}

std::string SettingsStore::Section::get(std::string_view name, std::string_view fallback) const
{
    const auto text = m_store->text(key(name));
    return text ? toBytes(*text) : std::string(fallback);
}

std::optional<std::string> SettingsStore::Section::getExact(std::string_view name,
                                                            std::string_view fallback) const
{
    const auto text = m_store->text(key(name));
    return text ? toExactBytes(*text) : std::string(fallback);
}

double SettingsStore::Section::getNumber(std::string_view name, double fallback) const
{
    return parseNumber(get(name)).value_or(fallback);
}

bool SettingsStore::Section::getBool(std::string_view name, bool fallback) const
{
    const auto text = get(name);
    if (equalsNoCase(text, "True") || equalsNoCase(text, "False"))
        return equalsNoCase(text, "True");
    return parseNumber(text).value_or(fallback) != 0;
}

void SettingsStore::Section::save(std::string_view name, std::string_view text) const
{
    m_store->store(key(name), toQString(text));
}

void SettingsStore::Section::saveNumber(std::string_view name, double number) const
{
    save(name, numberText(number));
}

void SettingsStore::Section::saveBool(std::string_view name, bool on) const
{
    save(name, on ? "True" : "False");
}

std::string SettingsStore::pathFor(std::string_view title)
{
    const auto folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return concat(fromQPath(folder), "/Orvandel/", title, ".conf");
}

SettingsStore::SettingsStore(std::string_view path)
    : m_path(resolvePath(path))
    , m_leftAlone(judge(m_path))
{
    if (!m_leftAlone.empty())
        return;
    m_file.emplace(toQPath(m_path), QSettings::IniFormat);
    if (m_file->status() != QSettings::NoError) {
        // Nothing has changed, so nothing is written as it goes.
        m_file.reset();
        m_leftAlone = unreadable(m_path, notLaidOut);
    } else {
        makePrivate(m_path);
    }
}

std::optional<QString> SettingsStore::text(const QString& key) const
{
    if (!m_file) {
        const auto found = m_thisRun.find(key);
        return found == m_thisRun.end() ? std::nullopt : std::optional(found->second);
    }
    const QVariant value = m_file->value(key);
    if (!value.isValid())
        return std::nullopt;
    // QSettings splits a value written by hand with commas, such as a password, into a list.
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(',') : value.toString();
}

void SettingsStore::store(const QString& key, const QString& text)
{
    if (!m_file)
        m_thisRun[key] = text;
    else if (m_file->value(key) != text)
        m_file->setValue(key, text);
}

SettingsStore::Section SettingsStore::section(std::string_view name)
{
    return {*this, escaped(name)};
}

SettingsStore::Section SettingsStore::foreignSection(std::string_view name)
{
    return {*this, "named." + escaped(name)};
}

void SettingsStore::flush()
{
    if (!m_file)
        return;
    // QSettings keeps its first failure for good, and an earlier save's would read as this one's.
    if (m_file->status() != QSettings::NoError)
        renew();
    m_file->sync();
    // A file that was spoilt while the program ran reads as a FormatError, and is written all the same.
    if (m_file->status() == QSettings::AccessError)
        throw Error("The settings could not be saved: " + m_path);
}

void SettingsStore::renew()
{
    std::map<QString, QVariant> values;
    for (const QString& key : m_file->allKeys())
        values[key] = m_file->value(key);
    m_file.emplace(toQPath(m_path), QSettings::IniFormat);
    for (const auto& [key, value] : values) {
        if (m_file->value(key) != value)
            m_file->setValue(key, value);
    }
}

} // namespace orvandel
