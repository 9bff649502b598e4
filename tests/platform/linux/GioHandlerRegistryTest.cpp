#include "platform/linux/GioHandlerRegistry.h"

#include "platform/DisplayName.h"
#include "platform/linux/GioCacheWatch.h"

#include "EventLoopWait.h"
#include "FakeConsole.h"
#include "FileSizeLimit.h"
#include "FixtureHome.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace kestrune;
using kestrune::test::FixtureApp;
using kestrune::test::FixtureHome;
using Where = FixtureHome::Where;

namespace {

// The suffix is part of a desktop ID: looking up "alpha-browser" without it finds nothing.
const QString kAlpha = QStringLiteral("alpha-browser.desktop");
const QString kBeta = QStringLiteral("beta-browser.desktop");
const QString kGamma = QStringLiteral("gamma-browser.desktop");
const QString kPost = QStringLiteral("post-office.desktop");
const QString kNotes = QStringLiteral("notes.desktop");

std::set<std::string> idsOf(const QList<InstalledApplication> &apps)
{
    std::set<std::string> ids;
    for (const InstalledApplication &app : apps)
        ids.insert(app.bundleIdentifier.toStdString());
    return ids;
}

// Builds a whole mimeapps.list with one default. For "https" and kBeta the second line reads
// x-scheme-handler/https=beta-browser.desktop; with the closing semicolon of a list.
QString defaultsBlock(const QString &scheme, const QString &id)
{
    return QStringLiteral("[Default Applications]\nx-scheme-handler/") + scheme + QLatin1Char('=') + id
           + QStringLiteral(";\n");
}

bool writeProgram(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && test::writeFile(path, "#!/bin/sh\nexit 0\n")
           && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString homePath(const char *relative)
{
    return qEnvironmentVariable("HOME") + QLatin1Char('/') + QLatin1String(relative);
}

class GioHandlerRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.ok()) << home.error().toStdString();
        const FixtureApp apps[] = {
            {kAlpha, QStringLiteral("Alpha Browser"), FixtureHome::schemeTypes({"http", "https"})},
            {kBeta, QStringLiteral("Beta Browser"), FixtureHome::schemeTypes({"http", "https"})},
            {kPost, QStringLiteral("Post Office"), FixtureHome::schemeTypes({"mailto"})},
            {kNotes, QStringLiteral("Notes"), {QStringLiteral("text/plain")}},
        };
        for (const FixtureApp &app : apps)
            ASSERT_TRUE(home.install(app)) << app.bundleIdentifier.toStdString();
        ASSERT_TRUE(home.install({kGamma, QStringLiteral("Gamma Browser"), FixtureHome::schemeTypes({"https"})},
                                 Where::System));
    }

    // std::string, so that a failure prints the IDs readably.
    std::string defaultId(const QString &scheme) const
    {
        const auto app = registry.defaultForScheme(scheme);
        return app ? app->bundleIdentifier.toStdString() : std::string("<none>");
    }

    // Constructed first: GLib must see the fixture's folders.
    FixtureHome home;
    // Destroyed before the home, so the registry is gone by the time the folders it reads are.
    GioHandlerRegistry registry;
};

TEST_F(GioHandlerRegistryTest, ListsTheHandlersOfEachScheme)
{
    const struct
    {
        const char *scheme;
        QStringList ids;
    } cases[] = {
        {"http", {kAlpha, kBeta}},
        {"https", {kAlpha, kBeta, kGamma}},
        {"mailto", {kPost}},
        {"gopher", {}},
    };
    for (const auto &c : cases) {
        const QList<InstalledApplication> apps = registry.applicationsForScheme(QString::fromLatin1(c.scheme));
        std::set<std::string> expected;
        for (const QString &id : c.ids)
            expected.insert(id.toStdString());
        EXPECT_EQ(idsOf(apps), expected) << c.scheme;
        EXPECT_EQ(apps.size(), c.ids.size()) << c.scheme << ": listed twice";
        for (const InstalledApplication &app : apps)
            EXPECT_NE(app.bundleIdentifier, kNotes);
    }
}

TEST_F(GioHandlerRegistryTest, RecordsCarryNameAndPathButNoVersion)
{
    const auto apps = registry.applicationsForScheme(QStringLiteral("https"));
    bool sawGamma = false;
    for (const InstalledApplication &app : apps) {
        if (app.bundleIdentifier != kGamma)
            continue;
        sawGamma = true;
        EXPECT_EQ(app.name.toStdString(), "Gamma Browser");
        EXPECT_EQ(app.path.toStdString(),
                  (home.applicationsDir(Where::System) + QStringLiteral("/") + kGamma).toStdString());
        EXPECT_FALSE(app.version.has_value());
    }
    EXPECT_TRUE(sawGamma);
}

TEST_F(GioHandlerRegistryTest, LooksUpApplicationsById)
{
    ASSERT_TRUE(home.install({QStringLiteral("nameless.desktop"), QString(), FixtureHome::schemeTypes({"https"})}));
    ASSERT_TRUE(home.install({QStringLiteral("hidden.desktop"),
                              QStringLiteral("Hidden"),
                              FixtureHome::schemeTypes({"https"}),
                              QStringLiteral("/bin/true %u"),
                              {QStringLiteral("Hidden=true")}}));
    ASSERT_TRUE(home.install({QStringLiteral("no-program.desktop"), QStringLiteral("No Program"),
                              FixtureHome::schemeTypes({"https"}), QStringLiteral("/nonexistent/kestrune-x %u")}));

    const struct
    {
        QString id;
        bool found;
        QString name;
    } cases[] = {
        {kAlpha, true, QStringLiteral("Alpha Browser")},
        {kGamma, true, QStringLiteral("Gamma Browser")},
        {kNotes, true, QStringLiteral("Notes")},
        // No Name key: the caller picks its own fallback, not GIO's "Unnamed".
        {QStringLiteral("nameless.desktop"), true, QString()},
        {QStringLiteral("missing.desktop"), false, {}},
        {QStringLiteral("hidden.desktop"), false, {}},
        {QStringLiteral("no-program.desktop"), false, {}},
        {QString(), false, {}},
        {QStringLiteral("alpha-browser"), false, {}},
        {QStringLiteral("../applications/alpha-browser.desktop"), false, {}},
        {kAlpha + QChar(u'\0') + QStringLiteral(".desktop"), false, {}},
        {kAlpha + QStringLiteral("\n"), false, {}},
    };
    for (const auto &c : cases) {
        const auto app = registry.application(c.id);
        ASSERT_EQ(app.has_value(), c.found) << c.id.toStdString();
        if (!app)
            continue;
        EXPECT_EQ(app->bundleIdentifier.toStdString(), c.id.toStdString());
        EXPECT_EQ(app->name.toStdString(), c.name.toStdString()) << c.id.toStdString();
        EXPECT_TRUE(app->path.endsWith(QStringLiteral("/") + c.id)) << app->path.toStdString();
        EXPECT_FALSE(app->version.has_value());
    }
}

// A Name is outside input: it reaches the alert, the panel, the tabs and the
// log only as a display name.
TEST_F(GioHandlerRegistryTest, NamesFromDesktopEntriesAreDisplayNames)
{
    const struct
    {
        const char *id;
        QString name;
        QByteArray nameBytes;
        QString shown;
    } cases[] = {
        {"rlo.desktop", QStringLiteral("\u202eresworB"), {}, QStringLiteral("resworB")},
        // The desktop-entry escape \n is a real line break in the value.
        {"forged.desktop", QStringLiteral("Mail\\nKeep Evil?"), {}, QStringLiteral("Mail Keep Evil?")},
        {"huge.desktop",
         QString(100 * 1024, QLatin1Char('w')),
         {},
         QString(kMaxDisplayNameLength - 1, QLatin1Char('w')) + QStringLiteral("…")},
        // Not UTF-8: shown by its ID, as an entry without a Name.
        {"latin1.desktop", {}, QByteArray("Caf\xe9 Mail"), QString()},
    };
    for (const auto &c : cases) {
        FixtureApp app{QString::fromLatin1(c.id), c.name, FixtureHome::schemeTypes({"https"})};
        app.nameBytes = c.nameBytes;
        ASSERT_TRUE(home.install(app)) << c.id;
    }
    const QList<InstalledApplication> listed = registry.applicationsForScheme(QStringLiteral("https"));
    for (const auto &c : cases) {
        const auto app = registry.application(QString::fromLatin1(c.id));
        ASSERT_TRUE(app.has_value()) << c.id;
        EXPECT_EQ(app->name.toStdString(), c.shown.toStdString()) << c.id;
        for (const InstalledApplication &a : listed) {
            if (a.bundleIdentifier == QLatin1String(c.id)) {
                EXPECT_EQ(a.name.toStdString(), c.shown.toStdString()) << c.id;
            }
        }
    }
}

// One application may be installed under two desktop IDs; what it runs
// tells. Every Flatpak export runs flatpak: its Flatpak ID tells them apart.
TEST_F(GioHandlerRegistryTest, EntriesThatRunOneProgramAreOneApplication)
{
    // Two programs sit in lib, and a link outside it leads to the first. The link's name differs
    // from its target's, so comparing file names would not match the two.
    const QString dir = home.programsDir();
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/lib")));
    const QString mail = dir + QStringLiteral("/lib/mail-bin");
    const QString other = dir + QStringLiteral("/lib/other-bin");
    for (const QString &path : {mail, other}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // A search of PATH passes over a file without the execute bit, so its entry would not
        // resolve.
        ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    // A link on PATH, as /usr/bin/firefox-esr leads into /usr/lib.
    ASSERT_TRUE(QFile::link(mail, dir + QStringLiteral("/mail")));
    const QByteArray path = qgetenv("PATH");
    // The fixture's folder goes first, so that "mail" means its link even on a machine with a mail
    // program of its own.
    qputenv("PATH", QFile::encodeName(dir) + ':' + path);
    const QStringList types = FixtureHome::schemeTypes({"mailto"});

    // Follow "named on PATH": "mail" is found as the link, the link leads to lib/mail-bin, and the
    // second entry names that file directly, so both give one program. In the Flatpak rows
    // mail-bin takes the part of flatpak itself. Both entries run the same file there, and only
    // the X-Flatpak value can part them.
    const struct
    {
        const char *what;
        QString first, second; // Exec lines
        QStringList firstExtra, secondExtra;
        bool same;
    } cases[] = {
        {"a userapp entry of the program",
         mail + QStringLiteral(" %u"),
         mail + QStringLiteral(" %u"),
         {},
         {QStringLiteral("NoDisplay=true")},
         true},
        {"named on PATH and by its path",
         QStringLiteral("mail %u"),
         mail + QStringLiteral(" -compose %u"),
         {},
         {},
         true},
        {"through a link", dir + QStringLiteral("/mail %U"), mail, {}, {}, true},
        {"behind env", QStringLiteral("env GDK_BACKEND=x11 mail %u"), mail + QStringLiteral(" %u"), {}, {}, true},
        {"two programs", mail + QStringLiteral(" %u"), other + QStringLiteral(" %u"), {}, {}, false},
        {"two Flatpaks",
         mail + QStringLiteral(" run org.example.Mail %u"),
         mail + QStringLiteral(" run org.example.Other %u"),
         {QStringLiteral("X-Flatpak=org.example.Mail")},
         {QStringLiteral("X-Flatpak=org.example.Other")},
         false},
        {"one Flatpak under two IDs",
         mail + QStringLiteral(" run org.example.Mail %u"),
         mail + QStringLiteral(" run --command=mail org.example.Mail %u"),
         {QStringLiteral("X-Flatpak=org.example.Mail")},
         {QStringLiteral("X-Flatpak=org.example.Mail")},
         true},
        {"a Flatpak and the package",
         mail + QStringLiteral(" run org.example.Mail %u"),
         mail + QStringLiteral(" %u"),
         {QStringLiteral("X-Flatpak=org.example.Mail")},
         {},
         false},
    };
    int n = 0;
    for (const auto &c : cases) {
        // The number goes up on the second line, so the pair shares it: case0-a and case0-b, then
        // case1-a and case1-b. New IDs keep one case from reading the entries of another.
        const QString a = QStringLiteral("case%1-a.desktop").arg(n);
        const QString b = QStringLiteral("case%1-b.desktop").arg(n++);
        ASSERT_TRUE(home.install({a, QStringLiteral("A"), types, c.first, c.firstExtra})) << c.what;
        ASSERT_TRUE(home.install({b, QStringLiteral("B"), types, c.second, c.secondExtra})) << c.what;
        const auto appA = registry.application(a);
        const auto appB = registry.application(b);
        ASSERT_TRUE(appA && appB) << c.what;
        // Two empty programs would be equal too, and every case that expects one application would
        // pass for the wrong reason.
        EXPECT_FALSE(appA->program.isEmpty()) << c.what;
        EXPECT_EQ(appA->program == appB->program, c.same)
            << c.what << ": " << appA->program.toStdString() << " / " << appB->program.toStdString();
    }
    // The environment belongs to the whole process, so later tests would inherit the longer PATH.
    qputenv("PATH", path);
}

TEST_F(GioHandlerRegistryTest, DefaultFollowsMimeAppsList)
{
    // This test has set no default for mailto, so the answer comes from its only installed
    // handler.
    EXPECT_EQ(defaultId(QStringLiteral("mailto")), kPost.toStdString());
    EXPECT_EQ(defaultId(QStringLiteral("gopher")), std::string("<none>"));

    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kBeta)));
    EXPECT_EQ(defaultId(QStringLiteral("https")), kBeta.toStdString());
    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kGamma)));
    EXPECT_EQ(defaultId(QStringLiteral("https")), kGamma.toStdString());

    // A default naming an entry that is not installed is passed over.
    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("mailto"), QStringLiteral("gone.desktop"))));
    // With the named entry gone, the read falls back to an installed handler instead of reporting
    // no default.
    EXPECT_EQ(defaultId(QStringLiteral("mailto")), kPost.toStdString());
}

// A default is kept from one read to the next while nothing changes. The
// entry it names may change where no folder watch reaches, and what its
// program is depends on PATH.
TEST_F(GioHandlerRegistryTest, AKeptDefaultIsReadAgainWhenItsEntryOrPathChanges)
{
    const QString apps = home.applicationsDir();
    const QString outside = home.programsDir();
    const QString firstBin = outside + QStringLiteral("/first");
    const QString secondBin = outside + QStringLiteral("/second");
    for (const QString &dir : {apps + QStringLiteral("/vendor"), firstBin, secondBin})
        ASSERT_TRUE(QDir().mkpath(dir));
    for (const QString &dir : {firstBin, secondBin}) {
        QFile program(dir + QStringLiteral("/kept-mail"));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly) && program.write("#!/bin/sh\n") > 0);
        program.close();
        ASSERT_TRUE(program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(firstBin) + ':' + path);

    const auto writeEntry = [](const QString &file, const QString &name, const QString &exec) {
        return test::writeFile(file,
                               ("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\n").toUtf8());
    };
    const struct
    {
        const char *scheme;
        const char *what;
        QString id;
        QString file; // edited in place
    } cases[] = {
        // The last: GIO's notice of an edit in a watched folder has every
        // default read again.
        {"casea", "in a subfolder", QStringLiteral("vendor-edited.desktop"),
         apps + QStringLiteral("/vendor/edited.desktop")},
        {"caseb", "through a link", QStringLiteral("linked.desktop"), outside + QStringLiteral("/target.desktop")},
        {"casec", "in a watched folder", QStringLiteral("edited.desktop"), apps + QStringLiteral("/edited.desktop")},
    };
    QString defaults = QStringLiteral("[Default Applications]\nx-scheme-handler/cased=on-path.desktop\n");
    for (const auto &c : cases) {
        ASSERT_TRUE(writeEntry(c.file, QStringLiteral("Before"), QStringLiteral("/bin/true %u"))) << c.what;
        defaults += QStringLiteral("x-scheme-handler/%1=%2\n").arg(QLatin1String(c.scheme), c.id);
    }
    ASSERT_TRUE(writeEntry(apps + QStringLiteral("/on-path.desktop"), QStringLiteral("On PATH"),
                           QStringLiteral("kept-mail %u")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/target.desktop"), apps + QStringLiteral("/linked.desktop")));
    ASSERT_TRUE(home.writeMimeAppsList(defaults));
    // A file written within the last two seconds is read again at every
    // read, as a rewrite may keep its timestamps; only a settled one is kept.
    QThread::msleep(2100);

    for (const auto &c : cases) {
        for (int read = 0; read < 2; ++read) {
            const auto app = registry.defaultForScheme(QLatin1String(c.scheme));
            ASSERT_TRUE(app.has_value()) << c.what;
            EXPECT_EQ(app->bundleIdentifier, c.id) << c.what;
            EXPECT_EQ(app->name.toStdString(), "Before") << c.what;
        }
    }
    for (const auto &c : cases) {
        ASSERT_TRUE(writeEntry(c.file, QStringLiteral("After edit"), QStringLiteral("/bin/true %u"))) << c.what;
        const auto app = registry.defaultForScheme(QLatin1String(c.scheme));
        ASSERT_TRUE(app.has_value()) << c.what;
        EXPECT_EQ(app->name.toStdString(), "After edit") << c.what;
    }

    for (int read = 0; read < 2; ++read)
        EXPECT_EQ(registry.defaultForScheme(QStringLiteral("cased"))->program, firstBin + QStringLiteral("/kept-mail"));
    qputenv("PATH", QFile::encodeName(secondBin) + ':' + QFile::encodeName(firstBin) + ':' + path);
    EXPECT_EQ(registry.defaultForScheme(QStringLiteral("cased"))->program, secondBin + QStringLiteral("/kept-mail"));
    qputenv("PATH", path);
}

// An entry read for one default is kept while the association files change
// around it; what it rests on still counts: the entry file, edited where it
// lies, an entry of its ID put in an earlier folder, its program.
TEST_F(GioHandlerRegistryTest, AnEntryKeptAcrossAssociationChangesFollowsItsOwnChanges)
{
    const QString apps = home.applicationsDir();
    const QString kept = QStringLiteral("kept-browser.desktop");
    const QString shadowed = QStringLiteral("shadowed-browser.desktop");
    const QString runner = QStringLiteral("runner-browser.desktop");
    const QString keptFile = apps + QLatin1Char('/') + kept;
    const QString runnerProgram = home.programsDir() + QStringLiteral("/runner-browser-program");
    ASSERT_TRUE(writeProgram(runnerProgram));
    ASSERT_TRUE(home.install({kept, QStringLiteral("Kept"), FixtureHome::schemeTypes({"https"})}));
    ASSERT_TRUE(
        home.install({shadowed, QStringLiteral("System Copy"), FixtureHome::schemeTypes({"https"})}, Where::System));
    ASSERT_TRUE(home.install({runner, QStringLiteral("Runner"), FixtureHome::schemeTypes({"https"}),
                              runnerProgram + QStringLiteral(" %u")}));
    const struct
    {
        const char *what;
        // Named first, with Beta Browser after it.
        QString named;
        std::function<bool()> change;
        // The default after the change, its name, and what the named ID
        // looked up by itself is then.
        QString id;
        std::string name;
        std::string namedByItself;
    } cases[] = {
        {"edited in place", kept,
         [&] {
             return test::writeFile(keptFile, "[Desktop Entry]\nType=Application\nName=Edited\nExec=/bin/true %u\n");
         },
         kept, "Edited", "Edited"},
        {"an entry of its ID in an earlier folder", shadowed,
         [&] {
             return home.install({shadowed, QStringLiteral("User Copy"), FixtureHome::schemeTypes({"https"}),
                                  QStringLiteral("/bin/true %u")});
         },
         shadowed, "User Copy", "User Copy"},
        {"its program removed", runner, [&] { return QFile::remove(runnerProgram); }, kBeta, "Beta Browser", "<none>"},
    };
    // Only entries whose files have settled are kept from read to read.
    QThread::msleep(2100);
    const QString defaults = QStringLiteral("[Default Applications]\nx-scheme-handler/https=%1;%2;\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(home.writeMimeAppsList(defaults.arg(c.named, kBeta)));
        ASSERT_EQ(defaultId(QStringLiteral("https")), c.named.toStdString());
        // Another association changes: the default is looked up again, on
        // the entry kept.
        ASSERT_TRUE(
            home.writeMimeAppsList(defaults.arg(c.named, kBeta) + QStringLiteral("text/plain=notes.desktop;\n")));
        ASSERT_EQ(defaultId(QStringLiteral("https")), c.named.toStdString());
        ASSERT_TRUE(registry.application(c.named).has_value());

        ASSERT_TRUE(c.change());
        ASSERT_TRUE(home.writeMimeAppsList(defaults.arg(c.named, kBeta)));
        const auto app = registry.defaultForScheme(QStringLiteral("https"));
        ASSERT_TRUE(app.has_value());
        EXPECT_EQ(app->bundleIdentifier.toStdString(), c.id.toStdString());
        EXPECT_EQ(app->name.toStdString(), c.name);
        const auto byItself = registry.application(c.named);
        EXPECT_EQ(byItself ? byItself->name.toStdString() : std::string("<none>"), c.namedByItself);
    }
}

TEST_F(GioHandlerRegistryTest, SetDefaultWritesMimeAppsListAndIsReadBack)
{
    // https is set three times, with other schemes in between, so a set has to replace an earlier
    // default as well as add a new one.
    const struct
    {
        const char *scheme;
        QString id;
    } cases[] = {
        {"https", kBeta}, {"http", kBeta}, {"https", kAlpha}, {"mailto", kPost}, {"https", kGamma},
    };
    for (const auto &c : cases) {
        const QString scheme = QString::fromLatin1(c.scheme);
        const RegistryStatus status = registry.setDefaultForScheme(c.id, scheme);
        ASSERT_EQ(status.code, 0) << status.message.toStdString();
        EXPECT_TRUE(status.message.isEmpty());
        // Reads the file itself, so the registry's own answer below is not the only proof that the
        // set was written.
        const QStringList written = home.defaultsInMimeAppsList(QStringLiteral("x-scheme-handler/") + scheme);
        ASSERT_FALSE(written.isEmpty()) << home.readMimeAppsList().toStdString();
        // Other IDs may follow in the list; the first one is the default.
        EXPECT_EQ(written.first().toStdString(), c.id.toStdString());
        EXPECT_EQ(defaultId(scheme), c.id.toStdString()) << c.scheme;
    }
}

TEST_F(GioHandlerRegistryTest, SeesAChangeMadeByXdgMimeOnTheNextRead)
{
    // The registry sets and reads the default first, so it already holds an answer when another
    // process changes the file.
    ASSERT_EQ(registry.setDefaultForScheme(kAlpha, QStringLiteral("https")).code, 0);
    ASSERT_EQ(defaultId(QStringLiteral("https")), kAlpha.toStdString());
    // Each ID differs from the one before it, starting from Alpha, so an answer left over from the
    // last round fails.
    for (const QString &id : {kBeta, kGamma, kAlpha, kBeta}) {
        ASSERT_EQ(home.xdgMimeDefault(id, QStringLiteral("https")), 0);
        EXPECT_EQ(defaultId(QStringLiteral("https")), id.toStdString());
    }
}

// GIO learns of edits through a monitor on its worker thread; a read right
// after an edit in place raced it without the registry's catch-up.
TEST_F(GioHandlerRegistryTest, SeesEditsInPlaceImmediately)
{
    // A read before the loop, so that the edits meet a registry already in use.
    ASSERT_NE(defaultId(QStringLiteral("https")), std::string("<none>"));
    // A race can be won by luck, hence many rounds. Even rounds write Beta and odd ones Alpha, so
    // a late answer names the wrong browser each time.
    for (int round = 0; round < 60; ++round) {
        const QString id = round % 2 ? kAlpha : kBeta;
        ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), id)));
        ASSERT_EQ(defaultId(QStringLiteral("https")), id.toStdString()) << "round " << round;
    }
}

// A wait for GIO's notices far longer than any should take, so that a read
// that waited it out stands out.
class GioHandlerRegistryWaitTest : public ::testing::Test
{
protected:
    // The tests allow a quarter of this, 500 ms. That leaves room for a slow machine, yet a read
    // that sat out the limit is plainly over it.
    static constexpr auto kLimit = std::chrono::milliseconds(2000);

    void SetUp() override
    {
        ASSERT_TRUE(home.ok()) << home.error().toStdString();
        ASSERT_TRUE(home.install({kAlpha, QStringLiteral("Alpha Browser"), FixtureHome::schemeTypes({"https"})}));
        ASSERT_TRUE(home.install({kBeta, QStringLiteral("Beta Browser"), FixtureHome::schemeTypes({"https"})}));
    }

    FixtureHome home;
    // The limit is fixed at construction, which is why these tests need a fixture apart from the
    // other one.
    GioHandlerRegistry registry{kLimit};
};

// GIO merges the notices of two folders that changed between two reads; the
// read waited for a second notice that never came, its full time limit on
// the main thread, every time.
TEST_F(GioHandlerRegistryWaitTest, AReadAfterTwoFoldersChangedIsQuickAndCurrent)
{
    ASSERT_TRUE(registry.defaultForScheme(QStringLiteral("https")).has_value());
    const FixtureApp delta{QStringLiteral("delta.desktop"), QStringLiteral("Delta"),
                           FixtureHome::schemeTypes({"https"})};

    for (int round = 0; round < 8; ++round) {
        const QString id = round % 2 ? kAlpha : kBeta;
        // The user's config folder and the applications folder.
        ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), id)));
        ASSERT_TRUE(round % 2 ? home.uninstall(delta.bundleIdentifier) : home.install(delta));
        // Half the rounds read at once, half once GIO has sent its notices.
        if (round % 4 >= 2)
            QThread::msleep(50);
        QElapsedTimer timer;
        timer.start();
        const auto app = registry.defaultForScheme(QStringLiteral("https"));
        const qint64 elapsed = timer.elapsed();
        ASSERT_TRUE(app.has_value()) << "round " << round;
        EXPECT_EQ(app->bundleIdentifier.toStdString(), id.toStdString()) << "round " << round;
        EXPECT_EQ(registry.application(delta.bundleIdentifier).has_value(), round % 2 == 0) << "round " << round;
        // Far below the limit: the read ended on what GIO sent.
        EXPECT_LT(elapsed, kLimit.count() / 4) << "round " << round;
    }
}

// GIO watches a folder again only at its next lookup after a change there.
// A read that took GIO's notices without a lookup (the fault check, or the
// notice thread with no default to read) left the folder unwatched: the next
// change sent no notice, and the read after it waited its full time.
TEST_F(GioHandlerRegistryWaitTest, AChangeAfterNoticesTakenWithoutALookupIsSeenQuickly)
{
    // A lookup first, so that GIO has the folders under watch before round 0. No default is read
    // in this test, which leaves the notice thread none to read again.
    ASSERT_TRUE(registry.application(kAlpha).has_value());

    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kBeta)));
        // Half the rounds the fault check takes the notices, half the notice
        // thread does.
        if (round % 2) {
            // Time for the notice thread to take the first write's notices before the second
            // write.
            QThread::msleep(50);
        } else {
            EXPECT_TRUE(registry.defaultsFault().isEmpty());
        }
        // The second write is the one under test: it comes after the first write's notices were
        // taken by something other than a lookup.
        ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kAlpha)));
        QElapsedTimer timer;
        timer.start();
        // What is found matters little here. The lookup has to catch up with GIO first, and the
        // time that takes is the result.
        const auto app = registry.application(kAlpha);
        EXPECT_LT(timer.elapsed(), kLimit.count() / 4) << "round " << round;
        EXPECT_TRUE(app.has_value());
    }
}

TEST_F(GioHandlerRegistryTest, SeesApplicationsInstalledAndRemovedMeanwhile)
{
    // The miss comes first on purpose: an ID once not found must still be found after it is
    // installed.
    ASSERT_FALSE(registry.application(QStringLiteral("delta.desktop")).has_value());
    ASSERT_TRUE(
        home.install({QStringLiteral("delta.desktop"), QStringLiteral("Delta"), FixtureHome::schemeTypes({"https"})}));
    EXPECT_TRUE(registry.application(QStringLiteral("delta.desktop")).has_value());
    // The list and the single lookup both have to show the new entry, and the list just once.
    EXPECT_EQ(idsOf(registry.applicationsForScheme(QStringLiteral("https"))).count("delta.desktop"), 1u);
    ASSERT_TRUE(home.uninstall(QStringLiteral("delta.desktop")));
    EXPECT_FALSE(registry.application(QStringLiteral("delta.desktop")).has_value());
}

TEST_F(GioHandlerRegistryTest, RefusesAnIdThatIsNotInstalled)
{
    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kBeta)));
    ASSERT_EQ(defaultId(QStringLiteral("https")), kBeta.toStdString());
    // Alpha was installed when the registry answered the read above, so this ID was valid a moment
    // ago and is not now.
    ASSERT_TRUE(home.uninstall(kAlpha));
    const QString before = home.readMimeAppsList();

    // Besides IDs of absent entries, the list holds a program's path, a path that climbs out of
    // the folder, and no ID at all.
    for (const QString &id : {kAlpha, QStringLiteral("never-installed.desktop"), QStringLiteral("/bin/sh"),
                              QStringLiteral("../../../usr/share/applications/x.desktop"), QString()}) {
        const RegistryStatus status = registry.setDefaultForScheme(id, QStringLiteral("https"));
        EXPECT_NE(status.code, 0) << id.toStdString();
        EXPECT_FALSE(status.message.isEmpty()) << id.toStdString();
        // A refusal must leave the file as it was, down to the text, and not just keep the
        // default.
        EXPECT_EQ(home.readMimeAppsList().toStdString(), before.toStdString()) << id.toStdString();
    }
    EXPECT_EQ(defaultId(QStringLiteral("https")), kBeta.toStdString());
}

TEST_F(GioHandlerRegistryTest, RefusesHostileSchemes)
{
    const QString before = home.readMimeAppsList();
    const QString schemes[] = {
        QString(),
        QStringLiteral("HTTPS"),
        QStringLiteral("1http"),
        QStringLiteral("+http"),
        QStringLiteral("ht tp"),
        QStringLiteral("https:"),
        QStringLiteral("https/../../x"),
        QStringLiteral("https;x-scheme-handler/http"),
        QStringLiteral("https\nx-scheme-handler/http=evil.desktop"),
        QStringLiteral("http\u00e9"),
        QStringLiteral("https") + QChar(u'\0'),
    };
    for (const QString &scheme : schemes) {
        const RegistryStatus status = registry.setDefaultForScheme(kAlpha, scheme);
        EXPECT_EQ(status.code, GioHandlerRegistry::kInvalidArgument) << scheme.toStdString();
        EXPECT_FALSE(status.message.isEmpty());
        EXPECT_EQ(home.readMimeAppsList().toStdString(), before.toStdString()) << scheme.toStdString();
        EXPECT_TRUE(registry.applicationsForScheme(scheme).isEmpty()) << scheme.toStdString();
        EXPECT_FALSE(registry.defaultForScheme(scheme).has_value()) << scheme.toStdString();
    }
    for (const char *scheme : {"https", "x-kestrune+test.v2", "a"})
        EXPECT_TRUE(GioHandlerRegistry::isValidScheme(QString::fromLatin1(scheme))) << scheme;
}

TEST_F(GioHandlerRegistryTest, ReportsAFailedWriteAsAFailure)
{
    // A folder where mimeapps.list belongs: GIO can neither read nor replace it.
    ASSERT_TRUE(QDir().mkpath(home.mimeAppsListPath()));
    const RegistryStatus status = registry.setDefaultForScheme(kBeta, QStringLiteral("https"));
    EXPECT_NE(status.code, 0);
    EXPECT_FALSE(status.message.isEmpty());
    // The folder is still there, so the failed set did not clear it away to make room for its
    // file.
    EXPECT_TRUE(QFileInfo(home.mimeAppsListPath()).isDir());
    // A failed set must not show in later reads either, as if the new default had been taken over.
    EXPECT_NE(defaultId(QStringLiteral("https")), kBeta.toStdString());
}

// GIO starts from an empty file when it cannot read the one it rewrites: the
// user's other associations were all gone after one set.
TEST_F(GioHandlerRegistryTest, AMimeAppsListThatCannotBeReadIsNeverWrittenOver)
{
    const QString others = QStringLiteral("[Default Applications]\n"
                                          "x-scheme-handler/mailto=post-office.desktop;\n"
                                          "application/pdf=reader.desktop;\n"
                                          "image/png=viewer.desktop;\n"
                                          "text/plain=notes.desktop;\n");
    const struct
    {
        const char *name;
        QString contents;
        QString reasonPart;
    } cases[] = {
        {"a line without =", others + QStringLiteral("stray line\n"), QStringLiteral("stray line")},
        {"a bad group header", QStringLiteral("[Default Applications\n") + others.mid(23), QString()},
        {"a line before any group", QStringLiteral("x=y\n") + others, QString()},
    };
    const QString path = home.mimeAppsListPath();
    for (const auto &c : cases) {
        ASSERT_TRUE(home.writeMimeAppsList(c.contents)) << c.name;
        const QByteArray before = home.readMimeAppsList().toUtf8();
        const RegistryStatus status = registry.setDefaultForScheme(kBeta, QStringLiteral("https"));
        EXPECT_EQ(status.code, GioHandlerRegistry::kUnreadable) << c.name;
        EXPECT_TRUE(status.refused) << c.name;
        const QString message = status.message;
        EXPECT_TRUE(message.startsWith(QStringLiteral("mimeapps.list cannot be read: ") + path + QStringLiteral(": ")))
            << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral("; not changed"))) << message.toStdString();
        EXPECT_TRUE(message.contains(c.reasonPart)) << message.toStdString();
        EXPECT_EQ(home.readMimeAppsList().toUtf8(), before) << c.name;
    }

    // Mode 000: only a user other than root is kept out.
    ASSERT_TRUE(home.writeMimeAppsList(others));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    if (::geteuid() != 0) {
        const RegistryStatus status = registry.setDefaultForScheme(kBeta, QStringLiteral("https"));
        EXPECT_EQ(status.code, GioHandlerRegistry::kUnreadable);
        EXPECT_TRUE(status.message.contains(QStringLiteral("Permission denied"))) << status.message.toStdString();
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    // Once it reads again, the set goes ahead and keeps the rest.
    ASSERT_EQ(registry.setDefaultForScheme(kBeta, QStringLiteral("https")).code, 0);
    EXPECT_EQ(home.defaultsInMimeAppsList(QStringLiteral("application/pdf")),
              QStringList{QStringLiteral("reader.desktop")});
    EXPECT_EQ(defaultId(QStringLiteral("https")), kBeta.toStdString());
}

// GIO answers from the system's files when the user's cannot be parsed, so
// the default it names is one nobody chose.
TEST(GioHandlerRegistryFaultTest, AnUnparseableUserMimeAppsListIsAFaultSaidOnce)
{
    FixtureHome home;
    ASSERT_TRUE(home.ok()) << home.error().toStdString();
    test::FakeConsole console;
    GioHandlerRegistry registry(GioHandlerRegistry::kSettleTimeout, &console);
    ASSERT_TRUE(home.install({kAlpha, QStringLiteral("Alpha Browser"), FixtureHome::schemeTypes({"https"})}));
    ASSERT_TRUE(home.install({kBeta, QStringLiteral("Beta Browser"), FixtureHome::schemeTypes({"https"})}));
    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kBeta), Where::System));
    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kAlpha)));
    EXPECT_TRUE(registry.defaultsFault().isEmpty());
    EXPECT_EQ(registry.defaultForScheme(QStringLiteral("https"))->bundleIdentifier, kAlpha);

    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kAlpha) + QStringLiteral("stray\n")));
    for (int read = 0; read < 3; ++read) {
        const QString fault = registry.defaultsFault();
        EXPECT_TRUE(fault.startsWith(QStringLiteral("mimeapps.list cannot be read: ") + home.mimeAppsListPath()))
            << fault.toStdString();
        // What GIO answers now comes from the system's file.
        EXPECT_EQ(registry.defaultForScheme(QStringLiteral("https"))->bundleIdentifier, kBeta);
    }
    EXPECT_EQ(console.startingWith(QStringLiteral("⚠️ mimeapps.list cannot be read: ")).size(), 1)
        << console.lines.join(u'\n').toStdString();

    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kAlpha)));
    EXPECT_TRUE(registry.defaultsFault().isEmpty());
    EXPECT_EQ(registry.defaultForScheme(QStringLiteral("https"))->bundleIdentifier, kAlpha);
    EXPECT_EQ(console.lines.size(), 1);

    // GIO's notice thread reads the files first, and has no console: the
    // next read says it.
    ASSERT_TRUE(home.writeMimeAppsList(QStringLiteral("stray\n")));
    QThread::msleep(100);
    EXPECT_FALSE(registry.defaultsFault().isEmpty());
    EXPECT_EQ(console.startingWith(QStringLiteral("⚠️ mimeapps.list cannot be read: ")).size(), 2)
        << console.lines.join(u'\n').toStdString();
}

TEST_F(GioHandlerRegistryTest, SetsTheDefaultFromAWorkerThread)
{
    // Both schemes start from a known default, so Beta at the end can only come from the worker.
    ASSERT_EQ(registry.setDefaultForScheme(kAlpha, QStringLiteral("http")).code, 0);
    ASSERT_EQ(registry.setDefaultForScheme(kAlpha, QStringLiteral("https")).code, 0);
    ASSERT_EQ(defaultId(QStringLiteral("https")), kAlpha.toStdString());
    // The starting code is not the 0 of success, so a set that did not run cannot pass for one
    // that did.
    RegistryStatus httpStatus{-2, {}};
    RegistryStatus httpsStatus{-2, {}};
    // Both threads use one registry at the same time. When the sets land between the reads is not
    // settled, so the loop below accepts any default as long as there is one.
    std::thread worker([&] {
        httpStatus = registry.setDefaultForScheme(kBeta, QStringLiteral("http"));
        httpsStatus = registry.setDefaultForScheme(kBeta, QStringLiteral("https"));
    });
    // Reads on this thread meanwhile must neither block for good nor fail.
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(defaultId(QStringLiteral("https")), std::string("<none>"));
    // The worker writes both status records, so they may be read only after the join.
    worker.join();
    EXPECT_EQ(httpStatus.code, 0) << httpStatus.message.toStdString();
    EXPECT_EQ(httpsStatus.code, 0) << httpsStatus.message.toStdString();
    // Read on this thread, so the worker's sets have to be visible beyond the thread that made
    // them.
    EXPECT_EQ(defaultId(QStringLiteral("http")), kBeta.toStdString());
    EXPECT_EQ(defaultId(QStringLiteral("https")), kBeta.toStdString());
    // value(0) gives an empty string for an empty list, so a missing default fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(home.defaultsInMimeAppsList(QStringLiteral("x-scheme-handler/https")).value(0).toStdString(),
              kBeta.toStdString());
}

// The defaults are read from the association files, in GIO's order of
// folders and files; GIO's associations stand in when none can run.
TEST_F(GioHandlerRegistryTest, ADefaultIsWhatAFreshGioLookupFinds)
{
    const QString userData = home.applicationsDir() + QStringLiteral("/mimeapps.list");
    const QString userDefaults = home.applicationsDir() + QStringLiteral("/defaults.list");
    const QString systemDefaults = home.applicationsDir(Where::System) + QStringLiteral("/defaults.list");
    const struct
    {
        const char *what;
        QString user, systemConfig, userDataList, userDataDefaults, systemDataDefaults;
        QString id;
    } cases[] = {
        {"an entry not installed passed over",
         QStringLiteral("[Default Applications]\nx-scheme-handler/https=gone.desktop;beta-browser.desktop;\n"),
         {},
         {},
         {},
         {},
         kBeta},
        {"the system's config folder", {}, defaultsBlock(QStringLiteral("https"), kGamma), {}, {}, {}, kGamma},
        {"config folders before applications folders",
         {},
         defaultsBlock(QStringLiteral("https"), kAlpha),
         defaultsBlock(QStringLiteral("https"), kBeta),
         {},
         {},
         kAlpha},
        {"an applications folder's own list",
         {},
         {},
         defaultsBlock(QStringLiteral("https"), kGamma),
         defaultsBlock(QStringLiteral("https"), kBeta),
         {},
         kGamma},
        {"defaults.list", {}, {}, {}, {}, defaultsBlock(QStringLiteral("https"), kBeta), kBeta},
        {"an added association when no default runs",
         QStringLiteral("[Default Applications]\nx-scheme-handler/https=gone.desktop;\n"
                        "[Added Associations]\nx-scheme-handler/https=gamma-browser.desktop;\n"),
         {},
         {},
         {},
         {},
         kGamma},
        {"a removed association",
         QStringLiteral(
             "[Removed Associations]\nx-scheme-handler/https=alpha-browser.desktop;gamma-browser.desktop;\n"),
         {},
         {},
         {},
         {},
         kBeta},
        {"a user file that cannot be parsed",
         defaultsBlock(QStringLiteral("https"), kAlpha) + QStringLiteral("stray\n"),
         defaultsBlock(QStringLiteral("https"), kGamma),
         {},
         {},
         {},
         kGamma},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::pair<QString, QString> files[] = {
            {home.mimeAppsListPath(), c.user},
            {home.mimeAppsListPath(Where::System), c.systemConfig},
            {userData, c.userDataList},
            {userDefaults, c.userDataDefaults},
            {systemDefaults, c.systemDataDefaults},
        };
        for (const auto &[path, contents] : files) {
            QFile::remove(path);
            if (!contents.isEmpty()) {
                ASSERT_TRUE(test::writeFile(path, contents.toUtf8()));
            }
        }
        EXPECT_EQ(defaultId(QStringLiteral("https")), c.id.toStdString());
        EXPECT_EQ(home.freshGioDefault(QStringLiteral("https")).toStdString(), c.id.toStdString());
    }
}

// A read looks again only at the folders that changed since the previous
// one and keeps what it found in the others: each edit here is in one file,
// and the answer rests on it and on the files kept.
TEST_F(GioHandlerRegistryTest, AnEditOfOneAssociationFileIsSeenWithTheOthersKept)
{
    const QString user = home.mimeAppsListPath();
    const QString systemConfig = home.mimeAppsListPath(Where::System);
    const QString userData = home.applicationsDir() + QStringLiteral("/mimeapps.list");
    const QString systemDefaults = home.applicationsDir(Where::System) + QStringLiteral("/defaults.list");
    const QString none = QStringLiteral("[Default Applications]\n");
    const struct
    {
        QString file;
        QString named;
        // GIO's order: the first folder that names one wins.
        QString id;
    } steps[] = {
        {systemDefaults, kBeta, kBeta}, {userData, kGamma, kGamma},       {systemConfig, kAlpha, kAlpha},
        {user, kBeta, kBeta},           {user, QString(), kAlpha},        {systemConfig, QString(), kGamma},
        {userData, QString(), kBeta},   {systemDefaults, kGamma, kGamma},
    };
    for (const QString &file : {user, systemConfig, userData, systemDefaults})
        ASSERT_TRUE(test::writeFile(file, none.toUtf8()));
    EXPECT_EQ(defaultId(QStringLiteral("https")), kAlpha.toStdString()) << "GIO's association";
    int step = 0;
    for (const auto &s : steps) {
        const QString contents = s.named.isEmpty() ? none : defaultsBlock(QStringLiteral("https"), s.named);
        ASSERT_TRUE(test::writeFile(s.file, contents.toUtf8()));
        EXPECT_EQ(defaultId(QStringLiteral("https")), s.id.toStdString()) << "step " << step;
        EXPECT_EQ(home.freshGioDefault(QStringLiteral("https")).toStdString(), s.id.toStdString()) << "step " << step;
        ++step;
    }
}

// A dotfiles manager links mimeapps.list into a folder of its own. GIO
// watches the config folder, not where the link leads: each edit there made
// the next check wait out the settle time for a notice that never came, and
// then answer what GIO had read before.
TEST_F(GioHandlerRegistryTest, EditsWhereALinkedMimeAppsListLeadsAreSeenAtOnce)
{
    const QString target = homePath("dotfiles/desktop/mimeapps.list");
    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kAlpha)));
    ASSERT_TRUE(home.linkMimeAppsList(target));
    ASSERT_EQ(defaultId(QStringLiteral("https")), kAlpha.toStdString());

    for (int round = 0; round < 10; ++round) {
        const QString id = round % 2 ? kAlpha : kBeta;
        ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), id)));
        ASSERT_TRUE(QFileInfo(home.mimeAppsListPath()).isSymLink());
        QElapsedTimer timer;
        timer.start();
        const std::string found = defaultId(QStringLiteral("https"));
        const qint64 elapsedMs = timer.elapsed();
        EXPECT_EQ(found, id.toStdString()) << "round " << round;
        EXPECT_LT(elapsedMs, 5) << "round " << round;
        EXPECT_EQ(home.freshGioDefault(QStringLiteral("https")).toStdString(), id.toStdString()) << "round " << round;
    }

    // Pointed at another file, as a switch of dotfiles does.
    const QString other = homePath("dotfiles/laptop/mimeapps.list");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(other).absolutePath()));
    ASSERT_TRUE(test::writeFile(other, defaultsBlock(QStringLiteral("https"), kGamma).toUtf8()));
    ASSERT_TRUE(home.linkMimeAppsList(other));
    EXPECT_EQ(defaultId(QStringLiteral("https")), kGamma.toStdString());
    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kBeta)));
    EXPECT_EQ(defaultId(QStringLiteral("https")), kBeta.toStdString());
    ASSERT_TRUE(test::writeFile(target, defaultsBlock(QStringLiteral("https"), kAlpha).toUtf8()));
    EXPECT_EQ(defaultId(QStringLiteral("https")), kBeta.toStdString()) << "the file it no longer leads to";
}

// The whole config folder may be the link, and be pointed elsewhere.
TEST_F(GioHandlerRegistryTest, ALinkedConfigFolderIsFollowedWhereItLeads)
{
    const QString first = homePath("dotfiles/config-a");
    const QString second = homePath("dotfiles/config-b");
    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kAlpha)));
    ASSERT_TRUE(home.linkConfigHome(first));
    ASSERT_EQ(defaultId(QStringLiteral("https")), kAlpha.toStdString());
    ASSERT_TRUE(QDir().mkpath(second));
    ASSERT_TRUE(test::writeFile(second + QStringLiteral("/mimeapps.list"),
                                defaultsBlock(QStringLiteral("https"), kGamma).toUtf8()));

    const struct
    {
        const char *what;
        QString pointAt;  // empty: stays
        QString id;       // written where it leads
        QString expected; // the default read then
    } rounds[] = {
        {"pointed elsewhere", second, QString(), kGamma}, {"an edit there", QString(), kBeta, kBeta},
        {"pointed back", first, QString(), kAlpha},       {"an edit there", QString(), kGamma, kGamma},
        {"and again", QString(), kBeta, kBeta},
    };
    for (const auto &r : rounds) {
        if (!r.pointAt.isEmpty()) {
            ASSERT_TRUE(home.linkConfigHome(r.pointAt)) << r.what;
        }
        if (!r.id.isEmpty()) {
            ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), r.id))) << r.what;
        }
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(defaultId(QStringLiteral("https")), r.expected.toStdString()) << r.what;
        EXPECT_LT(timer.elapsed(), 5) << r.what;
        EXPECT_EQ(home.freshGioDefault(QStringLiteral("https")).toStdString(), r.expected.toStdString()) << r.what;
    }
}

// GIO passes over an entry whose program is missing or cannot be run. A kept
// default stayed when its program went, and a listed entry whose program
// came later never became the default, though GIO's answer changed.
TEST_F(GioHandlerRegistryTest, AKeptDefaultFollowsThePrograms)
{
    const QString bin = homePath("programs/bin");
    const QString lateBin = homePath("programs/late-bin");
    const QString elsewhere = homePath("programs/opt");
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(lateBin) && QDir().mkpath(elsewhere));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ':' + path);

    const struct
    {
        const char *scheme;
        const char *what;
        bool firstRuns;       // before the change
        bool secondIsListed;  // else only associated
        QString firstProgram; // a name on PATH
        std::function<bool()> change;
        bool firstRunsAfter;
    } cases[] = {
        {"casea", "its program removed", true, true, QStringLiteral("a-first"),
         [&] { return QFile::remove(bin + QStringLiteral("/a-first")); }, false},
        {"caseb", "its program no longer executable", true, true, QStringLiteral("b-first"),
         [&] { return QFile::setPermissions(bin + QStringLiteral("/b-first"), QFileDevice::ReadOwner); }, false},
        {"casec", "the target of its program's link gone", true, true, QStringLiteral("c-first"),
         [&] { return QFile::remove(elsewhere + QStringLiteral("/c-first")); }, false},
        {"cased", "its program removed, an association left", true, false, QStringLiteral("d-first"),
         [&] { return QFile::remove(bin + QStringLiteral("/d-first")); }, false},
        {"casee", "a listed entry's program put in place", false, true, QStringLiteral("e-first"),
         [&] { return writeProgram(bin + QStringLiteral("/e-first")); }, true},
        {"casef", "a PATH folder added that holds it", false, true, QStringLiteral("f-first"),
         [&] {
             qputenv("PATH", QFile::encodeName(lateBin) + ':' + QFile::encodeName(bin) + ':' + path);
             return true;
         },
         true},
    };
    QString defaults = QStringLiteral("[Default Applications]\n");
    for (const auto &c : cases) {
        const QString scheme = QString::fromLatin1(c.scheme);
        const QString first = scheme + QStringLiteral("-first.desktop");
        const QString second = scheme + QStringLiteral("-second.desktop");
        const QStringList types{QStringLiteral("x-scheme-handler/") + scheme};
        if (QLatin1String(c.scheme) == QLatin1String("casec")) {
            ASSERT_TRUE(writeProgram(elsewhere + QStringLiteral("/c-first")));
            ASSERT_TRUE(QFile::link(elsewhere + QStringLiteral("/c-first"), bin + QStringLiteral("/c-first")));
        } else if (QLatin1String(c.scheme) == QLatin1String("casef")) {
            ASSERT_TRUE(writeProgram(lateBin + QStringLiteral("/f-first")));
        } else if (c.firstRuns) {
            ASSERT_TRUE(writeProgram(bin + QLatin1Char('/') + c.firstProgram)) << c.what;
        }
        ASSERT_TRUE(home.install({first, QStringLiteral("First"), types, c.firstProgram + QStringLiteral(" %u")}))
            << c.what;
        ASSERT_TRUE(home.install({second, QStringLiteral("Second"), types})) << c.what;
        defaults += QStringLiteral("x-scheme-handler/%1=%2;%3\n")
                        .arg(scheme, first, c.secondIsListed ? second + QLatin1Char(';') : QString());
    }
    ASSERT_TRUE(home.writeMimeAppsList(defaults));
    // A file written within the last two seconds is read again at every
    // read, as a rewrite may keep its timestamps; only a settled one is kept.
    QThread::msleep(2100);

    const auto expectedId = [](const auto &c, bool firstRuns) {
        return QString::fromLatin1(c.scheme)
               + (firstRuns ? QStringLiteral("-first.desktop") : QStringLiteral("-second.desktop"));
    };
    for (const auto &c : cases) {
        for (int read = 0; read < 2; ++read)
            EXPECT_EQ(defaultId(QString::fromLatin1(c.scheme)), expectedId(c, c.firstRuns).toStdString()) << c.what;
    }
    for (const auto &c : cases) {
        ASSERT_TRUE(c.change()) << c.what;
        const QString scheme = QString::fromLatin1(c.scheme);
        const QString expected = expectedId(c, c.firstRunsAfter);
        EXPECT_EQ(defaultId(scheme), expected.toStdString()) << c.what;
        EXPECT_EQ(home.freshGioDefault(scheme).toStdString(), expected.toStdString()) << c.what;
    }
    qputenv("PATH", path);
}

// What GIO would write into mimeapps.list, written where a linked one
// leads: GIO put a file of its own in the link's place, and the file in the
// dotfiles folder went stale.
TEST_F(GioHandlerRegistryTest, SettingADefaultKeepsALinkedMimeAppsListALink)
{
    const QString target = homePath("dotfiles/mimeapps.list");
    const QString https = QStringLiteral("x-scheme-handler/https");
    const struct
    {
        const char *what;
        QString contents;
    } cases[] = {
        {"other associations",
         QStringLiteral("# kept by hand\n[Default Applications]\nx-scheme-handler/mailto=post-office.desktop;\n"
                        "[Added Associations]\napplication/pdf=reader.desktop;\n")},
        {"another default", QStringLiteral("[Default Applications]\nx-scheme-handler/https=alpha-browser.desktop;\n"
                                           "[Added Associations]\nx-scheme-handler/https=alpha-browser.desktop;\n")},
        {"listed as added and as removed",
         QStringLiteral(
             "[Added Associations]\nx-scheme-handler/https=beta-browser.desktop;alpha-browser.desktop;\n"
             "[Removed Associations]\nx-scheme-handler/https=gamma-browser.desktop;beta-browser.desktop;\n")},
        {"the default already",
         QStringLiteral("[Default Applications]\nx-scheme-handler/https=beta-browser.desktop\n"
                        "[Added Associations]\nx-scheme-handler/https=alpha-browser.desktop;beta-browser.desktop;\n")},
        {"no groups", QStringLiteral("\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // GIO's own write, into a file that is no link.
        QFile::remove(home.mimeAppsListPath());
        ASSERT_TRUE(home.writeMimeAppsList(c.contents));
        ASSERT_EQ(registry.setDefaultForScheme(kBeta, QStringLiteral("https")).code, 0);
        const char *const groups[] = {"Default Applications", "Added Associations", "Removed Associations"};
        QList<QStringList> gioWrote;
        for (const char *group : groups)
            gioWrote.append(home.listedInMimeAppsList(group, https));

        ASSERT_TRUE(home.writeMimeAppsList(c.contents));
        ASSERT_TRUE(home.linkMimeAppsList(target));
        ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const RegistryStatus status = registry.setDefaultForScheme(kBeta, QStringLiteral("https"));
        ASSERT_EQ(status.code, 0) << status.message.toStdString();
        const QFileInfo link(home.mimeAppsListPath());
        EXPECT_TRUE(link.isSymLink());
        EXPECT_EQ(link.symLinkTarget().toStdString(), target.toStdString());
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u);
        for (qsizetype g = 0; g < gioWrote.size(); ++g)
            EXPECT_EQ(home.listedInMimeAppsList(groups[g], https), gioWrote.at(g)) << groups[g];
        if (c.contents.startsWith(QLatin1Char('#'))) {
            EXPECT_TRUE(home.readMimeAppsList().startsWith(QStringLiteral("# kept by hand")));
            EXPECT_EQ(home.defaultsInMimeAppsList(QStringLiteral("x-scheme-handler/mailto")), QStringList{kPost});
        }
        EXPECT_EQ(defaultId(QStringLiteral("https")), kBeta.toStdString());
    }
}

// When the file a link leads to cannot be written, nothing is: GIO would
// have put a file of its own in the link's place.
TEST_F(GioHandlerRegistryTest, ALinkedMimeAppsListThatCannotBeWrittenIsRefused)
{
    const QString link = home.mimeAppsListPath();
    const QString dangling = homePath("dotfiles/missing/mimeapps.list");
    ASSERT_TRUE(QFile::link(dangling, link));
    RegistryStatus status = registry.setDefaultForScheme(kBeta, QStringLiteral("https"));
    EXPECT_EQ(status.code, GioHandlerRegistry::kUnwritable);
    EXPECT_TRUE(status.refused);
    EXPECT_TRUE(status.message.startsWith(
        QStringLiteral("mimeapps.list is a link and the file it leads to cannot be written: ") + link))
        << status.message.toStdString();
    EXPECT_TRUE(status.message.endsWith(QStringLiteral("; not changed"))) << status.message.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dangling));

    // A read-only store of dotfiles: only a user other than root is kept out.
    if (::geteuid() == 0)
        return;
    const QString readOnly = homePath("store/mimeapps.list");
    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(readOnly).absolutePath()));
    ASSERT_TRUE(test::writeFile(readOnly, defaultsBlock(QStringLiteral("https"), kAlpha).toUtf8()));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
    ASSERT_TRUE(
        QFile::setPermissions(QFileInfo(readOnly).absolutePath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    ASSERT_TRUE(QFile::link(readOnly, link));
    status = registry.setDefaultForScheme(kBeta, QStringLiteral("https"));
    EXPECT_EQ(status.code, GioHandlerRegistry::kUnwritable);
    EXPECT_TRUE(status.refused);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(test::fileContents(readOnly), defaultsBlock(QStringLiteral("https"), kAlpha).toUtf8());
    EXPECT_EQ(defaultId(QStringLiteral("https")), kAlpha.toStdString());
    ASSERT_TRUE(QFile::setPermissions(QFileInfo(readOnly).absolutePath(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// A disk that takes only part of a linked mimeapps.list: GIO would read the
// cut-off file as it stands, and the defaults after the cut would be gone.
TEST_F(GioHandlerRegistryTest, ALinkedMimeAppsListOnAFullDiskIsLeftAsItWas)
{
    const QString target = homePath("dotfiles/mimeapps.list");
    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kAlpha)
                                       + QStringLiteral("x-scheme-handler/mailto=") + kPost + QStringLiteral(";\n")));
    ASSERT_TRUE(home.linkMimeAppsList(target));
    ASSERT_EQ(defaultId(QStringLiteral("https")), kAlpha.toStdString());
    const QByteArray before = test::fileContents(target);
    RegistryStatus status;
    {
        test::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.ok());
        status = registry.setDefaultForScheme(kBeta, QStringLiteral("https"));
    }
    EXPECT_EQ(status.code, GioHandlerRegistry::kUnwritable) << "reported as done";
    EXPECT_TRUE(status.message.endsWith(qt_error_string(EFBIG) + QStringLiteral("; not changed")))
        << status.message.toStdString();
    EXPECT_TRUE(QFileInfo(home.mimeAppsListPath()).isSymLink());
    EXPECT_EQ(test::fileContents(target), before);
    EXPECT_EQ(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "nothing left beside it";
    EXPECT_EQ(defaultId(QStringLiteral("https")), kAlpha.toStdString());
    EXPECT_EQ(defaultId(QStringLiteral("mailto")), kPost.toStdString());
}

// Other programs keep their settings in the config folder, and GIO sends a
// notice for each of their writes: each had the defaults looked up again.
TEST_F(GioHandlerRegistryTest, OtherProgramsSettingsAreNoReasonToLookUpAgain)
{
    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kAlpha)));
    // Only a default whose files have settled is kept from check to check.
    QThread::msleep(2100);
    ASSERT_EQ(defaultId(QStringLiteral("https")), kAlpha.toStdString());
    ASSERT_EQ(defaultId(QStringLiteral("mailto")), kPost.toStdString());
    // Whatever the notice thread does after the first reads is over.
    QThread::msleep(100);
    GioCacheWatch &watch = GioCacheWatch::shared();
    const quint64 before = watch.lookups();

    const QString settings = home.configHome() + QStringLiteral("/editor/settings.conf");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).absolutePath()));
    for (int write = 0; write < 5; ++write) {
        ASSERT_TRUE(test::writeFile(home.configHome() + QStringLiteral("/editorrc"), QByteArray::number(write)));
        ASSERT_TRUE(test::writeFile(settings, QByteArray::number(write)));
        QThread::msleep(30);
    }
    EXPECT_EQ(watch.lookups(), before) << "by the notice thread";
    EXPECT_EQ(defaultId(QStringLiteral("https")), kAlpha.toStdString());
    EXPECT_EQ(watch.lookups(), before) << "by a check";

    // An association file does count, and the notice thread reads it.
    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kBeta)));
    EXPECT_TRUE(test::waitUntil([&] { return watch.lookups() > before; }, 2000, 5));
    EXPECT_EQ(defaultId(QStringLiteral("https")), kBeta.toStdString());
}

// GIO's copy of a linked mimeapps.list lags behind an edit where it leads,
// until a notice of the config folder (any program's file there) has it read
// the folder again. Only an answer that rests on that copy, GIO's
// associations, is looked up again then.
TEST_F(GioHandlerRegistryTest, ANoticeIsAReasonToLookUpOnlyForWhatGiosLaggingCopySays)
{
    const QString target = homePath("dotfiles/mimeapps.list");
    const QString otherSettings = home.configHome() + QStringLiteral("/editorrc");
    GioCacheWatch &watch = GioCacheWatch::shared();
    const auto quietLookups = [&] {
        quint64 seen = watch.lookups();
        for (;;) {
            QThread::msleep(60);
            if (watch.lookups() == seen)
                return seen;
            seen = watch.lookups();
        }
    };
    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kAlpha)));
    ASSERT_TRUE(home.linkMimeAppsList(target));
    ASSERT_EQ(defaultId(QStringLiteral("https")), kAlpha.toStdString());

    // A default named and run: GIO's copy has no say.
    ASSERT_TRUE(home.writeMimeAppsList(defaultsBlock(QStringLiteral("https"), kBeta)));
    ASSERT_EQ(defaultId(QStringLiteral("https")), kBeta.toStdString());
    quint64 before = quietLookups();
    for (int write = 0; write < 3; ++write) {
        ASSERT_TRUE(test::writeFile(otherSettings, QByteArray::number(write)));
        QThread::msleep(30);
    }
    EXPECT_EQ(quietLookups(), before);

    // None named: the answer is GIO's association, from its old copy until
    // it reads the folder again.
    ASSERT_TRUE(home.writeMimeAppsList(
        QStringLiteral("[Added Associations]\nx-scheme-handler/https=gamma-browser.desktop;\n")));
    defaultId(QStringLiteral("https"));
    before = quietLookups();
    ASSERT_TRUE(test::writeFile(otherSettings, "again"));
    EXPECT_TRUE(test::waitUntil([&] { return watch.lookups() > before; }, 2000, 5));
    EXPECT_EQ(defaultId(QStringLiteral("https")), kGamma.toStdString());
    EXPECT_EQ(home.freshGioDefault(QStringLiteral("https")).toStdString(), kGamma.toStdString());
}

} // namespace
