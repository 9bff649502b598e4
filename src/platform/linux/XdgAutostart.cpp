#include "platform/linux/XdgAutostart.h"

#include "platform/AtomicFile.h"
#include "platform/DisplayName.h"
#include "platform/linux/GioHandles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <functional>

#include <unistd.h>

namespace kestrune {

namespace {

using Cause = LaunchAtLoginFailure::Cause;

constexpr char kGroup[] = "Desktop Entry";
constexpr char kHidden[] = "Hidden";
constexpr char kGnomeEnabled[] = "X-GNOME-Autostart-enabled";

LaunchAtLoginFailure failure(QString detail, Cause cause = Cause::Other)
{
    return LaunchAtLoginFailure{cause, std::move(detail)};
}

QString autostartDir(const QString &configDir)
{
    return QDir(configDir).filePath(QStringLiteral("autostart"));
}

QString escapedCode(uint c)
{
    return QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
}

// A path for the console: control characters, and every byte that is not
// ASCII when the path is not UTF-8, as \xNN.
QString shownPath(const QByteArray &path)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(path);
    QString out;
    if (decoder.hasError()) {
        for (const char byte : path) {
            const auto b = static_cast<unsigned char>(byte);
            if (b < 0x20 || b >= 0x7f)
                out += escapedCode(b);
            else
                out += QLatin1Char(byte);
        }
        return out;
    }
    for (const uint c : text.toUcs4()) {
        const auto code = static_cast<char32_t>(c);
        out += isControlCharacter(code) ? escapedCode(c) : QString::fromUcs4(&code, 1);
    }
    return out;
}

gio::KeyFilePtr load(const QString &path)
{
    gio::KeyFilePtr file(g_key_file_new());
    const QByteArray native = QFile::encodeName(path);
    if (!g_key_file_load_from_file(file.get(), native.constData(), G_KEY_FILE_NONE, nullptr)
        || !g_key_file_has_group(file.get(), kGroup))
        return nullptr;
    return file;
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

bool startsUs(GKeyFile *file)
{
    return file && !keyIs(file, kHidden, true) && !keyIs(file, kGnomeEnabled, false);
}

bool isOurs(GKeyFile *file)
{
    return file && keyIs(file, XdgAutostart::kGeneratedKey, true);
}

// Where a write of the user's entry goes: through a link to the file it
// points at, so that the link stays.
QString writeTarget(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

std::optional<LaunchAtLoginFailure> writeFile(const QString &path, const QByteArray &data)
{
    const QString dir = QFileInfo(path).path();
    if (!QDir().mkpath(dir))
        return failure(QStringLiteral("cannot create the folder ") + dir);
    if (const auto reason = writeFileAtomically(path, data))
        return failure(QStringLiteral("cannot write ") + path + QStringLiteral(": ") + *reason);
    return std::nullopt;
}

// Sets `key` to `value` in the [Desktop Entry] group of a desktop file's
// text where the key is present, or adds it at the group's end when `add`.
// Every other byte stays as it was.
QByteArray withKey(const QByteArray &text, const QByteArray &key, const QByteArray &value, bool add)
{
    QList<QByteArray> lines = text.split('\n');
    bool inGroup = false;
    bool found = false;
    qsizetype groupEnd = -1; // after the group's last line that is not blank
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray trimmed = lines.at(i).trimmed();
        if (trimmed.startsWith('[')) {
            inGroup = trimmed == "[Desktop Entry]";
            continue;
        }
        if (!inGroup)
            continue;
        if (!trimmed.isEmpty() && !trimmed.startsWith('#'))
            groupEnd = i + 1;
        const qsizetype eq = trimmed.indexOf('=');
        if (eq <= 0 || trimmed.left(eq).trimmed() != key)
            continue;
        const bool crlf = lines.at(i).endsWith('\r');
        lines[i] = key + '=' + value + (crlf ? "\r" : "");
        found = true;
    }
    if (!found && add && groupEnd >= 0) {
        const bool crlf = lines.at(groupEnd - 1).endsWith('\r');
        lines.insert(groupEnd, key + '=' + value + (crlf ? "\r" : ""));
    }
    return lines.join('\n');
}

// Rewrites an entry of the user's own with the edit made to its text.
std::optional<LaunchAtLoginFailure> editEntry(const QString &path, const std::function<QByteArray(QByteArray)> &edit)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("cannot read ") + path + QStringLiteral(": ") + in.errorString());
    return writeFile(writeTarget(path), edit(in.readAll()));
}

QByteArray runningProgramPath()
{
    // The file system's own bytes: Qt's answer is empty for a path that is
    // not UTF-8.
    QByteArray path(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), static_cast<size_t>(path.size()));
    if (n > 0 && n < path.size())
        return path.left(n);
    return QFile::encodeName(QCoreApplication::applicationFilePath());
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

XdgAutostart::XdgAutostart(QByteArray programPath, Folders folders)
    : m_programPath(std::move(programPath))
    , m_folders(std::move(folders))
{
}

XdgAutostart XdgAutostart::forThisProgram()
{
    return XdgAutostart(runningProgramPath(), foldersFromEnvironment());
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
    const QString user = userEntryPath();
    if (QFileInfo(user).isFile())
        return startsUs(load(user).get());
    const auto system = systemEntryPath();
    return system && startsUs(load(*system).get());
}

std::variant<QString, LaunchAtLoginFailure> XdgAutostart::execValue(const QByteArray &programPath)
{
    const QString shown = shownPath(programPath);
    if (!programPath.startsWith('/'))
        return failure(QStringLiteral("the program's path is not absolute: ") + shown);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = decoder.decode(programPath);
    // A desktop entry is UTF-8 text: it cannot name such a file.
    if (decoder.hasError())
        return failure(QStringLiteral("the program's path is not valid UTF-8: ") + shown, Cause::PathNotUtf8);
    for (const uint c : path.toUcs4()) {
        if (isControlCharacter(c))
            return failure(QStringLiteral("the program's path holds a control character: ") + shown,
                           Cause::PathHasControlCharacters);
    }
    if (path.contains(QLatin1Char('%')))
        return failure(QStringLiteral("the program's path holds a percent sign, which desktops do not start "
                                      "from an autostart entry: ")
                           + shown,
                       Cause::PathHasPercentSign);
    // Quoted as a whole: inside double quotes only ", `, $ and \ need a
    // backslash. The key file's own escaping (\ as \\) is added on writing.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted + QLatin1Char(' ') + autostartArgument;
}

std::optional<LaunchAtLoginFailure> XdgAutostart::writeOurEntry(bool hidden)
{
    gio::KeyFilePtr file(g_key_file_new());
    g_key_file_set_string(file.get(), kGroup, "Type", "Application");
    g_key_file_set_string(file.get(), kGroup, "Name", "Kestrune");
    g_key_file_set_string(file.get(), kGroup, "Icon", "kestrune");
    if (hidden) {
        g_key_file_set_boolean(file.get(), kGroup, kHidden, TRUE);
    } else {
        const auto exec = execValue(m_programPath);
        if (const auto *refused = std::get_if<LaunchAtLoginFailure>(&exec))
            return *refused;
        g_key_file_set_string(file.get(), kGroup, "Exec", std::get<QString>(exec).toUtf8().constData());
        g_key_file_set_boolean(file.get(), kGroup, kGnomeEnabled, TRUE);
    }
    g_key_file_set_boolean(file.get(), kGroup, kGeneratedKey, TRUE);
    gsize length = 0;
    gio::StringPtr data(g_key_file_to_data(file.get(), &length, nullptr));
    return writeFile(writeTarget(userEntryPath()), QByteArray(data.get(), static_cast<qsizetype>(length)));
}

std::optional<LaunchAtLoginFailure> XdgAutostart::removeOurEntry(const QString &path)
{
    QFile file(path);
    if (!file.remove())
        return failure(QStringLiteral("cannot remove ") + path + QStringLiteral(": ") + file.errorString());
    return std::nullopt;
}

std::optional<LaunchAtLoginFailure> XdgAutostart::enable()
{
    if (isEnabled())
        return std::nullopt;
    const QString user = userEntryPath();
    if (!QFileInfo(user).isFile())
        return writeOurEntry(false);
    const gio::KeyFilePtr entry = load(user);
    if (!entry)
        return failure(QStringLiteral("the entry ") + user + QStringLiteral(" cannot be read; it is left as it is"));
    if (isOurs(entry.get()))
        return writeOurEntry(false);
    // The user's own entry: switched on again by the keys that switched it off.
    return editEntry(user, [&entry](QByteArray text) {
        if (keyIs(entry.get(), kHidden, true))
            text = withKey(text, kHidden, "false", false);
        if (keyIs(entry.get(), kGnomeEnabled, false))
            text = withKey(text, kGnomeEnabled, "true", false);
        return text;
    });
}

std::optional<LaunchAtLoginFailure> XdgAutostart::disable()
{
    if (!isEnabled())
        return std::nullopt;
    const QString user = userEntryPath();
    // A system entry would still start us: only a hidden entry in the
    // user's folder switches it off.
    if (!QFileInfo(user).isFile())
        return writeOurEntry(true);
    const gio::KeyFilePtr entry = load(user);
    if (isOurs(entry.get())) {
        const auto system = systemEntryPath();
        if ((system && startsUs(load(*system).get())) || QFileInfo(user).isSymLink())
            return writeOurEntry(true);
        return removeOurEntry(user);
    }
    return editEntry(user, [](const QByteArray &text) { return withKey(text, kHidden, "true", true); });
}

} // namespace kestrune
