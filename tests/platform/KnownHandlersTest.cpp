/*
 * Checks the content and order of the two lists of desktop IDs that knownBrowserIds() and
 * knownEmailClientIds() return. table() pairs a list with what is expected of it, and each test
 * runs once for parameter 0 (browsers) and once for 1 (mail clients). A list must open with an
 * unbroken run of reverse-DNS IDs whose length is fixed here, and plain package IDs come after it.
 * Whoever changes that run must update its count here, and its first or last ID if those change.
 */
#include "platform/KnownHandlers.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace kestrune;

namespace {

const QString kSuffix = QStringLiteral(".desktop");

// "com.google.Chrome.beta" for "com.google.Chrome.beta.desktop".
QString stem(const QString &id)
{
    // Cuts by length without looking at the end, so the result has meaning only for IDs that do
    // end in the suffix.
    return id.left(id.size() - kSuffix.size());
}

// Reverse-DNS IDs name at least three parts ("org.mozilla.firefox"); the IDs
// of Debian's and the vendors' packages are a plain name ("firefox-esr").
bool isReverseDns(const QString &id)
{
    // The suffix is cut first because it brings a dot of its own. "org.mozilla.firefox.desktop"
    // leaves two dots and counts; "firefox-esr.desktop" leaves none.
    return stem(id).count(QLatin1Char('.')) >= 2;
}

struct Table
{
    const char *name;
    QStringList ids;
    // How many reverse-DNS IDs lead, and the first and the last of them.
    qsizetype leadingCount;
    QString first;
    QString last;
    // Package IDs that Debian ships for programs of this kind.
    QStringList debianPackages;
};

// Any value but 0 gives the mail clients, so a third list needs a branch of its own.
Table table(int which)
{
    if (which == 0) {
        return {"browsers",
                knownBrowserIds(),
                25,
                QStringLiteral("com.apple.Safari.desktop"),
                QStringLiteral("com.minbrowser.Min.desktop"),
                {QStringLiteral("firefox-esr.desktop"), QStringLiteral("chromium.desktop"),
                 QStringLiteral("org.gnome.Epiphany.desktop"), QStringLiteral("org.kde.falkon.desktop"),
                 QStringLiteral("org.kde.konqueror.desktop"), QStringLiteral("org.qutebrowser.qutebrowser.desktop"),
                 QStringLiteral("luakit.desktop"), QStringLiteral("netsurf-gtk.desktop"),
                 QStringLiteral("dillo.desktop")}};
    }
    return {"mail clients",
            knownEmailClientIds(),
            41,
            QStringLiteral("com.apple.mail.desktop"),
            QStringLiteral("net.eagleapp.web.desktop"),
            {QStringLiteral("thunderbird.desktop"), QStringLiteral("org.gnome.Evolution.desktop"),
             QStringLiteral("org.kde.kmail2.desktop"), QStringLiteral("claws-mail.desktop"),
             QStringLiteral("org.gnome.Geary.desktop"), QStringLiteral("org.desktop.Balsa.desktop"),
             QStringLiteral("sylpheed.desktop"), QStringLiteral("neomutt.desktop"), QStringLiteral("mutt.desktop")}};
}

class KnownHandlersTest : public ::testing::TestWithParam<int>
{};

TEST_P(KnownHandlersTest, HoldOnlyDesktopIdsEachOnce)
{
    const Table t = table(GetParam());
    QSet<QString> seen;
    for (const QString &id : t.ids) {
        EXPECT_TRUE(id.endsWith(kSuffix)) << id.toStdString();
        // The bare suffix would pass the check above, so something must stand before it.
        EXPECT_GT(id.size(), kSuffix.size()) << t.name;
        EXPECT_FALSE(id.contains(QLatin1Char('/'))) << id.toStdString();
        EXPECT_FALSE(seen.contains(id)) << t.name << ": twice " << id.toStdString();
        seen.insert(id);
    }
}

TEST_P(KnownHandlersTest, LeadWithTheWholeReverseDnsTable)
{
    const Table t = table(GetParam());
    qsizetype leading = 0;
    // Stops at the first plain name. For the browsers, a result of 25 means that indexes 0 to 24
    // are reverse-DNS IDs and index 25 is not.
    while (leading < t.ids.size() && isReverseDns(t.ids.at(leading)))
        ++leading;
    EXPECT_EQ(leading, t.leadingCount) << t.name;
    // Fatal, because the reads below use leadingCount as an index and a shorter list would put it
    // out of range.
    ASSERT_GT(t.ids.size(), t.leadingCount) << t.name;
    EXPECT_EQ(t.ids.first().toStdString(), t.first.toStdString());
    EXPECT_EQ(t.ids.at(t.leadingCount - 1).toStdString(), t.last.toStdString());
    // The package IDs follow them.
    EXPECT_FALSE(isReverseDns(t.ids.at(t.leadingCount))) << t.ids.at(t.leadingCount).toStdString();
}

TEST_P(KnownHandlersTest, ChannelBuildsFollowTheirStableBuild)
{
    // "com.google.Chrome.beta" comes after "com.google.Chrome", wherever a
    // table holds both.
    const Table t = table(GetParam());
    const QStringList leading = t.ids.mid(0, t.leadingCount);
    int pairs = 0;
    for (qsizetype i = 0; i < leading.size(); ++i) {
        const QString name = stem(leading.at(i));
        // Drops the last part of the name: "com.google.Chrome.beta" gives
        // "com.google.Chrome.desktop". For an ID that is no channel build the result is normally
        // not in the list, and the loop moves on.
        const QString stable = name.left(name.lastIndexOf(QLatin1Char('.'))) + kSuffix;
        const qsizetype at = leading.indexOf(stable);
        if (at < 0)
            continue;
        ++pairs;
        EXPECT_LT(at, i) << leading.at(i).toStdString();
    }
    // Without this, a browser list with no pair at all would pass with nothing compared. The mail
    // clients may have none.
    if (GetParam() == 0) {
        EXPECT_GT(pairs, 0) << "the browsers come with channel builds";
    }
}

TEST_P(KnownHandlersTest, DebianPackagesComeAfterTheReverseDnsTable)
{
    const Table t = table(GetParam());
    for (const QString &id : t.debianPackages) {
        const qsizetype at = t.ids.indexOf(id);
        // indexOf() gives -1 for an absent ID, so this fails for a missing package as well as for
        // one placed too early.
        EXPECT_GE(at, t.leadingCount) << t.name << ": " << id.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, KnownHandlersTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // The name is spelled out because test names may not hold spaces, as
                             // the "mail clients" label does.
                             return std::string(info.param == 0 ? "Browsers" : "MailClients");
                         });

} // namespace
