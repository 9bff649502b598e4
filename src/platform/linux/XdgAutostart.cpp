/*
 * Turns launch at login on and off by writing, removing and reading desktop-entry files, with
 * GLib's key-file functions for the format and Qt for paths and file work. The folders are settled
 * at construction, but the files are looked up afresh on each call, so the object keeps no enabled
 * state of its own. Enabling and disabling share one writer, which builds the entry from nothing.
 * enable() and disable() return an error text, so an empty optional means success there, while
 * from systemEntryPath() and execValue() it means there is no value.
 */
#include "platform/linux/XdgAutostart.h"

#include "platform/linux/GioHandles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kestrune {

namespace {

constexpr char kGroup[] = "Desktop Entry";

QString autostartDir(const QString &configDir)
{
    return QDir(configDir).filePath(QStringLiteral("autostart"));
}

bool hasControlCharacters(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// A boolean key that is present and reads as the given value.
bool keyIs(GKeyFile *file, const char *key, bool value)
{
    // GLib returns FALSE for a missing or malformed boolean as well, so without this check and the
    // error test below, asking for false would take an absent key for one that says false.
    if (!g_key_file_has_key(file, kGroup, key, nullptr))
        return false;
    GError *raw = nullptr;
    const gboolean v = g_key_file_get_boolean(file, kGroup, key, &raw);
    gio::ErrorPtr error(raw);
    return !error && static_cast<bool>(v) == value;
}

} // namespace

XdgAutostart::Folders XdgAutostart::foldersFromEnvironment()
{
    Folders folders;
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset variable reads as an empty string, which is not an absolute path, so it takes the
    // default too.
    folders.configHome = QDir::isAbsolutePath(home) ? home : QDir::homePath() + QStringLiteral("/.config");
    const QStringList dirs = qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &d : dirs) {
        if (QDir::isAbsolutePath(d))
            folders.configDirs.append(d);
    }
    // The default applies only when no usable folder is left: "cfg:/opt/xdg" gives just /opt/xdg,
    // while "cfg" alone gives /etc/xdg.
    if (folders.configDirs.isEmpty())
        folders.configDirs.append(QStringLiteral("/etc/xdg"));
    return folders;
}

XdgAutostart::XdgAutostart(QString programPath, Folders folders)
    : m_programPath(std::move(programPath))
    , m_folders(std::move(folders))
{
}

XdgAutostart XdgAutostart::forThisProgram()
{
    return XdgAutostart(QCoreApplication::applicationFilePath(), foldersFromEnvironment());
}

QString XdgAutostart::userEntryPath() const
{
    return QDir(autostartDir(m_folders.configHome)).filePath(fileName);
}

std::optional<QString> XdgAutostart::systemEntryPath() const
{
    for (const QString &dir : m_folders.configDirs) {
        const QString path = QDir(autostartDir(dir)).filePath(fileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}

bool XdgAutostart::isEnabled() const
{
    QString path = userEntryPath();
    // A user entry settles the answer alone, even when it cannot be parsed; the system folders are
    // consulted only when there is no such file.
    if (!QFileInfo(path).isFile()) {
        const auto system = systemEntryPath();
        if (!system)
            return false;
        path = *system;
    }
    gio::KeyFilePtr file(g_key_file_new());
    const QByteArray native = QFile::encodeName(path);
    if (!g_key_file_load_from_file(file.get(), native.constData(), G_KEY_FILE_NONE, nullptr))
        return false;
    if (!g_key_file_has_group(file.get(), kGroup))
        return false;
    return !keyIs(file.get(), "Hidden", true) && !keyIs(file.get(), "X-GNOME-Autostart-enabled", false);
}

std::optional<QString> XdgAutostart::execValue(const QString &programPath)
{
    if (!QDir::isAbsolutePath(programPath) || hasControlCharacters(programPath))
        return std::nullopt;
    // Quoted as a whole: inside double quotes only ", `, $ and \ need a
    // backslash. The key file's own escaping (\ as \\) is added on writing.
    QString quoted = QStringLiteral("\"");
    // For example, /opt/a$b/50% becomes "/opt/a\$b/50%%" --autostart, with the quotes part of the
    // value; GLib then stores the backslash doubled.
    for (const QChar c : programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // A literal percent sign would start a field code.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted + QLatin1Char(' ') + autostartArgument;
}

std::optional<QString> XdgAutostart::writeUserEntry(bool hidden)
{
    gio::KeyFilePtr file(g_key_file_new());
    g_key_file_set_string(file.get(), kGroup, "Type", "Application");
    g_key_file_set_string(file.get(), kGroup, "Name", "Kestrune");
    g_key_file_set_string(file.get(), kGroup, "Icon", "kestrune");
    // A hidden entry carries no Exec, so disabling works even for a program path that execValue()
    // refuses.
    if (hidden) {
        g_key_file_set_boolean(file.get(), kGroup, "Hidden", TRUE);
    } else {
        const auto exec = execValue(m_programPath);
        if (!exec)
            return QStringLiteral("the program's path cannot be started from an autostart entry: ") + m_programPath;
        g_key_file_set_string(file.get(), kGroup, "Exec", exec->toUtf8().constData());
        g_key_file_set_boolean(file.get(), kGroup, "X-GNOME-Autostart-enabled", TRUE);
    }
    gsize length = 0;
    gio::StringPtr data(g_key_file_to_data(file.get(), &length, nullptr));

    const QString dir = autostartDir(m_folders.configHome);
    if (!QDir().mkpath(dir))
        return QStringLiteral("cannot create the folder ") + dir;
    // QSaveFile collects the data in a temporary file and commit() renames it over the entry, so a
    // failed write leaves the earlier entry as it was.
    QSaveFile out(userEntryPath());
    if (!out.open(QIODevice::WriteOnly)
        || out.write(data.get(), static_cast<qint64>(length)) != static_cast<qint64>(length) || !out.commit())
        return QStringLiteral("cannot write ") + userEntryPath() + QStringLiteral(": ") + out.errorString();
    return std::nullopt;
}

std::optional<QString> XdgAutostart::enable()
{
    return writeUserEntry(false);
}

std::optional<QString> XdgAutostart::disable()
{
    // A system entry would still start us: only a hidden entry of our own
    // switches it off.
    if (systemEntryPath())
        return writeUserEntry(true);
    const QString path = userEntryPath();
    // Nothing to remove counts as success, so disabling twice is no error.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QFile file(path);
    if (!file.remove())
        return QStringLiteral("cannot remove ") + path + QStringLiteral(": ") + file.errorString();
    return std::nullopt;
}

} // namespace kestrune
