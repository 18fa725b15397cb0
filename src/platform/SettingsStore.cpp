#include "platform/SettingsStore.h"

#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace orvandel {

namespace {

/// A key of lower-case letters, digits, "_" and "-": nothing in it means anything to QSettings, and the
/// "." that marks foreign sections cannot be forged.
QString escaped(std::string_view name)
{
    const auto encoded = QByteArray::fromStdString(lower(name)).toPercentEncoding({}, "-.~", '-');
    return name.empty() ? QStringLiteral("-") : QString::fromLatin1(encoded);
}

/// QSettings keeps the permissions of a file that it rewrites, so they are set before it ever does.
std::string createPrivately(std::string_view name)
{
    constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const auto path = resolvePath(name);
    QDir().mkpath(toQPath(folderOf(path)));
    QFile file(toQPath(path));
    if (file.exists())
        file.setPermissions(ownerOnly);
    else
        file.open(QIODevice::NewOnly, ownerOnly);
    return path;
}

} // namespace

SettingsStore::Section::Section(QSettings& settings, QString group)
    : m_settings(&settings)
    , m_group(std::move(group))
{
}

QString SettingsStore::Section::key(std::string_view name) const
{
    return m_group + '/' + escaped(name);
}

std::string SettingsStore::Section::get(std::string_view name, std::string_view fallback) const
{
    return toBytes(m_settings->value(key(name), toQString(fallback)).toString());
}

std::optional<std::string> SettingsStore::Section::getExact(std::string_view name,
                                                            std::string_view fallback) const
{
    return toExactBytes(m_settings->value(key(name), toQString(fallback)).toString());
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
    const QString value = toQString(text);
    if (m_settings->value(key(name)) != value)
        m_settings->setValue(key(name), value);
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
    : m_path(createPrivately(path))
    , m_settings(toQPath(m_path), QSettings::IniFormat)
{
}

SettingsStore::Section SettingsStore::section(std::string_view name)
{
    return {m_settings, escaped(name)};
}

SettingsStore::Section SettingsStore::foreignSection(std::string_view name)
{
    return {m_settings, "named." + escaped(name)};
}

void SettingsStore::flush()
{
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        throw Error("The settings could not be saved: " + m_path);
}

} // namespace orvandel
