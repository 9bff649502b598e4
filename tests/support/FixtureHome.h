#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace kestrune::test {

// One desktop entry of the fixture.
struct FixtureApp
{
    // Desktop-file ID, which is also the file name: "alpha-browser.desktop".
    QString bundleIdentifier;
    // Name=, written as is (desktop-entry escapes such as \n stand for
    // control characters); an empty name writes no Name line at all.
    QString name;
    // MimeType= entries, e.g. FixtureHome::schemeTypes({"http", "https"}).
    QStringList mimeTypes = {};
    // The Exec line. Empty: a program of this entry's own, made by the
    // fixture (GIO drops entries whose program is missing, and entries that
    // run one program are one application).
    QString exec = {};
    // Further raw lines for the [Desktop Entry] group ("NoDisplay=true").
    QStringList extraLines = {};
    // When not empty, the Name line's value as these bytes (not UTF-8, say),
    // in place of name.
    QByteArray nameBytes = {};
};

// A desktop of its own inside the test's temporary HOME (which the shared
// test main sets up): user and system applications folders with chosen
// entries, no system applications, and the user's mimeapps.list.
//
// GLib reads the XDG folders once per process, so a FixtureHome must exist
// before the process's first GIO call; ctest runs each test in a process of
// its own. ok() is false (and nothing was touched) when HOME is not a test
// home or when GLib had already fixed other folders.
class FixtureHome
{
public:
    enum class Where { User, System };

    FixtureHome();

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    QString applicationsDir(Where where = Where::User) const;
    QString configHome() const { return m_configHome; }
    // The user's mimeapps.list, or the system config folder's.
    QString mimeAppsListPath(Where where = Where::User) const;

    // Writes the entry and refreshes the folder's mimeinfo.cache.
    bool install(const FixtureApp &app, Where where = Where::User);
    bool uninstall(const QString &id, Where where = Where::User);

    // Makes the user's mimeapps.list a link to the file at target (made, with
    // its folders, when missing; the list's contents move there), as a
    // dotfiles manager does. A link that is there already is pointed anew.
    bool linkMimeAppsList(const QString &target);
    // Makes $XDG_CONFIG_HOME a link to the folder target (made when missing;
    // the first time, the config folder's files move there). A link that is
    // there already is pointed anew, and nothing moves.
    bool linkConfigHome(const QString &target);

    // Replaces $XDG_CONFIG_HOME/mimeapps.list (or the system one) in place,
    // as a hand edit does; a linked one is written where it leads.
    bool writeMimeAppsList(const QString &contents, Where where = Where::User);
    // Its contents; empty when there is none.
    QString readMimeAppsList() const;
    // The [Default Applications] entries for one MIME type, in order.
    QStringList defaultsInMimeAppsList(const QString &mimeType) const;
    // The same of any group ("Added Associations").
    QStringList listedInMimeAppsList(const char *group, const QString &mimeType) const;

    // Runs `xdg-mime default <id> x-scheme-handler/<scheme>` in the fixture's
    // environment; its exit code, or -1 when it could not run to its end.
    int xdgMimeDefault(const QString &id, const QString &scheme) const;

    // The default for x-scheme-handler/<scheme> that a fresh GIO process
    // (`gio mime`) finds in the fixture's environment; empty when there is
    // none or it could not run.
    QString freshGioDefault(const QString &scheme) const;

    // What `xdg-settings check default-web-browser <id>` answers in the
    // fixture's environment ("yes" or "no"); empty when it could not run.
    QString xdgSettingsCheckBrowser(const QString &id) const;
    // The folder of the programs the fixture makes for its entries.
    QString programsDir() const;

    // The environment for child processes that should see this desktop.
    QProcessEnvironment environment() const;

    // {"http", "https"} -> {"x-scheme-handler/http", "x-scheme-handler/https"}
    static QStringList schemeTypes(std::initializer_list<const char *> schemes);

private:
    bool refreshDatabase(const QString &dir) const;
    // Exit code of the tool, or -1 when it could not run to its end; its
    // standard output goes to output when given.
    int runTool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr) const;

    QString m_error;
    QString m_home;
    QString m_dataHome;
    QString m_configHome;
    QString m_systemData;
    QString m_systemConfig;
};

} // namespace kestrune::test
