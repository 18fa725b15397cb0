#include "platform/SettingsStore.h"

#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/OpenedFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {

namespace {

/// A value as it was written. QSettings splits one with commas, such as a password written by hand, into a
/// list.
QString textOf(const QVariant& value)
{
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(',') : value.toString();
}

/// A key of lower-case letters, digits, "_" and "-": nothing in it means anything to QSettings, and the
/// "." that marks foreign sections cannot be forged.
QString escaped(std::string_view name)
{
    const auto encoded = QByteArray::fromStdString(lower(name)).toPercentEncoding({}, "-.~", '-');
    return name.empty() ? QStringLiteral("-") : QString::fromLatin1(encoded);
}

/// No settings take this much; a file that does was spoilt, and reading it would hold the start up.
constexpr qint64 largestSettings = qint64(4) << 20;

/// What a file is fit for, and what the user is told of it at start.
struct Judgement {
    enum class Use { ReadAndWrite, ReadOnly, None };
    Use use = Use::ReadAndWrite;
    std::string report;
};

/// The file named for messages: where a link leads is said after its own name.
std::string named(const std::string& name, const std::string& path)
{
    return name == path ? concat("The settings file ", name)
                        : concat("The settings file ", name, ", which leads to ", path, ',');
}

/// Makes the file for its owner alone; says why it could not be made.
Judgement createPrivately(const std::string& name, const std::string& path)
{
    QDir().mkpath(toQPath(folderOf(path)));
    QFile file(toQPath(path));
    if (!file.open(QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return {Judgement::Use::None,
                concat(named(name, path), " could not be made (", toBytes(file.errorString()),
                       "). The program runs on its defaults.")};
    return {};
}

Judgement unreadable(const std::string& name, const std::string& path, std::string_view reason)
{
    return {Judgement::Use::None, concat(named(name, path), " could not be read (", reason,
                                         "). It is left as it is, and the program runs on its defaults.")};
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

/// Why the program's user may not write the file, or nothing. Root may write any file, but one that is
/// marked read-only, or that is another user's, is not its to change.
std::optional<std::string_view> whyNotWritable(const std::string& path, const struct stat& status)
{
    if (status.st_uid != geteuid())
        return "it belongs to another user";
    if ((status.st_mode & S_IWUSR) == 0 || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return "it is read-only";
    return {};
}

/// Why the file cannot hold the settings, or cannot take them back, or nothing. What it is is judged before
/// it is opened, so that a pipe or a device in its place is never waited on.
Judgement judge(const std::string& name, const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? createPrivately(name, path) : unreadable(name, path, std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        return unreadable(name, path, "it is a folder");
    if (!S_ISREG(status.st_mode))
        return unreadable(name, path, "it is not a regular file");
    QFile file(toQPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(name, path, toBytes(file.errorString()));
    fstat(file.handle(), &status);
    if (status.st_size > largestSettings)
        return unreadable(name, path, "it is larger than 4 MiB, which no settings are");
    const QByteArray content = file.readAll();
    // QSettings reads such bytes as names and values, and would write them back as settings.
    if (content.contains('\0'))
        return unreadable(name, path, "it holds no text");
    if (!laidOutAsSettings(content))
        return unreadable(name, path, notLaidOut);
    if (const auto reason = whyNotWritable(path, status))
        return {
            Judgement::Use::ReadOnly,
            concat(named(name, path), " cannot be written (", *reason,
                   "). Its settings are used and it is left as it is, so nothing set in this run is kept.")};
    // QSettings keeps the permissions of a file that it rewrites. A mode is only ever narrowed to the owner.
    if ((status.st_mode & 077) != 0)
        fchmod(file.handle(), status.st_mode & 07700);
    return {};
}

/// Gives the file its group again, where the program's user may; says whether it has it. QSettings writes a
/// new file and renames it into place, and the new file takes the user's own group. It is the owner's alone
/// meanwhile.
bool giveGroup(const std::string& path, gid_t group)
{
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    return file && fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) &&
           (status.st_gid == group || fchown(file.get(), uid_t(-1), group) == 0);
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
{
    const auto judgement = judge(std::string(path), m_path);
    m_leftAlone = judgement.report;
    if (judgement.use == Judgement::Use::None)
        return;
    m_file.emplace(toQPath(m_path), QSettings::IniFormat);
    if (m_file->status() != QSettings::NoError) {
        // Nothing has changed, so nothing is written as it goes.
        m_file.reset();
        m_leftAlone = unreadable(std::string(path), m_path, notLaidOut).report;
    } else if (judgement.use == Judgement::Use::ReadOnly) {
        m_readOnly = true;
        // Held apart from the file, so that nothing set reaches it.
        for (const QString& key : m_file->allKeys())
            m_thisRun[key] = textOf(m_file->value(key));
        m_file.reset();
    }
}

std::optional<QString> SettingsStore::text(const QString& key) const
{
    if (!m_file) {
        const auto found = m_thisRun.find(key);
        return found == m_thisRun.end() ? std::nullopt : std::optional(found->second);
    }
    const QVariant value = m_file->value(key);
    return value.isValid() ? std::optional(textOf(value)) : std::nullopt;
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
    struct stat old {};
    const bool existed = stat(m_path.c_str(), &old) == 0;
    m_file->sync();
    // A file that was spoilt while the program ran reads as a FormatError, and is written all the same.
    if (m_file->status() == QSettings::AccessError)
        throw Error("The settings could not be saved: " + m_path);
    if (existed)
        giveGroup(m_path, old.st_gid);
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
