// Detection of the installed handlers and of the current default, for both
// handler managers.

#include "HandlerManagerTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kestrune;
using namespace kestrune::test;

namespace {

// Keeps the order of the list, so comparing the result checks sorting as well as membership.
QStringList names(const QList<HandlerEntry> &list)
{
    QStringList out;
    for (const HandlerEntry &e : list)
        out.append(e.name);
    return out;
}

class DetectionTest : public ::testing::TestWithParam<Twin>
{
protected:
    // The member env is constructed before this body runs, and the tests call build() later, so
    // the flag is stored before a manager exists. Tests that create their own ManagerEnv have to
    // preset it again.
    DetectionTest() { env.settings.preset(env.cfg.keys.hasLaunchedBefore.key, true); }
    ManagerEnv env{GetParam()};
};

// Each row names its twin, so this is a plain TEST and not a TEST_P, which would run the whole
// table twice.
TEST(HandlerDetection, NameFilterOfRegisteredHandlers)
{
    struct Case
    {
        const Twin &twin;
        QString name;
        bool listed;
    };
    // A word that admits one name does not save another. "GNOME Web BROWSER" is listed while "Web
    // Mail Browser" is not, and "MAIL CENTRAL" is listed while "Firefox Mail" is not, because the
    // exclusion is decisive.
    const QList<Case> cases = {
        // An exclusion keyword wins over an inclusion keyword.
        {browserTwin(), QStringLiteral("Safari Technology Preview"), false},
        {browserTwin(), QStringLiteral("Terminal Browser"), false},
        {browserTwin(), QStringLiteral("Web Mail Browser"), false},
        {browserTwin(), QStringLiteral("Smart TV Browser"), false},
        // Keywords count inside longer words, in any letter case.
        {browserTwin(), QStringLiteral("Marcelo"), true},
        {browserTwin(), QStringLiteral("Minimo"), true},
        {browserTwin(), QStringLiteral("Knowledge Base"), true},
        {browserTwin(), QStringLiteral("GNOME Web BROWSER"), true},
        {browserTwin(), QStringLiteral("Image Viewer"), false},
        {emailTwin(), QStringLiteral("Notes & Mail"), false},
        {emailTwin(), QStringLiteral("Firefox Mail"), false},
        {emailTwin(), QStringLiteral("Hedgemail"), false},
        {emailTwin(), QStringLiteral("MAIL CENTRAL"), true},
        {emailTwin(), QStringLiteral("Spark"), true},
        {emailTwin(), QStringLiteral("Thunderbird"), true},
        {emailTwin(), QStringLiteral("Chat Client"), false},
    };
    for (const Case &c : cases) {
        // A new environment for each row keeps earlier candidates out of the list.
        ManagerEnv env(c.twin);
        env.settings.preset(env.cfg.keys.hasLaunchedBefore.key, true);
        env.install(QStringLiteral("candidate.desktop"), c.name);
        HandlerManager &m = env.build();
        // Detection alone: the update at construction may have added the
        // candidate as the current default.
        m.detectInstalled();
        // Membership is tested by name, and the streamed twin and name identify the failing row.
        EXPECT_EQ(names(m.installedHandlers()).contains(c.name), c.listed)
            << c.twin.name << ": " << c.name.toStdString();
    }
}

// Detection runs twice here, once in build() and once by the explicit call. Two known applications
// therefore give four "found" lines, two for each name, and the total of 2 is printed twice. The
// list itself still holds each application once, since a detection replaces the earlier result.
TEST_P(DetectionTest, KnownApplicationsAreListedUnfilteredOnceAndAnnounced)
{
    // The known IDs come from the manager's own configuration, so the same test serves both twins.
    const QString known = env.cfg.knownIds.first();
    // A name no filter would accept, and registered for the schemes too.
    env.install(known, QStringLiteral("Terminal Notes Preview"));
    // One the filter would accept as well: still listed once.
    const QString passing = GetParam().browser ? QStringLiteral("Known Browser") : QStringLiteral("Known Mail");
    env.install(env.cfg.knownIds.at(1), passing);
    // The control: neither its ID nor its name qualifies, so it must be missing from the list and
    // from both totals.
    env.install(QStringLiteral("unknown-viewer.desktop"), QStringLiteral("Viewer"));
    HandlerManager &m = env.build();
    m.detectInstalled();

    EXPECT_EQ(names(m.installedHandlers()), (QStringList{passing, QStringLiteral("Terminal Notes Preview")}));
    EXPECT_EQ(env.console.lines.count(GetParam().foundLine(QStringLiteral("Terminal Notes Preview"))), 2);
    EXPECT_EQ(env.console.startingWith(GetParam().foundPrefix()).size(), 4);
    EXPECT_EQ(env.console.lines.count(GetParam().totalLine(2)), 2);
}

// Handlers accepted by the filter are counted without a "found" line of their own. The total is
// printed before the current default is added, so it says 1 although the list ends with two
// entries.
TEST_P(DetectionTest, SecondPassPrintsNothingAndTotalCountsTheDetection)
{
    // The name has to suit the twin, because the filter of one kind turns down names that the
    // other accepts.
    const QString passing = GetParam().browser ? QStringLiteral("Alpha Browser") : QStringLiteral("Alpha Mail");
    env.install(QStringLiteral("alpha.desktop"), passing);
    // The current default is a handler the filter turns down.
    env.install(QStringLiteral("viewer.desktop"), QStringLiteral("Viewer"));
    env.makeDefault(QStringLiteral("viewer.desktop"));
    HandlerManager &m = env.build();

    EXPECT_TRUE(env.console.startingWith(GetParam().foundPrefix()).isEmpty());
    EXPECT_TRUE(env.console.contains(GetParam().totalLine(1)));
    // The update added the default afterwards.
    EXPECT_EQ(names(m.installedHandlers()), (QStringList{passing, QStringLiteral("Viewer")}));
}

TEST_P(DetectionTest, NothingFoundEndsInZero)
{
    // Even with nothing installed the total line appears, exactly once, from the single detection
    // during construction.
    env.build();
    EXPECT_EQ(env.console.startingWith(GetParam().totalPrefix()), QStringList{GetParam().totalLine(0)});
}

// The expected order follows the first code points: B (U+0042), S, Z, a, z (U+007A), then É
// (U+00C9), fullwidth A (U+FF21) and U+1D538. Uncomposed, "Émile" would start with a plain E and
// land between Beta and Same. Compared by UTF-16 units, U+1D538 would start with the surrogate
// D835 and sort before FF21, swapping the last two.
TEST_P(DetectionTest, NamesSortByCodePointsAfterCompositionAndStably)
{
    const QStringList known = env.cfg.knownIds;
    // Guards the fixed indices below, up to known[8].
    ASSERT_GE(known.size(), 9);
    // Found in table order, so equal names must keep it.
    const QList<QPair<QString, QString>> apps = {
        {known[0], QStringLiteral("zeta")},
        {known[1], QStringLiteral("Same")},
        {known[2], QStringLiteral("Beta")},
        {known[3], QStringLiteral("Same")},
        {known[4], QString::fromUtf8("E\u0301mile")}, // decomposed: É after composition
        {known[5], QStringLiteral("Zed")},
        {known[6], QString::fromUtf8("\U0001D538pp")}, // outside the BMP
        {known[7], QString::fromUtf8("\uFF21pp")},     // fullwidth A, below it by code point
        {known[8], QStringLiteral("alpha")},
    };
    for (const auto &[id, name] : apps)
        env.install(id, name, false);
    HandlerManager &m = env.build();

    const QList<HandlerEntry> &list = m.installedHandlers();
    ASSERT_EQ(list.size(), apps.size());
    EXPECT_EQ(names(list).mid(0, 6),
              (QStringList{QStringLiteral("Beta"), QStringLiteral("Same"), QStringLiteral("Same"),
                           QStringLiteral("Zed"), QStringLiteral("alpha"), QStringLiteral("zeta")}));
    // Composition is used for comparing only; the record keeps the name in its decomposed form.
    EXPECT_EQ(list[6].name, QString::fromUtf8("E\u0301mile"));
    EXPECT_EQ(list[7].name, QString::fromUtf8("\uFF21pp"));
    EXPECT_EQ(list[8].name, QString::fromUtf8("\U0001D538pp"));
    // The two equal names are told apart by ID: known[1] was found before known[3] and must stay
    // ahead of it.
    EXPECT_EQ(list[1].bundleIdentifier, known[1]);
    EXPECT_EQ(list[2].bundleIdentifier, known[3]);
}

// An unstable sort can look stable on a short list, since common implementations switch to
// insertion sort there. Twenty-four entries go beyond the usual limit of 16.
TEST_P(DetectionTest, EqualNamesKeepTheirOrderInALongList)
{
    const QStringList known = env.cfg.knownIds;
    ASSERT_GE(known.size(), 24);
    // Even positions get "Other 99", "Other 97" and so on down to "Other 77", which is descending
    // and forces real reordering around the equal names at the odd positions.
    for (qsizetype i = 0; i < 24; ++i)
        env.install(known[i], i % 2 ? QStringLiteral("Same") : QStringLiteral("Other ") + QString::number(99 - i),
                    false);
    HandlerManager &m = env.build();
    QStringList sameOrder;
    for (const HandlerEntry &e : m.installedHandlers())
        if (e.name == QStringLiteral("Same"))
            sameOrder.append(e.bundleIdentifier);
    // The odd known IDs in table order: known[1], known[3], up to known[23].
    QStringList expected;
    for (qsizetype i = 1; i < 24; i += 2)
        expected.append(known[i]);
    EXPECT_EQ(sameOrder, expected);
}

TEST_P(DetectionTest, RecordsTakeTheEntryNameElseTheDesktopId)
{
    const QString known = env.cfg.knownIds.first();
    // An empty entry name makes the record fall back to the desktop ID.
    env.install(known, QString(), false);
    HandlerManager &m = env.build();
    ASSERT_EQ(m.installedHandlers().size(), 1);
    const HandlerEntry &e = m.installedHandlers().first();
    QString expected = known;
    // sizeof counts the terminating null, so 9 - 1 = 8 characters are removed. Only the name loses
    // the suffix; bundleIdentifier keeps it.
    expected.chop(int(sizeof(".desktop") - 1));
    EXPECT_EQ(e.name, expected);
    EXPECT_EQ(e.bundleIdentifier, known);
    EXPECT_EQ(e.path, QStringLiteral("/apps/") + known);
    EXPECT_FALSE(e.version.has_value());
}

TEST_P(DetectionTest, NamesAreSanitizedInTheConsole)
{
    const QString known = env.cfg.knownIds.first();
    // The line break is dropped, not replaced, giving "EvilForged line". Left in, it would let an
    // application's name start a console line of its own.
    env.install(known, QStringLiteral("Evil\nForged line"), false);
    env.build();
    EXPECT_TRUE(env.console.contains(GetParam().foundLine(QStringLiteral("EvilForged line"))));
    for (const QString &line : env.console.lines)
        EXPECT_FALSE(line.contains(u'\n'));
}

TEST_P(DetectionTest, EveryDetectionBuildsNewRecords)
{
    env.install(env.cfg.knownIds.first(), QStringLiteral("Known"), false);
    HandlerManager &m = env.build();
    // Copied by value, because the next detection replaces the records this ID comes from.
    const QUuid first = m.installedHandlers().first().id;
    QSignalSpy listWrites(&m, &HandlerManager::installedHandlersChanged);
    m.detectInstalled();
    EXPECT_EQ(listWrites.count(), 1);
    // An entry's id does not survive a detection, so code that has to recognise an application
    // across detections needs bundleIdentifier instead.
    EXPECT_NE(m.installedHandlers().first().id, first);
}

// Four situations for one read of the default: it is already listed, it is installed but not
// listed, it has only an ID, or there is none. They differ in where the record comes from and in
// how often the list is written.
TEST_P(DetectionTest, CurrentDefaultCases)
{
    const QString listedName = GetParam().browser ? QStringLiteral("Listed Browser") : QStringLiteral("Listed Mail");
    enum class Kind { InList, InstalledOutsideList, NoEntry, NoHandler };
    for (Kind kind : {Kind::InList, Kind::InstalledOutsideList, Kind::NoEntry, Kind::NoHandler}) {
        ManagerEnv e(GetParam());
        e.settings.preset(e.cfg.keys.hasLaunchedBefore.key, true);
        if (kind != Kind::NoHandler) {
            e.install(QStringLiteral("listed.desktop"), listedName);
            // The filter turns this name down, yet it sorts ahead of the listed one, so its final
            // position reveals whether the list was sorted after the addition.
            e.install(QStringLiteral("aaa-viewer.desktop"), QStringLiteral("A Viewer"));
        }
        HandlerManager &m = e.build();
        // Detecting again drops any default that construction added to the list, so the copy taken
        // next holds filtered entries only.
        m.detectInstalled();
        const QList<HandlerEntry> before = m.installedHandlers();

        switch (kind) {
        case Kind::InList:
            e.makeDefault(QStringLiteral("listed.desktop"));
            break;
        case Kind::InstalledOutsideList:
            e.makeDefault(QStringLiteral("aaa-viewer.desktop"));
            break;
        case Kind::NoEntry:
            for (const QString &s : GetParam().schemes())
                e.registry.setDefaultWithoutEntry(s, QStringLiteral("gone.desktop"));
            break;
        case Kind::NoHandler:
            break;
        }
        // The spies are created after the setup, so they count the signals of
        // updateCurrentDefault() alone.
        QSignalSpy listWrites(&m, &HandlerManager::installedHandlersChanged);
        QSignalSpy currentWrites(&m, &HandlerManager::currentDefaultChanged);
        m.updateCurrentDefault();
        // Still no default is no new value to announce.
        EXPECT_EQ(currentWrites.count(), kind == Kind::NoHandler ? 0 : 1) << int(kind);
        const std::optional<HandlerEntry> &cur = m.currentDefault();

        switch (kind) {
        case Kind::InList:
            ASSERT_TRUE(cur.has_value());
            // The listed record itself is reused, id included, and so the list is not written.
            EXPECT_EQ(cur->id, before.first().id);
            EXPECT_EQ(listWrites.count(), 0);
            break;
        case Kind::InstalledOutsideList:
            ASSERT_TRUE(cur.has_value());
            EXPECT_EQ(cur->name, QStringLiteral("A Viewer"));
            EXPECT_EQ(cur->bundleIdentifier, QStringLiteral("aaa-viewer.desktop"));
            // Two writes: one for the appended entry and one for the sorted list.
            EXPECT_EQ(listWrites.count(), 2);
            // Appended, then sorted by name again.
            EXPECT_EQ(names(m.installedHandlers()), (QStringList{QStringLiteral("A Viewer"), listedName}));
            EXPECT_EQ(m.installedHandlers().first().id, cur->id);
            break;
        case Kind::NoEntry:
            ASSERT_TRUE(cur.has_value());
            // With no entry to take a name from, the record gets the fallback name and the bare
            // ID, and it stays out of the list.
            EXPECT_EQ(cur->name, GetParam().fallbackName());
            EXPECT_EQ(cur->bundleIdentifier, QStringLiteral("gone.desktop"));
            EXPECT_FALSE(cur->path.has_value());
            EXPECT_FALSE(cur->version.has_value());
            EXPECT_EQ(listWrites.count(), 0);
            EXPECT_EQ(m.installedHandlers().size(), before.size());
            break;
        case Kind::NoHandler:
            EXPECT_FALSE(cur.has_value());
            break;
        }
    }
}

// detectInstalled() alone loses a default that the filter rejects, leaving the list empty here.
// refresh() also reads the default again, which puts it back. Whoever calls detection alone has to
// expect that gap.
TEST_P(DetectionTest, RefreshBringsAnUnfilteredDefaultBackIntoTheList)
{
    env.install(QStringLiteral("viewer.desktop"), QStringLiteral("Viewer"));
    env.makeDefault(QStringLiteral("viewer.desktop"));
    HandlerManager &m = env.build();
    m.detectInstalled();
    EXPECT_TRUE(m.installedHandlers().isEmpty());
    m.refresh();
    EXPECT_EQ(names(m.installedHandlers()), QStringList{QStringLiteral("Viewer")});
    // The default and its list entry are one record, so a view can match them by id.
    EXPECT_EQ(m.currentDefault()->id, m.installedHandlers().first().id);
}

TEST(HandlerDetection, BrowserAsksHttpsThenHttp)
{
    ManagerEnv env(browserTwin());
    env.settings.preset(env.cfg.keys.hasLaunchedBefore.key, true);
    env.registry.install(
        InstalledApplication{QStringLiteral("plain.desktop"), QStringLiteral("Plain Browser"), QString(), std::nullopt},
        {QStringLiteral("http")});
    // Nothing handles https yet, so the lookup falls through to http and finds Plain Browser.
    HandlerManager &m = env.build();
    ASSERT_TRUE(m.currentDefault().has_value());
    EXPECT_EQ(m.currentDefault()->bundleIdentifier, QStringLiteral("plain.desktop"));

    env.registry.install(InstalledApplication{QStringLiteral("secure.desktop"), QStringLiteral("Secure Browser"),
                                              QString(), std::nullopt},
                         {QStringLiteral("https")});
    // http still belongs to plain.desktop, but https is asked first and now has an answer, so that
    // one wins.
    m.updateCurrentDefault();
    EXPECT_EQ(m.currentDefault()->bundleIdentifier, QStringLiteral("secure.desktop"));
}

TEST(HandlerDetection, MailClientAsksOnlyMailto)
{
    ManagerEnv env(emailTwin());
    env.settings.preset(env.cfg.keys.hasLaunchedBefore.key, true);
    env.registry.install(
        InstalledApplication{QStringLiteral("web.desktop"), QStringLiteral("Web Mail"), QString(), std::nullopt},
        {QStringLiteral("https"), QStringLiteral("http")});
    HandlerManager &m = env.build();
    EXPECT_FALSE(m.currentDefault().has_value());
    EXPECT_TRUE(m.installedHandlers().isEmpty());
    // An empty result alone would not prove that https was left out; the read counter shows it was
    // never queried.
    EXPECT_EQ(env.registry.defaultReads(QStringLiteral("https")), 0);
}

// GNOME Web is named "Web": no keyword meets it, but its Categories say
// what it is.
TEST_P(DetectionTest, TheKindsCategoryPassesLikeAKeyword)
{
    const QString category = GetParam().browser ? QStringLiteral("WebBrowser") : QStringLiteral("Email");
    const QString excluded = GetParam().browser ? QStringLiteral("Notes Web") : QStringLiteral("Notes Post");
    // "Courier" and "Pigeon" both fit no keyword and differ only in the category, so the category
    // alone must account for the first being listed. The other kind's category does not help.
    const struct
    {
        const char *id;
        QString name;
        QStringList categories;
        bool listed;
    } cases[] = {
        {"marked.desktop", QStringLiteral("Courier"), {QStringLiteral("Network"), category}, true},
        {"unmarked.desktop", QStringLiteral("Pigeon"), {QStringLiteral("Network")}, false},
        {"other-kind.desktop",
         QStringLiteral("Raven"),
         {GetParam().browser ? QStringLiteral("Email") : QStringLiteral("WebBrowser")},
         false},
        // An exclusion keyword still wins.
        {"excluded.desktop", excluded, {category}, false},
    };
    // This local env hides the fixture's member, so the launch flag has to be set on it as well.
    ManagerEnv env(GetParam());
    env.settings.preset(env.cfg.keys.hasLaunchedBefore.key, true);
    for (const auto &c : cases) {
        InstalledApplication app{QString::fromLatin1(c.id), c.name, QString(), std::nullopt};
        app.categories = c.categories;
        env.registry.install(app, GetParam().schemes());
    }
    HandlerManager &m = env.build();
    const QStringList listed = names(m.installedHandlers());
    for (const auto &c : cases)
        EXPECT_EQ(listed.contains(c.name), c.listed) << c.id;
}

// Two desktop IDs of one program are one entry; the one the table knows is
// kept.
TEST_P(DetectionTest, OneEntryPerProgram)
{
    ManagerEnv env(GetParam());
    env.settings.preset(env.cfg.keys.hasLaunchedBefore.key, true);
    const QString known = env.cfg.knownIds.first();
    const QString kind = GetParam().browser ? QStringLiteral(" Browser") : QStringLiteral(" Mail");
    // The kind is appended so that every name passes the filter. What removes an entry is then the
    // shared program path and not its name.
    const auto app = [&kind](const QString &id, const QString &name, const QString &program) {
        InstalledApplication a{id, name + kind, QString(), std::nullopt};
        a.program = program;
        return a;
    };
    env.registry.install(
        app(QStringLiteral("userapp-Known-A1.desktop"), QStringLiteral("Known"), QStringLiteral("/usr/bin/known")),
        GetParam().schemes());
    // Registered for no scheme and installed between the two duplicates, so it can be kept only
    // because its ID is in the table, not because of its place in the order.
    env.registry.install(app(known, QStringLiteral("Known"), QStringLiteral("/usr/bin/known")), {});
    env.registry.install(
        app(QStringLiteral("userapp-Known-B2.desktop"), QStringLiteral("Known"), QStringLiteral("/usr/bin/known")),
        GetParam().schemes());
    env.registry.install(
        app(QStringLiteral("other.desktop"), QStringLiteral("Other"), QStringLiteral("/usr/bin/other")),
        GetParam().schemes());
    HandlerManager &m = env.build();
    QStringList ids;
    for (const HandlerEntry &e : m.installedHandlers())
        ids.append(e.bundleIdentifier);
    EXPECT_EQ(ids, (QStringList{known, QStringLiteral("other.desktop")}));
    // The default under another ID is the listed entry.
    env.makeDefault(QStringLiteral("userapp-Known-B2.desktop"));
    // Reading a default with an unlisted ID would normally add an entry. Here its program is
    // already listed, so the existing record is used and the size stays at 2.
    m.updateCurrentDefault();
    ASSERT_TRUE(m.currentDefault().has_value());
    EXPECT_EQ(m.currentDefault()->bundleIdentifier, known);
    EXPECT_EQ(m.installedHandlers().size(), 2);
}

// Only the TEST_P cases run once for each twin; the plain HandlerDetection tests choose their
// twins themselves.
INSTANTIATE_TEST_SUITE_P(BothManagers, DetectionTest, ::testing::Values(browserTwin(), emailTwin()),
                         [](const auto &info) { return info.param.name; });

} // namespace
