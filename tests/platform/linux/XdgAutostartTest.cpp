// Launch at login against a fixture XDG home: the entry the real
// implementation writes is checked by desktop-file-validate and started by
// GIO as the desktop would start it at login.
#include "platform/linux/XdgAutostart.h"
#include "platform/linux/GioHandles.h"

#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <gio/gdesktopappinfo.h>

using namespace kestrune;

namespace {

// Every path lies in a temporary folder that stands for the user's config home and two system
// config folders, so the real autostart entries of whoever runs the tests are neither read nor
// changed.
class XdgAutostartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        folders.configHome = root.filePath(QStringLiteral("config"));
        folders.configDirs = {root.filePath(QStringLiteral("xdg-first")), root.filePath(QStringLiteral("xdg-second"))};
    }

    // The default program path need not exist for tests that only write and read entries. The test
    // that launches something passes its own program.
    XdgAutostart autostart(const QString &program = QStringLiteral("/usr/bin/kestrune")) const
    {
        return XdgAutostart(program, folders);
    }

    // Makes the folder the file goes in, as the desktop's tools do.
    static bool write(const QString &path, const QByteArray &contents)
    {
        // A failed mkpath is not checked on its own, since the write that follows then fails and
        // returns false.
        QDir().mkpath(QFileInfo(path).path());
        return test::writeFile(path, contents);
    }
    static QByteArray read(const QString &path) { return test::fileContents(path); }
    // The index picks one of the two system folders, 0 or 1.
    QString systemEntry(int which = 0) const
    {
        return folders.configDirs.at(which) + QStringLiteral("/autostart/kestrune.desktop");
    }

    // desktop-file-validate's verdict: empty when the file passes.
    static QString validationErrors(const QString &path)
    {
        // A missing tool is reported as an error text, so the tests that expect an empty result
        // fail instead of passing without any validation.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (tool.isEmpty())
            return QStringLiteral("desktop-file-validate is not installed");
        QProcess p;
        p.start(tool, {path});
        if (!p.waitForFinished(10000))
            return QStringLiteral("desktop-file-validate did not finish");
        const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        // Output without "error:", such as a mere warning, is accepted if the exit code is 0. A
        // failure without output still yields a text like "exit code 1", because an empty result
        // means success.
        if (p.exitCode() != 0 || out.contains(QStringLiteral("error:")))
            return out.isEmpty() ? QStringLiteral("exit code ") + QString::number(p.exitCode()) : out;
        return {};
    }

    // The command line of an entry by the desktop-entry rules: the string
    // escapes of the key file, then the field codes (only %% may appear),
    // then the shell-like quoting.
    static QStringList execAsTheDesktopReadsIt(const QString &path)
    {
        // This reads the entry without help from the class under test, so writer and reader cannot
        // share the same mistake. Each failure gives a single word in angle brackets, which shows
        // up in the comparison as the reason.
        gio::KeyFilePtr file(g_key_file_new());
        const QByteArray native = QFile::encodeName(path);
        if (!g_key_file_load_from_file(file.get(), native.constData(), G_KEY_FILE_NONE, nullptr))
            return {QStringLiteral("<unreadable>")};
        // GLib undoes the key file's own escapes here, so a doubled backslash in the file is a
        // single one from this point on.
        gio::StringPtr exec(g_key_file_get_string(file.get(), "Desktop Entry", "Exec", nullptr));
        if (!exec)
            return {QStringLiteral("<no Exec>")};
        QString expanded;
        const QString raw = QString::fromUtf8(exec.get());
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw.at(i) != u'%') {
                expanded += raw.at(i);
                continue;
            }
            // A doubled percent sign gives one and the index skips its partner, so "100%%" reads
            // as "100%". A single one, as in "%u" or at the very end, is reported as a field code.
            if (i + 1 < raw.size() && raw.at(i + 1) == u'%') {
                expanded += QLatin1Char('%');
                ++i;
                continue;
            }
            return {QStringLiteral("<field code>")};
        }
        gchar **argv = nullptr;
        if (!g_shell_parse_argv(expanded.toUtf8().constData(), nullptr, &argv, nullptr))
            return {QStringLiteral("<unparsable>")};
        // Takes over the array that GLib allocated, so it is freed on return. The loop can still
        // walk it through argv up to its closing null.
        gio::StrvPtr owned(argv);
        QStringList out;
        for (gchar **a = argv; *a; ++a)
            out.append(QString::fromUtf8(*a));
        return out;
    }

    QTemporaryDir root;
    XdgAutostart::Folders folders;
};

// Ends with a newline inside its only group, so a test can append a line such as "Hidden=true" and
// have it belong to the same group.
const QByteArray kEntry = "[Desktop Entry]\nType=Application\nName=Kestrune\nExec=/usr/bin/kestrune --autostart\n";

// --- what counts as enabled ----------------------------------------------

struct StateCase
{
    // No value for the user or system entry means that the file is not written at all, which is
    // different from a file with useless contents.
    const char *name;
    std::optional<QByteArray> user;
    std::optional<QByteArray> system;
    bool enabled;
};

// Without this, GoogleTest would describe a failing case by the raw bytes of the struct.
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
        // The system entry goes into the second folder and the first stays without one, so the
        // search has to continue past a folder that has nothing.
        ASSERT_TRUE(write(systemEntry(1), *c.system));
    }
    EXPECT_EQ(a.isEnabled(), c.enabled);
}

// The user's entry decides whenever it exists: one with Hidden=true switches off a valid system
// entry of the same name. Hidden=true and X-GNOME-Autostart-enabled=false each count as disabled,
// and so does a user file that is no desktop entry.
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
    const QString dir = root.filePath(QString::fromUtf8(GetParam().folder));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString program = dir + QStringLiteral("/kestrune");
    // The record lies directly in the fixture root, not in the oddly named folder, so its path can
    // stand in single quotes in the script below whatever the case's folder is called.
    const QString record = root.filePath(QStringLiteral("started.txt"));
    // Records its own path and its arguments, one per line.
    ASSERT_TRUE(
        write(program, "#!/bin/sh\n{ printf '%s\\n' \"$0\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '"
                           + record.toUtf8() + "'\n"));
    // A newly written file is not executable, and without that permission the program could not be
    // started from the entry.
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    XdgAutostart a = autostart(program);
    // No value means success. A failure would carry a text for the user.
    ASSERT_EQ(a.enable(), std::nullopt);
    EXPECT_TRUE(a.isEnabled());
    const QString entry = folders.configHome + QStringLiteral("/autostart/kestrune.desktop");
    ASSERT_EQ(a.userEntryPath(), entry);
    EXPECT_EQ(validationErrors(entry), QString());
    const QByteArray contents = read(entry);
    EXPECT_TRUE(contents.contains("X-GNOME-Autostart-enabled=true\n")) << contents.constData();
    EXPECT_TRUE(contents.contains("Type=Application\n")) << contents.constData();

    // This check comes before the early return below, so the path with percent signs is covered
    // too.
    EXPECT_EQ(execAsTheDesktopReadsIt(entry), (QStringList{program, QStringLiteral("--autostart")}));

    // GIO looks for the program under its unexpanded path, so it drops an
    // entry whose path holds a (correctly doubled) percent sign.
    if (program.contains(QLatin1Char('%')))
        return;
    const QByteArray native = QFile::encodeName(entry);
    gio::ObjectPtr<GDesktopAppInfo> info(g_desktop_app_info_new_from_filename(native.constData()));
    ASSERT_NE(info, nullptr) << "GIO does not read the entry";
    GError *raw = nullptr;
    // The null arguments mean that no files are opened and no launch context is used, so the
    // program should receive just what the Exec line gives it.
    ASSERT_TRUE(g_app_info_launch(G_APP_INFO(info.get()), nullptr, nullptr, &raw)) << (raw ? raw->message : "");
    QElapsedTimer waited;
    waited.start();
    QStringList lines;
    // The launch returns without waiting for the program, so the record is polled every 20 ms for
    // up to 10 seconds.
    while (waited.elapsed() < 10000) {
        lines = QString::fromUtf8(read(record)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The shell creates the record before it has written everything, so the file's existence
        // is not enough. Two complete lines are expected, the path and the one argument.
        if (lines.size() >= 2)
            break;
        QTest::qWait(20);
    }
    EXPECT_EQ(lines, (QStringList{program, QStringLiteral("--autostart")}));
}

// Each folder becomes part of the program's path and holds characters with a meaning in one of the
// layers: the key file, the field codes or the quoting. The backslash case is back\slash\\twice on
// disk, as the C++ literal doubles each one.
INSTANTIATE_TEST_SUITE_P(Paths, XdgAutostartProgramTest,
                         ::testing::Values(ProgramCase{"Plain", "bin"}, ProgramCase{"Spaces", "my programs/bin"},
                                           ProgramCase{"DoubleQuotes", "the \"best\" bin"},
                                           ProgramCase{"SingleQuote", "it's here"},
                                           ProgramCase{"ShellCharacters", "$HOME `x` & (y); <z>"},
                                           ProgramCase{"Backslashes", "back\\slash\\\\twice"},
                                           ProgramCase{"Percent", "100% sure %u %f"},
                                           ProgramCase{"NonAscii", "Programme/Überall 日本"}));

TEST_F(XdgAutostartTest, ExecQuotesThePathAndDoublesPercentSigns)
{
    // The path is quoted even when nothing in it needs it, and the argument stands outside the
    // quotes.
    EXPECT_EQ(XdgAutostart::execValue(QStringLiteral("/opt/k/kestrune")),
              QStringLiteral("\"/opt/k/kestrune\" --autostart"));
    // Inside the quotes a backslash goes before each double quote, dollar sign, backtick and
    // backslash, and "100%" becomes "100%%". This is the value before the key file's own escaping,
    // which doubles the backslashes once more in the file.
    EXPECT_EQ(XdgAutostart::execValue(QStringLiteral("/a b/\"q\"/$v/`c`/\\/100%")),
              QStringLiteral("\"/a b/\\\"q\\\"/\\$v/\\`c\\`/\\\\/100%%\" --autostart"));
    EXPECT_EQ(XdgAutostart::execValue(QStringLiteral("kestrune")), std::nullopt) << "relative";
    // A line break in the path gives no value, as a relative or empty path does.
    EXPECT_EQ(XdgAutostart::execValue(QStringLiteral("/opt/line\nbreak")), std::nullopt);
    EXPECT_EQ(XdgAutostart::execValue(QString()), std::nullopt);
}

TEST_F(XdgAutostartTest, EnablingReplacesAnOldEntryWhole)
{
    XdgAutostart a = autostart();
    // The old entry is disabled and has a key of its own. If enabling merely edited the file, one
    // of the two lines could survive.
    ASSERT_TRUE(write(a.userEntryPath(), kEntry + "Hidden=true\nX-Old=1\n"));
    ASSERT_FALSE(a.isEnabled());
    ASSERT_EQ(a.enable(), std::nullopt);
    EXPECT_TRUE(a.isEnabled());
    const QByteArray contents = read(a.userEntryPath());
    EXPECT_FALSE(contents.contains("Hidden")) << contents.constData();
    EXPECT_FALSE(contents.contains("X-Old")) << contents.constData();
    // Written through a temporary file that is renamed: nothing else is left.
    EXPECT_EQ(QDir(folders.configHome + QStringLiteral("/autostart")).entryList(QDir::Files),
              QStringList{QStringLiteral("kestrune.desktop")});
}

TEST_F(XdgAutostartTest, AProgramPathThatCannotBeWrittenFailsAndWritesNothing)
{
    // A relative path has no Exec value, so enabling must fail before it creates any file.
    XdgAutostart a = autostart(QStringLiteral("relative/kestrune"));
    const auto error = a.enable();
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->isEmpty());
    EXPECT_FALSE(QFileInfo::exists(a.userEntryPath()));
    EXPECT_FALSE(a.isEnabled());
}

TEST_F(XdgAutostartTest, AnUnwritableFolderIsReportedNotHidden)
{
    // A file where the autostart folder should be.
    ASSERT_TRUE(write(folders.configHome + QStringLiteral("/autostart"), "in the way"));
    XdgAutostart a = autostart();
    const auto error = a.enable();
    ASSERT_TRUE(error.has_value());
    // The message has to mention the place that could not be written, so the user can find what is
    // in the way.
    EXPECT_TRUE(error->contains(QStringLiteral("autostart"))) << error->toStdString();
    EXPECT_FALSE(a.isEnabled());
}

// --- disabling -------------------------------------------------------------

TEST_F(XdgAutostartTest, DisablingRemovesOurEntry)
{
    XdgAutostart a = autostart();
    ASSERT_EQ(a.enable(), std::nullopt);
    // With no system entry to override, disabling deletes the user's file and leaves no hidden one
    // behind.
    ASSERT_EQ(a.disable(), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(a.userEntryPath()));
    EXPECT_FALSE(a.isEnabled());
    EXPECT_EQ(a.disable(), std::nullopt) << "nothing to remove is no failure";
}

TEST_F(XdgAutostartTest, DisablingOverASystemEntryHidesIt)
{
    ASSERT_TRUE(write(systemEntry(0), kEntry));
    XdgAutostart a = autostart();
    ASSERT_TRUE(a.isEnabled()) << "the system entry starts us";
    // Deleting a user entry would not help here, as the system entry would still start the
    // program. Disabling therefore writes a user entry with Hidden=true, which takes precedence
    // over it.
    ASSERT_EQ(a.disable(), std::nullopt);
    EXPECT_FALSE(a.isEnabled());
    EXPECT_EQ(read(systemEntry(0)), kEntry) << "the system entry itself is left alone";
    const QByteArray contents = read(a.userEntryPath());
    EXPECT_TRUE(contents.contains("Hidden=true\n")) << contents.constData();
    // The hiding entry must itself be a valid desktop file, not just a lone Hidden line.
    EXPECT_EQ(validationErrors(a.userEntryPath()), QString());

    // Enabling again replaces the hiding entry with a normal one, while the system entry stays in
    // place underneath.
    ASSERT_EQ(a.enable(), std::nullopt);
    EXPECT_TRUE(a.isEnabled());
    EXPECT_FALSE(read(a.userEntryPath()).contains("Hidden")) << "enabling overrides the system entry again";
}

TEST_F(XdgAutostartTest, TheEnvironmentGivesTheFoldersWithTheirDefaults)
{
    // The environment belongs to the whole process, so the values are saved here and put back at
    // the end for tests that run later.
    const QByteArray savedHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_HOME", "/home/u/cfg");
    // Four parts, of which two survive in their order: the relative path and the empty part
    // between the two colons are dropped.
    qputenv("XDG_CONFIG_DIRS", "/etc/one:relative/two::/etc/three");
    XdgAutostart::Folders f = XdgAutostart::foldersFromEnvironment();
    EXPECT_EQ(f.configHome, QStringLiteral("/home/u/cfg"));
    EXPECT_EQ(f.configDirs, (QStringList{QStringLiteral("/etc/one"), QStringLiteral("/etc/three")}));

    // A relative config home counts as not set and falls back to .config in the home folder, while
    // the unset list of system folders falls back to /etc/xdg.
    qputenv("XDG_CONFIG_HOME", "relative");
    qunsetenv("XDG_CONFIG_DIRS");
    f = XdgAutostart::foldersFromEnvironment();
    EXPECT_EQ(f.configHome, QDir::homePath() + QStringLiteral("/.config"));
    EXPECT_EQ(f.configDirs, QStringList{QStringLiteral("/etc/xdg")});

    qputenv("XDG_CONFIG_HOME", savedHome);
    qputenv("XDG_CONFIG_DIRS", savedDirs);
}

} // namespace
