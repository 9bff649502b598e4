/*
 * Turns the temporary HOME of a test process into a small desktop of its own, with user and system
 * folders for desktop entries and mimeapps.list. The constructor checks that the home may be
 * emptied, points the XDG variables into it, clears what an earlier test left and notes a failure
 * in m_error. Tests then install apps and write or link the lists, and look at the outcome either
 * in the file itself or through the real command line tools. Those tools run in fresh processes
 * under environment(), so they see the files as they are and not what GLib has cached in this
 * process.
 */
#include "FixtureHome.h"

#include "platform/linux/GioHandles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace kestrune::test {

namespace {

// Variables by which xdg-utils and GIO pick a desktop's own files or tools.
const char *const kDesktopVariables[] = {
    "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP",      "DESKTOP_SESSION",         "KDE_FULL_SESSION",
    "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG",
};

// Compares text only and follows no links. The added slash keeps siblings out: with root "/tmp/a",
// "/tmp/a/b" is inside, while "/tmp/ab" and "/tmp/a" itself are not.
bool isInside(const QString &path, const QString &root)
{
    const QString cleanPath = QDir::cleanPath(path);
    const QString cleanRoot = QDir::cleanPath(root);
    return cleanPath.startsWith(cleanRoot + QLatin1Char('/'));
}

// A variable that is set but empty counts as unset, as the XDG base directory rules have it.
QString pathOrDefault(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? fallback : value;
}

// Copies the strings and leaves the array to its owner; a null array gives an empty list.
QStringList toStringList(const gchar *const *strv)
{
    QStringList out;
    for (; strv && *strv; ++strv)
        out.append(QString::fromLocal8Bit(*strv));
    return out;
}

// The id becomes a file name, so a slash, which could lead out of the applications folder, is
// refused, as is a bare suffix with no name before it.
bool validId(const QString &id)
{
    return id.endsWith(QLatin1String(".desktop")) && !id.contains(QLatin1Char('/')) && id != QLatin1String(".desktop");
}

} // namespace

FixtureHome::FixtureHome()
{
    m_home = qEnvironmentVariable("HOME");
    // Both paths are made canonical, so a temporary folder reached through a link still matches.
    // canonicalPath() is empty for a path that doesn't exist, which the check below refuses.
    const QString temp = QDir(QDir::tempPath()).canonicalPath();
    const QString home = QDir(m_home).canonicalPath();
    // Only a home made by the test main may be emptied.
    if (home.isEmpty() || !isInside(home, temp)
        || !QFileInfo(home).fileName().startsWith(QLatin1String("kestrune-test-"))) {
        m_error = QStringLiteral("HOME is not a temporary test home: ") + m_home;
        return;
    }
    m_dataHome = pathOrDefault("XDG_DATA_HOME", m_home + QStringLiteral("/.local/share"));
    m_configHome = pathOrDefault("XDG_CONFIG_HOME", m_home + QStringLiteral("/.config"));
    // Both folders are emptied or replaced further down, so neither may lie elsewhere. Up to here
    // nothing has been changed, neither files nor environment.
    if (!isInside(m_dataHome, m_home) || !isInside(m_configHome, m_home)) {
        m_error = QStringLiteral("XDG_DATA_HOME or XDG_CONFIG_HOME lies outside the test home");
        return;
    }
    m_systemData = m_home + QStringLiteral("/fixture-system/data");
    m_systemConfig = m_home + QStringLiteral("/fixture-system/config");

    qputenv("XDG_DATA_HOME", m_dataHome.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_configHome.toLocal8Bit());
    qputenv("XDG_DATA_DIRS", m_systemData.toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", m_systemConfig.toLocal8Bit());
    for (const char *variable : kDesktopVariables)
        qunsetenv(variable);

    // Start from nothing, also when several tests share one process.
    QDir(applicationsDir(Where::User)).removeRecursively();
    QDir(m_home + QStringLiteral("/fixture-system")).removeRecursively();
    // A link left by linkConfigHome() goes before the list is removed; otherwise the removal would
    // reach through it into the link's target.
    if (QFileInfo(m_configHome).isSymLink())
        QFile::remove(m_configHome);
    QFile::remove(mimeAppsListPath());
    for (const QString &dir :
         {applicationsDir(Where::User), applicationsDir(Where::System), m_systemConfig, m_configHome}) {
        if (!QDir().mkpath(dir)) {
            m_error = QStringLiteral("cannot create ") + dir;
            return;
        }
    }

    // GLib reads these folders once per process and keeps them. Asking now either fixes them to
    // the fixture's values or shows that an earlier call fixed them to others, in which case GIO
    // in this process would look outside the fixture.
    const bool sameFolders = QString::fromLocal8Bit(g_get_user_data_dir()) == m_dataHome
                             && QString::fromLocal8Bit(g_get_user_config_dir()) == m_configHome
                             && toStringList(g_get_system_data_dirs()) == QStringList{m_systemData}
                             && toStringList(g_get_system_config_dirs()) == QStringList{m_systemConfig};
    if (!sameFolders) {
        m_error = QStringLiteral("GLib read the XDG folders before the fixture set them; "
                                 "create the FixtureHome before the first GIO call of the process");
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty())
        m_error = QStringLiteral("update-desktop-database is not installed");
}

QString FixtureHome::applicationsDir(Where where) const
{
    return (where == Where::User ? m_dataHome : m_systemData) + QStringLiteral("/applications");
}

QString FixtureHome::mimeAppsListPath(Where where) const
{
    return (where == Where::User ? m_configHome : m_systemConfig) + QStringLiteral("/mimeapps.list");
}

// Writes the desktop entry, then rebuilds the folder's MIME cache, through which GIO finds the
// apps for a type. An entry of the same id in the same place is replaced.
bool FixtureHome::install(const FixtureApp &app, Where where)
{
    if (!ok() || !validId(app.bundleIdentifier))
        return false;
    QString exec = app.exec;
    // Without a command of its own the app gets a script that does nothing, because GIO ignores an
    // entry whose program it can't find. "alpha.desktop" loses the 8 characters of its suffix, so
    // the script is fixture-bin/alpha and the command ends in "alpha %u".
    if (exec.isEmpty()) {
        const QString program = programsDir() + QLatin1Char('/') + app.bundleIdentifier.chopped(8);
        QFile script(program);
        if (!QDir().mkpath(programsDir()) || !script.open(QIODevice::WriteOnly)
            || script.write("#!/bin/sh\nexit 0\n") < 0)
            return false;
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                              | QFileDevice::ExeOther);
        exec = program + QStringLiteral(" %u");
    }
    QStringList lines{QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application")};
    // Raw name bytes take the place of the name, so the entry doesn't get two Name keys from these
    // fields.
    if (!app.name.isEmpty() && app.nameBytes.isEmpty())
        lines.append(QStringLiteral("Name=") + app.name);
    lines.append(QStringLiteral("Exec=") + exec);
    if (!app.mimeTypes.isEmpty())
        lines.append(QStringLiteral("MimeType=") + app.mimeTypes.join(QLatin1Char(';')) + QLatin1Char(';'));
    lines.append(app.extraLines);

    QSaveFile file(applicationsDir(where) + QLatin1Char('/') + app.bundleIdentifier);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // Written as bytes and not through a QString, so that a name that isn't valid UTF-8 reaches
    // the file unchanged.
    if (!app.nameBytes.isEmpty())
        file.write(QByteArrayLiteral("Name=") + app.nameBytes + '\n');
    // commit() also fails when an earlier write did, so the writes above need no check of their
    // own.
    if (!file.commit())
        return false;
    return refreshDatabase(applicationsDir(where));
}

bool FixtureHome::uninstall(const QString &id, Where where)
{
    if (!ok() || !validId(id))
        return false;
    if (!QFile::remove(applicationsDir(where) + QLatin1Char('/') + id))
        return false;
    return refreshDatabase(applicationsDir(where));
}

bool FixtureHome::writeMimeAppsList(const QString &contents, Where where)
{
    if (!ok())
        return false;
    // Opened in place and not replaced, so a list made a link by linkMimeAppsList() stays one and
    // its target gets the text.
    QFile file(mimeAppsListPath(where));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = contents.toUtf8();
    return file.write(bytes) == bytes.size();
}

// Makes the user's list a link to `target` and keeps its contents by moving the file there. With
// no list yet, the link may point at a file that doesn't exist.
bool FixtureHome::linkMimeAppsList(const QString &target)
{
    if (!ok() || !isInside(target, m_home) || !QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    const QString link = mimeAppsListPath();
    const QFileInfo info(link);
    // Asked first, because exists() follows links and is false for one whose target is missing. An
    // old link is dropped, and what it pointed to stays where it is.
    if (info.isSymLink()) {
        if (!QFile::remove(link))
            return false;
    } else if (info.exists()) {
        // QFile::rename() refuses to overwrite, so an older target has to go first.
        QFile::remove(target);
        if (!QFile::rename(link, target))
            return false;
    }
    return QFile::link(target, link);
}

bool FixtureHome::linkConfigHome(const QString &target)
{
    if (!ok() || !isInside(target, m_home) || !QDir().mkpath(target))
        return false;
    const QFileInfo info(m_configHome);
    if (info.isSymLink()) {
        if (!QFile::remove(m_configHome))
            return false;
    } else {
        const QDir config(m_configHome);
        // Hidden entries move too, since rmdir() below only removes an empty folder. A name
        // already present in the target makes the rename, and so the call, fail.
        for (const QString &name : config.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (!QFile::rename(config.filePath(name), target + QLatin1Char('/') + name))
                return false;
        }
        if (!config.rmdir(m_configHome))
            return false;
    }
    return QFile::link(target, m_configHome);
}

// Asks a new gio process, so the answer comes from the files. It is empty when no default is set
// as well as when the tool fails.
QString FixtureHome::freshGioDefault(const QString &scheme) const
{
    QByteArray output;
    if (!ok()
        || runTool(QStringLiteral("gio"), {QStringLiteral("mime"), QStringLiteral("x-scheme-handler/") + scheme},
                   &output)
               != 0)
        return QString();
    // "Default application for “x-scheme-handler/https”: alpha.desktop"
    const QString first = QString::fromUtf8(output).section(QLatin1Char('\n'), 0, 0);
    if (!first.startsWith(QLatin1String("Default application for ")))
        return QString();
    // Takes what follows the last ": ", which for the line above is "alpha.desktop".
    return first.section(QStringLiteral(": "), -1).trimmed();
}

QString FixtureHome::readMimeAppsList() const
{
    QFile file(mimeAppsListPath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QStringList FixtureHome::defaultsInMimeAppsList(const QString &mimeType) const
{
    return listedInMimeAppsList("Default Applications", mimeType);
}

QStringList FixtureHome::listedInMimeAppsList(const char *group, const QString &mimeType) const
{
    const QByteArray data = readMimeAppsList().toUtf8();
    gio::KeyFilePtr keyFile(g_key_file_new());
    if (!g_key_file_load_from_data(keyFile.get(), data.constData(), gsize(data.size()), G_KEY_FILE_NONE, nullptr))
        return {};
    // A missing group or key gives null, which toStringList() turns into an empty list.
    // "a.desktop;b.desktop;" gives two ids.
    gio::StrvPtr ids(g_key_file_get_string_list(keyFile.get(), group, mimeType.toUtf8().constData(), nullptr, nullptr));
    return toStringList(ids.get());
}

// The tool's exit code, or -1 when it could not be run to its end.
int FixtureHome::xdgMimeDefault(const QString &id, const QString &scheme) const
{
    if (!ok())
        return -1;
    return runTool(QStringLiteral("xdg-mime"),
                   {QStringLiteral("default"), id, QStringLiteral("x-scheme-handler/") + scheme});
}

QString FixtureHome::xdgSettingsCheckBrowser(const QString &id) const
{
    QByteArray output;
    if (!ok()
        || runTool(QStringLiteral("xdg-settings"), {QStringLiteral("check"), QStringLiteral("default-web-browser"), id},
                   &output)
               != 0)
        return QString();
    return QString::fromUtf8(output).trimmed();
}

QString FixtureHome::programsDir() const
{
    return m_home + QStringLiteral("/fixture-bin");
}

// The constructor's settings are applied again on top of the current environment, so a variable
// that a test has changed since doesn't reach the tools.
QProcessEnvironment FixtureHome::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *variable : kDesktopVariables)
        env.remove(QString::fromLatin1(variable));
    // xdg-settings answers from it before anything else.
    env.remove(QStringLiteral("BROWSER"));
    env.insert(QStringLiteral("HOME"), m_home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dataHome);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configHome);
    env.insert(QStringLiteral("XDG_DATA_DIRS"), m_systemData);
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_systemConfig);
    // The tools' own messages, untranslated.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

QStringList FixtureHome::schemeTypes(std::initializer_list<const char *> schemes)
{
    QStringList out;
    for (const char *scheme : schemes)
        out.append(QStringLiteral("x-scheme-handler/") + QLatin1String(scheme));
    return out;
}

bool FixtureHome::refreshDatabase(const QString &dir) const
{
    return runTool(QStringLiteral("update-desktop-database"), {QStringLiteral("-q"), dir}) == 0;
}

// Returns the exit code, or -1 when the program is missing, doesn't start, crashes or runs past 30
// seconds. `output` is set only after a normal exit, whatever the code, so callers check the
// result before they read it.
int FixtureHome::runTool(const QString &program, const QStringList &arguments, QByteArray *output) const
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return -1;
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setProgram(path);
    process.setArguments(arguments);
    // With no input to wait for, a tool that asks a question reads end of file instead of hanging
    // until the timeout.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForFinished(30000)) {
        process.kill();
        // Collects the killed process, so that it isn't still running when the QProcess is
        // destroyed.
        process.waitForFinished(1000);
        return -1;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitCode();
}

} // namespace kestrune::test
