#include "platform/SettingsStore.h"

#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Paths.h"
#include "platform/SettingsValue.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {

namespace {

/// A name of lower-case letters, digits, "_" and "-": nothing in it means anything in the file, and the "."
/// that marks foreign sections cannot be forged.
std::string escaped(std::string_view name)
{
    // Most names are of letters, digits and "_" alone, which stand for themselves.
    const auto isPlain = [](char c) {
        return isDigit(c) || (upper(c) >= 'A' && upper(c) <= 'Z') || c == '_';
    };
    if (!name.empty() && std::ranges::all_of(name, isPlain))
        return lower(name);
    const auto encoded = QByteArray::fromStdString(lower(name)).toPercentEncoding({}, "-.~", '-');
    return name.empty() ? "-" : encoded.toStdString();
}

QByteArrayView bytesOf(std::string_view text)
{
    return {text.data(), qsizetype(text.size())};
}

/// No settings take this much; a file that does was spoilt, and reading it would hold the start up.
constexpr qint64 largestSettings = qint64(4) << 20;

/// What a file is fit for, and what the user is told of it at start.
struct Judgement {
    enum class Use { ReadAndWrite, ReadOnly, None };
    Use use = Use::ReadAndWrite;
    std::string report;
    /// What it holds, where it may be read.
    std::string content;
    /// Why a file that is there could not be read.
    std::string refusal;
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
    return {.use = Judgement::Use::None,
            .report = concat(named(name, path), " could not be read (", reason,
                             "). It is left as it is, and the program runs on its defaults."),
            .refusal = std::string(reason)};
}

constexpr std::string_view tooLarge = "it is larger than 4 MiB, which no settings are";

/// Why the content is not the settings, where it is not: the file is not text, or some section header in it
/// is not closed. Writing the settings into such a file would spoil it.
std::optional<std::string_view> whyNotSettings(std::string_view content)
{
    if (contains(content, '\0'))
        return "it holds no text";
    for (const auto line : splitLines(content)) {
        const auto text = trim(line);
        if (text.starts_with('[') && !contains(text, ']'))
            return "it is not laid out as settings are";
    }
    return {};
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

/// Reads the settings file that `status` tells of into `content`, or says why it holds no settings. What it
/// is is judged before it is opened, so that a pipe or a device in its place is never waited on. `file`
/// stays open, and `status` tells of the file as it was read.
std::optional<std::string> readSettingsFile(QFile& file, struct stat& status, std::string& content)
{
    if (S_ISDIR(status.st_mode))
        return "it is a folder";
    if (!S_ISREG(status.st_mode))
        return "it is not a regular file";
    if (!file.open(QIODevice::ReadOnly))
        return toBytes(file.errorString());
    fstat(file.handle(), &status);
    if (status.st_size > largestSettings)
        return std::string(tooLarge);
    content = file.readAll().toStdString();
    if (const auto reason = whyNotSettings(content))
        return std::string(*reason);
    return {};
}

/// Why the file cannot hold the settings, or cannot take them back, or nothing.
Judgement judge(const std::string& name, const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT)
            return createPrivately(name, path);
        auto judgement = unreadable(name, path, std::strerror(error));
        // While a file stands in place of its folder, the settings file cannot be there at all.
        if (error == ENOTDIR)
            judgement.refusal.clear();
        return judgement;
    }
    QFile file(toQPath(path));
    std::string content;
    if (const auto reason = readSettingsFile(file, status, content))
        return unreadable(name, path, *reason);
    if (const auto reason = whyNotWritable(path, status))
        return {
            Judgement::Use::ReadOnly,
            concat(named(name, path), " cannot be written (", *reason,
                   "). Its settings are used and it is left as it is, so nothing set in this run is kept."),
            std::move(content)};
    // A file that is written keeps its permissions. A mode is only ever narrowed to the owner.
    if ((status.st_mode & 077) != 0)
        fchmod(file.handle(), status.st_mode & 07700);
    return {.content = std::move(content)};
}

} // namespace

SettingsStore::Section::Section(SettingsStore& store, std::string group)
    : m_store(&store)
    , m_group(std::move(group))
{
}

std::string SettingsStore::Section::get(std::string_view name, std::string_view fallback) const
{
    const auto text = textIn(m_store->m_file, m_group, {escaped(name), name});
    return text ? toBytes(*text) : std::string(fallback);
}

std::optional<std::string> SettingsStore::Section::getExact(std::string_view name,
                                                            std::string_view fallback) const
{
    const auto text = textIn(m_store->m_file, m_group, {escaped(name), name});
    return text ? toExactBytes(*text) : std::string(fallback);
}

SettingsStore::WrittenText SettingsStore::Section::getAsWritten(std::string_view name,
                                                                std::string_view fallback) const
{
    const auto found = m_store->m_file.find(m_group, {escaped(name), name});
    if (!found)
        return {std::string(fallback)};
    // Without state, so that a sequence left unfinished at the end is not UTF-8 either.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(asWritten(bytesOf(found->whole)));
    if (utf8.hasError())
        return {{}, WrittenText::Fault::NotUtf8};
    auto bytes = toExactBytes(text);
    if (!bytes)
        return {{}, WrittenText::Fault::BeyondLatin1};
    return {std::move(*bytes)};
}

std::optional<std::string> SettingsStore::Section::strayLine(std::string_view name) const
{
    const auto& file = m_store->m_file;
    if (file.holdsAboveSections(escaped(name)))
        return "above the first section";
    for (const auto& section : file.sectionsHolding(escaped(name))) {
        if (!m_store->isOwnSection(section))
            return concat("in [", section, ']');
    }
    return {};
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
    const auto qText = toQString(text);
    m_store->store({m_group, escaped(name), std::string(name), qText, programForm(qText).toStdString()});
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
    auto judgement = judge(std::string(path), m_path);
    m_leftAlone = std::move(judgement.report);
    m_refusal = std::move(judgement.refusal);
    m_readOnly = judgement.use == Judgement::Use::ReadOnly;
    m_writesFile = judgement.use == Judgement::Use::ReadAndWrite;
    m_file = SettingsFileText(judgement.content);
    m_onDisk = std::move(judgement.content);
    m_stamp = stampOf(m_path);
    m_writeSoon.setSingleShot(true);
    m_writeSoon.callOnTimeout([this] {
        try {
            flush();
        } catch (const Error&) {
            // What is not written stays to be written, and the next flush that the program asks for says
            // whether it could be.
        }
    });
}

SettingsStore::~SettingsStore()
{
    try {
        if (!m_unwritten.empty())
            flush();
    } catch (const Error&) {
    }
}

std::optional<QString> SettingsStore::textIn(const SettingsFileText& file, std::string_view section,
                                             SettingsFileText::Name name)
{
    const auto found = file.find(section, name);
    return found ? readValue(bytesOf(found->value)) : std::nullopt;
}

bool SettingsStore::setIn(SettingsFileText& file, const Change& change)
{
    if (textIn(file, change.section, change.fileName()) == change.text)
        return false;
    file.set(change.section, change.fileName(), change.form);
    return true;
}

void SettingsStore::store(Change change)
{
    if (m_writesFile &&
        m_file.sizeAfterSetting(change.section, change.fileName(), change.form.size()) > largestSettings) {
        refused.notify(
            concat("The value ", change.name,
                   " is not saved: with it the settings file would be larger than 4 MiB, and could "
                   "not be read"));
        return;
    }
    m_differs = setIn(m_file, change) || m_differs;
    if (!m_writesFile)
        return;
    // Saved even where the text is the one last read, since another copy of the program may have changed it.
    const auto [at, isNew] = m_unwrittenAt.try_emplace({change.section, change.key}, m_unwritten.size());
    if (isNew)
        m_unwritten.push_back(std::move(change));
    else
        m_unwritten[at->second] = std::move(change);
    m_writeSoon.start(0);
}

SettingsStore::Section SettingsStore::section(std::string_view name)
{
    auto group = escaped(name);
    if (!isOwnSection(group))
        m_ownSections.push_back(group);
    return {*this, std::move(group)};
}

SettingsStore::Section SettingsStore::foreignSection(std::string_view name)
{
    return {*this, concat(foreignPrefix, escaped(name))};
}

bool SettingsStore::isOwnSection(std::string_view group) const
{
    return equalsNoCase(group.substr(0, foreignPrefix.size()), foreignPrefix) ||
           std::ranges::any_of(m_ownSections,
                               [&](const std::string& own) { return equalsNoCase(own, group); });
}

void SettingsStore::flush()
{
    if (!m_writesFile)
        return;
    if (m_unwritten.empty()) {
        reread();
        return;
    }
    // The file as it stands holds every value saved since.
    if (!m_differs && stampOf(m_path) == m_stamp) {
        m_unwritten.clear();
        m_unwrittenAt.clear();
        return;
    }
    // Another copy of the program may be writing the file too. Should it hold the lock for long, the file is
    // written all the same, rather than not at all.
    QLockFile lock(toQPath(m_path + ".lock"));
    lock.tryLock(std::chrono::seconds(5));
    if (const auto reason = reread()) {
        heldBack =
            concat(named(m_path, m_path), " has changed and cannot be read (", *reason,
                   "). It is left as it is, and what is set is kept for this run until it can be read.");
        throw Error(concat("The settings could not be saved: ", m_path, " (", *reason, ")"));
    }
    if (m_file.size() > largestSettings) {
        // Another copy of the program has grown the file meanwhile.
        heldBack =
            concat(named(m_path, m_path),
                   " would grow larger than 4 MiB with what is set here, and could not be read. It is left "
                   "as it is, and what is set is kept for this run until there is room.");
        throw Error(concat("The settings could not be saved: ", m_path, " (", tooLarge, ")"));
    }
    auto content = m_file.content();
    if (content != m_onDisk) {
        try {
            // One that has gone meanwhile is made again for its owner alone.
            if (!stampOf(m_path))
                createPrivately(m_path, m_path);
            writeFile(m_path, content);
        } catch (const Error&) {
            throw Error("The settings could not be saved: " + m_path);
        }
        m_onDisk = std::move(content);
        m_stamp = stampOf(m_path);
    }
    m_differs = false;
    m_unwritten.clear();
    m_unwrittenAt.clear();
    heldBack = "";
}

std::optional<std::string> SettingsStore::reread()
{
    const auto stamp = stampOf(m_path);
    if (stamp && stamp == m_stamp)
        return {};
    std::string content;
    struct stat status {};
    if (stat(m_path.c_str(), &status) != 0) {
        if (errno != ENOENT)
            return std::strerror(errno);
    } else if (QFile file(toQPath(m_path)); const auto reason = readSettingsFile(file, status, content)) {
        return reason;
    }
    m_onDisk = std::move(content);
    m_stamp = stamp;
    m_file = SettingsFileText(m_onDisk);
    for (const auto& change : m_unwritten)
        setIn(m_file, change);
    m_differs = !m_unwritten.empty();
    return {};
}

} // namespace orvandel
