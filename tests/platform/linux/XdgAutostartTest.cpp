// Launch at login against a fixture XDG home: the entry the real
// implementation writes is checked by desktop-file-validate and started by
// GIO as the desktop would start it at login.
#include "platform/linux/XdgAutostart.h"
#include "platform/linux/GioHandles.h"

#include "ChildMode.h"
#include "ChildProcess.h"
#include "FileSizeLimit.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include <gio/gdesktopappinfo.h>

using namespace kestrune;

namespace {

// Gives every test a temporary root with its own user and system folders. XdgAutostart receives
// them through its constructor, so these tests leave the real autostart folders alone.
class XdgAutostartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        folders.configHome = root.filePath(QStringLiteral("config"));
        // The order matters, as the first folder comes before the second in the search.
        // systemEntry(0) and systemEntry(1) pick the folder by this index.
        folders.configDirs = {root.filePath(QStringLiteral("xdg-first")), root.filePath(QStringLiteral("xdg-second"))};
    }

    // Each call makes a new object over the same folders, so what it reports comes from the files
    // on disk. The program goes in as file system bytes, not as a QString.
    XdgAutostart autostart(const QString &program = QStringLiteral("/usr/bin/kestrune")) const
    {
        return XdgAutostart(QFile::encodeName(program), folders);
    }

    // Makes the folder the file goes in, as the desktop's tools do.
    static bool write(const QString &path, const QByteArray &contents)
    {
        QDir().mkpath(QFileInfo(path).path());
        return test::writeFile(path, contents);
    }
    static QByteArray read(const QString &path) { return test::fileContents(path); }
    QString systemEntry(int which = 0) const
    {
        return folders.configDirs.at(which) + QStringLiteral("/autostart/kestrune.desktop");
    }

    // desktop-file-validate's verdict: empty when the file passes.
    static QString validationErrors(const QString &path)
    {
        // A missing tool is returned as an error text. The callers compare with an empty string,
        // so the test fails there instead of passing without a check.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (tool.isEmpty())
            return QStringLiteral("desktop-file-validate is not installed");
        QProcess p;
        p.start(tool, {path});
        // Also false when the tool could not be started at all, not just after the ten seconds.
        if (!p.waitForFinished(10000))
            return QStringLiteral("desktop-file-validate did not finish");
        const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        // Either sign is enough for a failure: a non-zero exit code, or the word "error:" in the
        // output. Warnings and hints alone with exit code 0 let the file pass.
        if (p.exitCode() != 0 || out.contains(QStringLiteral("error:")))
            return out.isEmpty() ? QStringLiteral("exit code ") + QString::number(p.exitCode()) : out;
        return {};
    }

    // The command line of an entry by the desktop-entry rules: the string
    // escapes of the key file, then the field codes (only %% may appear),
    // then the shell-like quoting.
    static QStringList execAsTheDesktopReadsIt(const QString &path)
    {
        gio::KeyFilePtr file(g_key_file_new());
        const QByteArray native = QFile::encodeName(path);
        // Failures come back as a one-item list in angle brackets. It can never equal the expected
        // program and argument, and the failure message then shows which step went wrong.
        if (!g_key_file_load_from_file(file.get(), native.constData(), G_KEY_FILE_NONE, nullptr))
            return {QStringLiteral("<unreadable>")};
        // g_key_file_get_string already undoes the key file's escapes, so four backslashes in the
        // file arrive here as two. The quoting is still in place and is taken off last.
        gio::StringPtr exec(g_key_file_get_string(file.get(), "Desktop Entry", "Exec", nullptr));
        if (!exec)
            return {QStringLiteral("<no Exec>")};
        QString expanded;
        const QString raw = QString::fromUtf8(exec.get());
        // Example: "100%% sure" becomes "100% sure", while "%f", or a lone % at the end, gives
        // "<field code>".
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw.at(i) != u'%') {
                expanded += raw.at(i);
                continue;
            }
            if (i + 1 < raw.size() && raw.at(i + 1) == u'%') {
                expanded += QLatin1Char('%');
                // Steps over the second % of the pair. Without this it would be looked at again as
                // the start of a new code.
                ++i;
                continue;
            }
            return {QStringLiteral("<field code>")};
        }
        gchar **argv = nullptr;
        // Splits and unquotes as a shell would, but expands nothing: $HOME stays as text. An empty
        // command line is an error here too.
        if (!g_shell_parse_argv(expanded.toUtf8().constData(), nullptr, &argv, nullptr))
            return {QStringLiteral("<unparsable>")};
        // GLib allocated the array, and the handle owns it from here on. The strings are copied
        // into the list before it is released.
        gio::StrvPtr owned(argv);
        QStringList out;
        for (gchar **a = argv; *a; ++a)
            out.append(QString::fromUtf8(*a));
        return out;
    }

    QTemporaryDir root;
    XdgAutostart::Folders folders;
};

// Has no X-Kestrune-Generated line, so it stands for an entry that somebody else wrote, be it the
// user or the system.
const QByteArray kEntry = "[Desktop Entry]\nType=Application\nName=Kestrune\nExec=/usr/bin/kestrune --autostart\n";

// --- what counts as enabled ----------------------------------------------

struct StateCase
{
    const char *name;
    // std::nullopt means that there is no file, which is not the same as a file with nothing in
    // it.
    std::optional<QByteArray> user;
    std::optional<QByteArray> system;
    bool enabled;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name
// instead of the bytes of the struct.
void PrintTo(const StateCase &c, std::ostream *os)
{
    *os << c.name;
}

class XdgAutostartStateTest : public XdgAutostartTest, public ::testing::WithParamInterface<StateCase>
{};

TEST_P(XdgAutostartStateTest, EnabledIsTheEntryTheDesktopWouldUse)
{
    const StateCase &c = GetParam();
    const XdgAutostart a = autostart();
    if (c.user) {
        ASSERT_TRUE(write(a.userEntryPath(), *c.user));
    }
    if (c.system) {
        // The entry goes in the second system folder while the first has none, so these cases also
        // show that the search goes on past an empty folder.
        ASSERT_TRUE(write(systemEntry(1), *c.system));
    }
    EXPECT_EQ(a.isEnabled(), c.enabled);
}

// A user entry decides alone, whatever the system entry says: in SystemEntryHiddenByUser the
// system file would start the program, but the user's Hidden=true wins. A user file that is no
// desktop entry counts as disabled.
INSTANTIATE_TEST_SUITE_P(
    Entries, XdgAutostartStateTest,
    ::testing::Values(
        StateCase{"NoEntry", std::nullopt, std::nullopt, false}, StateCase{"UserEntry", kEntry, std::nullopt, true},
        StateCase{"UserEntryHidden", kEntry + "Hidden=true\n", std::nullopt, false},
        StateCase{"UserEntryHiddenFalse", kEntry + "Hidden=false\n", std::nullopt, true},
        StateCase{"UserEntryGnomeDisabled", kEntry + "X-GNOME-Autostart-enabled=false\n", std::nullopt, false},
        StateCase{"UserEntryGnomeEnabled", kEntry + "X-GNOME-Autostart-enabled=true\n", std::nullopt, true},
        StateCase{"UnreadableUserEntry", QByteArray("not a desktop entry\n"), std::nullopt, false},
        StateCase{"SystemEntryOnly", std::nullopt, kEntry, true},
        StateCase{"SystemEntryHiddenByUser", kEntry + "Hidden=true\n", kEntry, false},
        StateCase{"HiddenSystemEntry", std::nullopt, kEntry + "Hidden=true\n", false}));

// --- enabling --------------------------------------------------------------

struct ProgramCase
{
    const char *name;
    const char *folder; // inside the fixture root
};

void PrintTo(const ProgramCase &c, std::ostream *os)
{
    *os << c.name;
}

class XdgAutostartProgramTest : public XdgAutostartTest, public ::testing::WithParamInterface<ProgramCase>
{};

// The desktop reads Exec with the desktop-entry rules (string escapes,
// field codes, quoting); GIO applies the same rules, so the program it
// starts from our entry must get exactly its own path and "--autostart".
TEST_P(XdgAutostartProgramTest, TheEntryValidatesAndStartsTheProgramWithAutostart)
{
    // The folder name carries the awkward characters of the case, and the program in it is always
    // called kestrune.
    const QString dir = root.filePath(QString::fromUtf8(GetParam().folder));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString program = dir + QStringLiteral("/kestrune");
    // Lies directly in the root and not in the case's folder. The script names it inside single
    // quotes, which the SingleQuote case would otherwise break.
    const QString record = root.filePath(QStringLiteral("started.txt"));
    // Records its own path and its arguments, one per line.
    ASSERT_TRUE(
        write(program, "#!/bin/sh\n{ printf '%s\\n' \"$0\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '"
                           + record.toUtf8() + "'\n"));
    // The script is started directly through its #! line, so it needs the execute bit.
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    XdgAutostart a = autostart(program);
    ASSERT_EQ(a.enable(), std::nullopt);
    EXPECT_TRUE(a.isEnabled());
    const QString entry = folders.configHome + QStringLiteral("/autostart/kestrune.desktop");
    ASSERT_EQ(a.userEntryPath(), entry);
    EXPECT_EQ(validationErrors(entry), QString());
    const QByteArray contents = read(entry);
    EXPECT_TRUE(contents.contains("X-GNOME-Autostart-enabled=true\n")) << contents.constData();
    EXPECT_TRUE(contents.contains("Type=Application\n")) << contents.constData();

    // Reads the entry with this fixture's own parser before GIO does, so a quoting mistake shows
    // up apart from a launch that fails.
    EXPECT_EQ(execAsTheDesktopReadsIt(entry), (QStringList{program, QStringLiteral("--autostart")}));

    const QByteArray native = QFile::encodeName(entry);
    gio::ObjectPtr<GDesktopAppInfo> info(g_desktop_app_info_new_from_filename(native.constData()));
    ASSERT_NE(info, nullptr) << "GIO does not read the entry";
    GError *raw = nullptr;
    ASSERT_TRUE(g_app_info_launch(G_APP_INFO(info.get()), nullptr, nullptr, &raw)) << (raw ? raw->message : "");
    QElapsedTimer waited;
    waited.start();
    QStringList lines;
    // The launch returns without waiting for the program to write its record, so the file is
    // polled every 20 ms for up to ten seconds. Until it exists there are too few lines to stop.
    while (waited.elapsed() < 10000) {
        lines = QString::fromUtf8(read(record)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Two lines are a full record: the script's own path and its one argument. An argument
        // split in two, or an extra one, makes the comparison after the loop fail.
        if (lines.size() >= 2)
            break;
        QTest::qWait(20);
    }
    EXPECT_EQ(lines, (QStringList{program, QStringLiteral("--autostart")}));
}

// Double quote, backtick, dollar and backslash are special even inside double quotes and need a
// backslash there. The others must only stay inside the quotes. A single backslash in a folder
// name ends up as four in the file: doubled once by the quoting and once more by the key file's
// escapes.
INSTANTIATE_TEST_SUITE_P(Paths, XdgAutostartProgramTest,
                         ::testing::Values(ProgramCase{"Plain", "bin"}, ProgramCase{"Spaces", "my programs/bin"},
                                           ProgramCase{"DoubleQuotes", "the \"best\" bin"},
                                           ProgramCase{"SingleQuote", "it's here"},
                                           ProgramCase{"ShellCharacters", "$HOME `x` & (y); <z>"},
                                           ProgramCase{"Backslashes", "back\\slash\\\\twice"},
                                           ProgramCase{"NonAscii", "Programme/Überall 日本"}));

TEST_F(XdgAutostartTest, ExecQuotesThePath)
{
    // std::get throws if execValue gave a failure instead of a string, and the test then fails at
    // this point. Even a path with nothing special in it is quoted.
    EXPECT_EQ(std::get<QString>(XdgAutostart::execValue("/opt/k/kestrune")),
              QStringLiteral("\"/opt/k/kestrune\" --autostart"));
    // The string before the key file's own escapes: each of the four special characters gets one
    // backslash, so a single backslash is two here and not yet four.
    EXPECT_EQ(std::get<QString>(XdgAutostart::execValue("/a b/\"q\"/$v/`c`/\\/x")),
              QStringLiteral("\"/a b/\\\"q\\\"/\\$v/\\`c\\`/\\\\/x\" --autostart"));
}

// A path an autostart entry cannot start is refused before anything is
// written, with a cause the user is shown and the path on the console.
TEST_F(XdgAutostartTest, APathAnEntryCannotStartIsRefusedWithItsProblem)
{
    using Cause = LaunchAtLoginFailure::Cause;
    // The paths are bytes and not QStrings, because a lone \xe9 is not valid UTF-8 and would not
    // survive the conversion.
    const struct
    {
        const char *name;
        QByteArray path;
        Cause cause;
        // The bytes that cannot be shown appear as \x and two hex digits: the newline becomes \x0a
        // and the lone byte \xe9. The percent sign stays as it is.
        const char *shown; // how the console names the path
    } cases[] = {
        // "%%" is valid, but GIO and the systemd generator do not start it.
        {"PercentSign", "/opt/100% sure/kestrune", Cause::PathHasPercentSign, "/opt/100% sure/kestrune"},
        {"NotUtf8", "/opt/caf\xe9/kestrune", Cause::PathNotUtf8, "/opt/caf\\xe9/kestrune"},
        {"ControlCharacter", "/opt/line\nbreak/kestrune", Cause::PathHasControlCharacters,
         "/opt/line\\x0abreak/kestrune"},
        {"Relative", "bin/kestrune", Cause::Other, "bin/kestrune"},
        {"Empty", "", Cause::Other, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto exec = XdgAutostart::execValue(c.path);
        // Must be fatal, as the std::get on the next line would throw if the path had been
        // accepted.
        ASSERT_TRUE(std::holds_alternative<LaunchAtLoginFailure>(exec));
        EXPECT_EQ(std::get<LaunchAtLoginFailure>(exec).cause, c.cause);

        // Built directly from the bytes: autostart() takes a QString, which cannot carry the
        // NotUtf8 path.
        XdgAutostart a(c.path, folders);
        const auto failure = a.enable();
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->cause, c.cause);
        // The path comes last, after a colon and a space. For the empty path the detail therefore
        // ends with just that colon and space.
        EXPECT_TRUE(failure->detail.endsWith(QStringLiteral(": ") + QString::fromUtf8(c.shown)))
            << failure->detail.toStdString();
        EXPECT_FALSE(QFileInfo::exists(a.userEntryPath()));
        EXPECT_FALSE(a.isEnabled());
    }
}

TEST_F(XdgAutostartTest, AnUnwritableFolderIsReportedNotHidden)
{
    // A file where the autostart folder should be.
    ASSERT_TRUE(write(folders.configHome + QStringLiteral("/autostart"), "in the way"));
    XdgAutostart a = autostart();
    const auto error = a.enable();
    ASSERT_TRUE(error.has_value());
    // Looks for the name of the blocked folder alone and leaves the rest of the message open.
    EXPECT_TRUE(error->detail.contains(QStringLiteral("autostart"))) << error->detail.toStdString();
    EXPECT_FALSE(a.isEnabled());
}

// A disk that takes only part of the entry: a cut-off entry starts nothing
// at login while the switch shows "on".
TEST_F(XdgAutostartTest, AFullDiskIsReportedAndLeavesTheEntryAsItWas)
{
    const struct
    {
        const char *what;
        std::optional<QByteArray> before;
    } cases[] = {
        {"no entry yet", std::nullopt},
        {"the user's own, switched off", kEntry + "Hidden=true\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        XdgAutostart a = autostart();
        const QString user = a.userEntryPath();
        // Both cases share one fixture root, so the entry of the case before has to go. The result
        // is ignored because the first round has nothing to remove.
        QFile::remove(user);
        // The folder is made beforehand, so enable() gets as far as writing and fails there and
        // not while creating the folder.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(user).path()));
        if (c.before) {
            // Written before the limit is set, since this entry is itself longer than 16 bytes.
            ASSERT_TRUE(write(user, *c.before));
        }
        std::optional<LaunchAtLoginFailure> error;
        {
            // 16 bytes hold little more than the "[Desktop Entry]" line, so the write must stop
            // partway. The inner block ends the limit before the checks below read files and
            // print.
            test::FileSizeLimit limit(16);
            ASSERT_TRUE(limit.ok());
            error = a.enable();
        }
        ASSERT_TRUE(error.has_value()) << "reported as done";
        // EFBIG is the system's error for a write past the file size limit, so the detail must
        // carry the cause of the write itself and not of some later step.
        EXPECT_EQ(error->detail,
                  QStringLiteral("cannot write ") + user + QStringLiteral(": ") + qt_error_string(EFBIG));
        EXPECT_EQ(QFileInfo::exists(user), c.before.has_value());
        if (c.before) {
            EXPECT_EQ(read(user), *c.before);
        }
        // Hidden files are listed as well, so a temporary file whose name starts with a dot would
        // be counted.
        EXPECT_EQ(QDir(QFileInfo(user).path()).entryList(QDir::Files | QDir::Hidden).size(), c.before ? 1 : 0)
            << "nothing left beside it";
        // False in both cases for different reasons: the first has no entry, and the second still
        // has its own Hidden=true.
        EXPECT_FALSE(a.isEnabled());
    }
}

// --- changing it: only what must change ------------------------------------

// A hand-written entry kept in a dotfiles folder and linked in.
const QByteArray kHandWritten = "# started with a bigger scale\n"
                                "[Desktop Entry]\n"
                                "Type=Application\n"
                                "Name=Kestrune\n"
                                "Exec=env QT_SCALE_FACTOR=2 kestrune --autostart\n"
                                "X-GNOME-Autostart-Delay=10\n"
                                "\n"
                                "[Desktop Action quiet]\n"
                                "Name=Quiet\n"
                                "Exec=kestrune --quiet\n";

// Works on a copy and replaces every match, so the text to replace must occur once:
// "Name=Kestrune\n" does, "Name=" would also hit the action group. A text that is not found leaves
// the entry as it was, without any error.
QByteArray handWritten(const QByteArray &from, const QByteArray &to)
{
    QByteArray text = kHandWritten;
    return text.replace(from, to);
}

// The two Ours values are recognised by the X-Kestrune-Generated line, and Exactly compares every
// byte. Unchanged asks for more than equal bytes: the file must not have been written again.
enum class Expect { Unchanged, Absent, OursEnabled, OursHidden, Exactly };

struct ChangeCase
{
    const char *name;
    std::optional<QByteArray> user;
    // When set, the entry lies in a dotfiles folder and the autostart folder holds just a symbolic
    // link to it.
    bool userIsLink;
    std::optional<QByteArray> system;
    bool enable;
    Expect expect;
    QByteArray exactly = {}; // the user's entry afterwards, for Expect::Exactly
    // The call must report a failure. isEnabled() is then not compared with the wanted state, as
    // the switch did not take effect.
    bool fails = false;
};

void PrintTo(const ChangeCase &c, std::ostream *os)
{
    *os << c.name;
}

class XdgAutostartChangeTest : public XdgAutostartTest, public ::testing::WithParamInterface<ChangeCase>
{
protected:
    // stat follows links, so a link gives the number of the file behind it; a missing file gives
    // 0. A file replaced by renaming a new one over it gets another number, even with the same
    // contents.
    static ino_t inode(const QString &path)
    {
        struct stat st
        {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
    }
};

TEST_P(XdgAutostartChangeTest, OnlyWhatMustChangeChanges)
{
    const ChangeCase &c = GetParam();
    XdgAutostart a = autostart();
    const QString user = a.userEntryPath();
    // Where the bytes really are: behind the link, or at the entry's own path when there is none.
    const QString target = c.userIsLink ? root.filePath(QStringLiteral("dotfiles/kestrune.desktop")) : user;
    if (c.user) {
        ASSERT_TRUE(write(target, *c.user));
        if (c.userIsLink) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(user).path()));
            ASSERT_TRUE(QFile::link(target, user));
        }
    }
    if (c.system) {
        ASSERT_TRUE(write(systemEntry(0), *c.system));
    }
    // Taken before the switch is used, to be compared in the Unchanged case.
    const ino_t before = inode(target);

    const auto failure = c.enable ? a.enable() : a.disable();
    EXPECT_EQ(failure.has_value(), c.fails) << (failure ? failure->detail.toStdString() : "");

    if (!c.fails) {
        EXPECT_EQ(a.isEnabled(), c.enable);
    }
    if (c.system) {
        EXPECT_EQ(read(systemEntry(0)), *c.system) << "a system entry is never touched";
    }
    if (c.userIsLink) {
        // Renaming a new file onto the link's own path would replace the link and leave the
        // dotfiles copy stale. The write has to go to the link's target.
        EXPECT_TRUE(QFileInfo(user).isSymLink()) << "the link became a file";
        EXPECT_EQ(QFileInfo(user).symLinkTarget(), target);
    }
    const QByteArray after = read(user);
    switch (c.expect) {
    case Expect::Unchanged:
        // No file and an empty file both read as empty here. The existence check that follows
        // tells them apart.
        EXPECT_EQ(after, c.user.value_or(QByteArray()));
        EXPECT_EQ(QFileInfo::exists(user), c.user.has_value());
        if (c.user) {
            EXPECT_EQ(inode(target), before) << "rewritten although nothing had to change";
        }
        break;
    case Expect::Absent:
        EXPECT_FALSE(QFileInfo::exists(user));
        // exists() follows the link, so a link whose target is gone also counts as not existing.
        // This check catches such a leftover.
        EXPECT_FALSE(QFileInfo(user).isSymLink());
        break;
    case Expect::OursEnabled:
    case Expect::OursHidden: {
        // A hidden entry of ours is there to cover a system entry or to keep a link in place. It
        // starts nothing and therefore has no Exec line.
        const bool hidden = c.expect == Expect::OursHidden;
        EXPECT_TRUE(after.contains("X-Kestrune-Generated=true\n")) << after.constData();
        EXPECT_EQ(after.contains("Hidden=true\n"), hidden) << after.constData();
        EXPECT_EQ(after.contains("Exec=\"/usr/bin/kestrune\" --autostart\n"), !hidden) << after.constData();
        EXPECT_EQ(validationErrors(user), QString());
        break;
    }
    case Expect::Exactly:
        EXPECT_EQ(after, c.exactly);
        break;
    }
    // Written through a temporary file that is renamed: nothing else is left.
    for (const QString &dir : {QFileInfo(user).path(), QFileInfo(target).path()}) {
        // One file at most: the entry, or the link to it. QDir::System adds broken links to the
        // list, so those count too.
        const QStringList files = QDir(dir).entryList(QDir::Files | QDir::System);
        EXPECT_LE(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
    }
}

// Has the generated mark and the same Exec line as autostart()'s default program, so turning it on
// finds nothing to do. Another default path there would need the same change here.
const QByteArray kOurs = "[Desktop Entry]\nType=Application\nName=Kestrune\nIcon=kestrune\n"
                         "Exec=\"/usr/bin/kestrune\" --autostart\nX-GNOME-Autostart-enabled=true\n"
                         "X-Kestrune-Generated=true\n";
// What turning off leaves behind when the file cannot simply be deleted: the mark and Hidden=true,
// with no Exec.
const QByteArray kOursHidden = "[Desktop Entry]\nType=Application\nName=Kestrune\nIcon=kestrune\nHidden=true\n"
                               "X-Kestrune-Generated=true\n";

// Turning off deletes our own entry unless a system entry would then take over or a link would be
// lost; in those cases it is hidden. The user's entries are edited line by line within [Desktop
// Entry]. In OnEditsTheUsersHiddenKeyOnly "Hidden = true" becomes "Hidden=false", while the last
// Hidden=true belongs to the action group and stays. In OffHidesTheUsersEntryInPlace the new line
// goes at the end of the main group, before the blank line and the action group.
INSTANTIATE_TEST_SUITE_P(
    Entries, XdgAutostartChangeTest,
    ::testing::Values(
        // Turning it on.
        ChangeCase{"OnWithNoEntry", std::nullopt, false, std::nullopt, true, Expect::OursEnabled},
        ChangeCase{"OnWhenTheUsersEntryStartsUs", kHandWritten, true, std::nullopt, true, Expect::Unchanged},
        ChangeCase{"OnWhenOursStartsUs", kOurs, false, std::nullopt, true, Expect::Unchanged},
        ChangeCase{"OnWhenTheSystemEntryStartsUs", std::nullopt, false, kEntry, true, Expect::Absent},
        ChangeCase{"OnEditsTheUsersGnomeSwitch",
                   handWritten("X-GNOME-Autostart-Delay=10\n",
                               "X-GNOME-Autostart-Delay=10\nX-GNOME-Autostart-enabled=false\n"),
                   true, std::nullopt, true, Expect::Exactly,
                   handWritten("X-GNOME-Autostart-Delay=10\n",
                               "X-GNOME-Autostart-Delay=10\nX-GNOME-Autostart-enabled=true\n")},
        ChangeCase{"OnEditsTheUsersHiddenKeyOnly",
                   handWritten("Name=Kestrune\n", "Name=Kestrune\nHidden = true\n") + "Hidden=true\n", false, kEntry,
                   true, Expect::Exactly,
                   handWritten("Name=Kestrune\n", "Name=Kestrune\nHidden=false\n") + "Hidden=true\n"},
        ChangeCase{"OnReplacesOurHiddenEntry", kOursHidden, false, kEntry + "Hidden=true\n", true, Expect::OursEnabled},
        ChangeCase{"OnReplacesOurSwitchedOffEntry", kOurs + "X-GNOME-Autostart-enabled=false\n", false, std::nullopt,
                   true, Expect::OursEnabled},
        ChangeCase{"OnLeavesAnUnreadableEntryAlone",
                   QByteArray("not a desktop entry\n"),
                   false,
                   std::nullopt,
                   true,
                   Expect::Unchanged,
                   {},
                   true},
        // Turning it off.
        ChangeCase{"OffRemovesOurs", kOurs, false, std::nullopt, false, Expect::Absent},
        ChangeCase{"OffHidesOursOverASystemEntry", kOurs, false, kEntry, false, Expect::OursHidden},
        ChangeCase{"OffHidesOursBehindALink", kOurs, true, std::nullopt, false, Expect::OursHidden},
        ChangeCase{"OffHidesTheUsersEntryInPlace", kHandWritten, true, kEntry, false, Expect::Exactly,
                   handWritten("X-GNOME-Autostart-Delay=10\n", "X-GNOME-Autostart-Delay=10\nHidden=true\n")},
        ChangeCase{"OffTurnsTheUsersHiddenFalse", handWritten("Name=Kestrune\n", "Name=Kestrune\nHidden=false\n"),
                   false, std::nullopt, false, Expect::Exactly,
                   handWritten("Name=Kestrune\n", "Name=Kestrune\nHidden=true\n")},
        ChangeCase{"OffWhenAlreadyHidden", kEntry + "Hidden=true\n", false, kEntry, false, Expect::Unchanged},
        ChangeCase{"OffWhenTheUsersEntryIsSwitchedOff",
                   handWritten("Name=Kestrune\n", "Name=Kestrune\nX-GNOME-Autostart-enabled=false\n"), true,
                   std::nullopt, false, Expect::Unchanged},
        ChangeCase{"OffHidesTheSystemEntry", std::nullopt, false, kEntry, false, Expect::OursHidden},
        ChangeCase{"OffWithNoEntry", std::nullopt, false, std::nullopt, false, Expect::Absent}));

TEST_F(XdgAutostartTest, OffAndOnAgainOverASystemEntry)
{
    ASSERT_TRUE(write(systemEntry(0), kEntry));
    XdgAutostart a = autostart();
    ASSERT_TRUE(a.isEnabled()) << "the system entry starts us";
    // The system file is not ours to change, so this puts a hidden user entry over it.
    ASSERT_EQ(a.disable(), std::nullopt);
    EXPECT_FALSE(a.isEnabled());
    ASSERT_EQ(a.enable(), std::nullopt);
    EXPECT_TRUE(a.isEnabled());
    // Holds whether the user's file was removed or written anew, as long as no Hidden line remains
    // in it.
    EXPECT_FALSE(read(a.userEntryPath()).contains("Hidden")) << "enabling overrides the system entry again";
    EXPECT_EQ(read(systemEntry(0)), kEntry);
}

TEST_F(XdgAutostartTest, TheEnvironmentGivesTheFoldersWithTheirDefaults)
{
    const QByteArray savedHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_HOME", "/home/u/cfg");
    // Four items, of which two remain: the relative path and the empty item between the two colons
    // are dropped, and the order of the others is kept.
    qputenv("XDG_CONFIG_DIRS", "/etc/one:relative/two::/etc/three");
    XdgAutostart::Folders f = XdgAutostart::foldersFromEnvironment();
    EXPECT_EQ(f.configHome, QStringLiteral("/home/u/cfg"));
    EXPECT_EQ(f.configDirs, (QStringList{QStringLiteral("/etc/one"), QStringLiteral("/etc/three")}));

    // A relative home counts as not set and gives ~/.config, and missing system folders give
    // /etc/xdg.
    qputenv("XDG_CONFIG_HOME", "relative");
    qunsetenv("XDG_CONFIG_DIRS");
    f = XdgAutostart::foldersFromEnvironment();
    EXPECT_EQ(f.configHome, QDir::homePath() + QStringLiteral("/.config"));
    EXPECT_EQ(f.configDirs, QStringList{QStringLiteral("/etc/xdg")});

    qputenv("XDG_CONFIG_HOME", savedHome);
    qputenv("XDG_CONFIG_DIRS", savedDirs);
}

// The child: turns launch at login on for the program it runs as, and says
// how that went: the cause of a refusal (-1 for none), then its detail.
int enableForThisProgram()
{
    XdgAutostart a = XdgAutostart::forThisProgram();
    const auto failure = a.enable();
    // The first line is the cause as a number, the second the detail; the test reads them by
    // position. The exit code stays 0 after a refusal, so a non-zero code means that the child
    // itself went wrong.
    std::printf("%d\n%s\n", failure ? static_cast<int>(failure->cause) : -1,
                failure ? failure->detail.toUtf8().constData() : "");
    return 0;
}

constexpr char kChildMode[] = "autostart-for-this-program";
// Registered while the globals are initialised, before main runs, so the mode is known when the
// copied binary starts. The variable exists for this side effect alone.
[[maybe_unused]] const bool kRegistered = test::registerChildMode(kChildMode, &enableForThisProgram);

// The running program is named by the file system's own bytes: Qt's
// answer for a path that is not UTF-8 is empty, and that refusal named no
// path at all.
TEST_F(XdgAutostartTest, TheRunningProgramsPathIsItsOwnBytes)
{
    // The name without its last byte, which a QString can hold. The lone \xe9 is added to the
    // bytes here and by the shell for the child.
    const QString copy = root.filePath(QStringLiteral("caf"));
    const QByteArray dir = QFile::encodeName(copy) + "\xe9";
    ASSERT_EQ(::mkdir(dir.constData(), 0700), 0);
    // The clean-up that follows cuts 9 characters, the length of "/kestrune", to get back to the
    // folder. A different program name needs a different count.
    const QByteArray program = dir + "/kestrune";
    // QTemporaryDir cannot remove what it cannot name.
    const std::unique_ptr<const QByteArray, void (*)(const QByteArray *)> cleanUp(&program, [](const QByteArray *p) {
        ::unlink(p->constData());
        ::rmdir(QByteArray(*p).chopped(9).constData());
    });
    // Qt cannot name the folder: the shell copies this test binary there and
    // starts it.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(test::kChildModeVariable), QString::fromLatin1(kChildMode));
    // Both paths travel in the environment, so the shell command needs no quoting for whatever
    // characters they contain.
    env.insert(QStringLiteral("KESTRUNE_TEST_BINARY"), QCoreApplication::applicationFilePath());
    env.insert(QStringLiteral("KESTRUNE_TEST_FOLDER"), copy);
    child.setProcessEnvironment(env);
    test::endWithThisProcess(child);
    // printf turns the octal \351 into the byte 0xe9, the one added to the folder name above. The
    // exec replaces the shell, so the exit code and the output are those of the copied binary; a
    // failed cp ends the command before that.
    child.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("p=\"$(printf '%s\\351/kestrune' \"$KESTRUNE_TEST_FOLDER\")\" && "
                                                      "cp \"$KESTRUNE_TEST_BINARY\" \"$p\" && exec \"$p\"")});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    // The output ends with a newline, so splitting it gives an empty last item after the cause and
    // the detail.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(0).toInt(), static_cast<int>(LaunchAtLoginFailure::Cause::PathNotUtf8));
    // The doubled backslash matches four printed characters, \xe9, not the raw byte: the refusal
    // names the path in readable form.
    EXPECT_TRUE(lines.at(1).endsWith("caf\\xe9/kestrune")) << lines.at(1).toStdString();
}

} // namespace
