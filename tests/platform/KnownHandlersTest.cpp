#include "platform/KnownHandlers.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace kestrune;

namespace {

struct Table
{
    const char *name;
    QStringList ids;
    // The reverse-DNS entries that lead, in this order.
    QStringList leading;
    // Linux package IDs that must follow them.
    QStringList packaged;
};

QStringList desktop(std::initializer_list<const char *> ids)
{
    QStringList out;
    for (const char *id : ids)
        out.append(QLatin1String(id) + QLatin1String(".desktop"));
    return out;
}

class KnownHandlersTest : public ::testing::TestWithParam<int>
{
protected:
    static Table table(int which)
    {
        if (which == 0) {
            return {"browsers", knownBrowserIds(),
                    desktop({"com.apple.Safari", "com.google.Chrome", "com.google.Chrome.beta",
                             "com.google.Chrome.dev", "com.google.Chrome.canary", "org.mozilla.firefox",
                             "org.mozilla.firefoxdeveloperedition", "org.mozilla.nightly", "com.microsoft.edgemac",
                             "com.microsoft.edgemac.Beta", "com.microsoft.edgemac.Dev",
                             "com.microsoft.edgemac.Canary", "com.brave.Browser", "com.brave.Browser.beta",
                             "com.brave.Browser.nightly", "com.vivaldi.Vivaldi", "com.vivaldi.Vivaldi.snapshot",
                             "com.operasoftware.Opera", "com.operasoftware.OperaGX",
                             "com.operasoftware.OperaDeveloper", "company.thebrowser.Browser",
                             "org.chromium.Chromium", "com.kagi.kagimacOS", "com.SigmaOS.Sigma",
                             "com.minbrowser.Min"}),
                    {QStringLiteral("firefox-esr.desktop"), QStringLiteral("firefox.desktop"),
                     QStringLiteral("chromium.desktop"), QStringLiteral("google-chrome.desktop"),
                     QStringLiteral("microsoft-edge.desktop"), QStringLiteral("brave-browser.desktop"),
                     QStringLiteral("vivaldi-stable.desktop"), QStringLiteral("opera.desktop")}};
        }
        return {"mail clients", knownEmailClientIds(),
                desktop({"com.apple.mail",
                         "com.microsoft.Outlook",
                         "com.microsoft.outlook.desktopclient",
                         "org.mozilla.thunderbird",
                         "eu.betterbird.Betterbird",
                         "com.google.Gmail",
                         "com.readdle.smartemail-Mac",
                         "com.freron.MailMate",
                         "com.postbox-inc.postboxapp",
                         "com.airmailapp.airmail-setapp",
                         "it.bloop.airmail2",
                         "com.airmailapp.Airmail5",
                         "com.mailplaneapp.Mailplane",
                         "com.getmailspring.mailspring",
                         "com.canarymail.mac",
                         "com.easilydo.mail.mac",
                         "app.fastmail.JMAP-Demo-App",
                         "com.kiwiforcourt.kiwiformailapp",
                         "com.appsonthemove.mailforgmail",
                         "me.hacx.lettre",
                         "com.tinyspeck.slackmacgap",
                         "com.mailbutler.MailButler",
                         "com.cleanmail.mail",
                         "com.uniboxapp.mac",
                         "com.bloop.Bloop",
                         "io.mimestream.Mimestream",
                         "com.mailbird.Mailbird",
                         "com.polymail.Polymail",
                         "com.nylas.nylas-mail",
                         "com.inboxapp.inbox",
                         "com.newkline.MailTab-for-Gmail",
                         "com.mailplane.Mailplane_3",
                         "com.mailplane.Mailplane_4",
                         "com.microsoft.Office365ServiceV2",
                         "com.tmtapps.emailapp",
                         "com.wavebox.Wavebox",
                         "com.shift.Shift",
                         "com.rambox.Rambox",
                         "com.franz.Franz",
                         "com.electron.mailspring",
                         "net.eagleapp.web"}),
                {QStringLiteral("thunderbird.desktop"), QStringLiteral("org.gnome.Evolution.desktop"),
                 QStringLiteral("org.kde.kmail2.desktop"), QStringLiteral("claws-mail.desktop"),
                 QStringLiteral("org.gnome.Geary.desktop")}};
    }
};

TEST_P(KnownHandlersTest, LeadWithTheReverseDnsEntriesInOrder)
{
    const Table t = table(GetParam());
    ASSERT_GT(t.ids.size(), t.leading.size()) << t.name;
    EXPECT_EQ(t.ids.mid(0, t.leading.size()), t.leading) << t.name;
}

TEST_P(KnownHandlersTest, FollowWithTheLinuxPackagesOfTheSamePrograms)
{
    const Table t = table(GetParam());
    for (const QString &id : t.packaged) {
        const qsizetype at = t.ids.indexOf(id);
        EXPECT_GE(at, t.leading.size()) << t.name << ": " << id.toStdString();
    }
}

TEST_P(KnownHandlersTest, HoldEachDesktopIdOnce)
{
    const Table t = table(GetParam());
    QSet<QString> seen;
    for (const QString &id : t.ids) {
        EXPECT_TRUE(id.endsWith(QLatin1String(".desktop"))) << id.toStdString();
        EXPECT_GT(id.size(), int(sizeof(".desktop") - 1)) << t.name;
        EXPECT_FALSE(id.contains(QLatin1Char('/'))) << id.toStdString();
        EXPECT_TRUE(!seen.contains(id)) << t.name << ": twice " << id.toStdString();
        seen.insert(id);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, KnownHandlersTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param == 0 ? "Browsers" : "MailClients");
                         });

} // namespace
