/*
 * Builds two ordered lists of desktop-file IDs, one for browsers and one for mail clients. Each is
 * put together at its function's first call from two tables: IDs that still need their ".desktop"
 * ending and, after them, complete file names taken as written. The joined list then loses its
 * repeats and stays in a function-local static for later calls. Order is part of the result, so
 * the place of a new line matters as much as its text.
 */
#include "platform/KnownHandlers.h"

namespace kestrune {

namespace {

// Completes each ID with ".desktop", in the order given: "com.brave.Browser" becomes
// "com.brave.Browser.desktop". The ending is added without looking at the text, so
// "com.microsoft.outlook.desktopclient" rightly becomes
// "com.microsoft.outlook.desktopclient.desktop", and an entry that already had the ending would
// get it twice.
QStringList withDesktopSuffix(std::initializer_list<const char *> ids)
{
    QStringList out;
    // The initializer list counts in unsigned size_t, Qt's containers in signed qsizetype, hence
    // the cast.
    out.reserve(static_cast<qsizetype>(ids.size()));
    for (const char *id : ids)
        out.append(QLatin1String(id) + QLatin1String(".desktop"));
    return out;
}

// Takes over IDs that already carry their ending, such as "firefox.desktop". As in the other
// helper, the bytes are read as Latin-1, so entries must stay within that range; the present ones
// are plain ASCII.
QStringList plain(std::initializer_list<const char *> ids)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(ids.size()));
    for (const char *id : ids)
        out.append(QLatin1String(id));
    return out;
}

// Keeps the first occurrence of each ID and the order of the rest: a, b, a, c gives a, b, c. An
// empty list gives an empty list.
QStringList withoutDuplicates(const QStringList &ids)
{
    QStringList out;
    for (const QString &id : ids) {
        // The comparison is case-sensitive, so IDs that differ only in case both stay. It searches
        // the whole output for every entry, which is cheap enough for short tables joined once per
        // process.
        if (!out.contains(id))
            out.append(id);
    }
    return out;
}

} // namespace

// The tables are lists, one id a line, kept by hand.
// clang-format off
QStringList knownBrowserIds()
{
    // The suffixed table is joined to the plain one before repeats are dropped, so an ID present
    // in both keeps its earlier place, among the application IDs. A static local is initialized
    // once, even when several threads make the first call together.
    static const QStringList ids = withoutDuplicates(
        withDesktopSuffix({
            "com.apple.Safari",
            "com.google.Chrome",
            "com.google.Chrome.beta",
            "com.google.Chrome.dev",
            "com.google.Chrome.canary",
            "org.mozilla.firefox",
            "org.mozilla.firefoxdeveloperedition",
            "org.mozilla.nightly",
            "com.microsoft.edgemac",
            "com.microsoft.edgemac.Beta",
            "com.microsoft.edgemac.Dev",
            "com.microsoft.edgemac.Canary",
            "com.brave.Browser",
            "com.brave.Browser.beta",
            "com.brave.Browser.nightly",
            "com.vivaldi.Vivaldi",
            "com.vivaldi.Vivaldi.snapshot",
            "com.operasoftware.Opera",
            "com.operasoftware.OperaGX",
            "com.operasoftware.OperaDeveloper",
            "company.thebrowser.Browser",
            "org.chromium.Chromium",
            "com.kagi.kagimacOS",
            "com.SigmaOS.Sigma",
            "com.minbrowser.Min",
        })
        + plain({
            "google-chrome.desktop",
            "google-chrome-beta.desktop",
            "google-chrome-unstable.desktop", // the dev channel
            "google-chrome-canary.desktop",
            "firefox-esr.desktop",
            "firefox.desktop",
            "firefox-devedition.desktop",
            "firefox-nightly.desktop",
            "microsoft-edge.desktop",
            "microsoft-edge-beta.desktop",
            "microsoft-edge-dev.desktop",
            "com.microsoft.Edge.desktop",
            "brave-browser.desktop",
            "brave-browser-beta.desktop",
            "brave-browser-nightly.desktop",
            "vivaldi-stable.desktop",
            "vivaldi-snapshot.desktop",
            "opera.desktop",
            "opera-developer.desktop",
            "com.opera.Opera.desktop",
            "chromium.desktop",
            "min.desktop",
            // Debian's other browsers, by the desktop files their packages
            // install.
            "org.gnome.Epiphany.desktop", // GNOME Web (epiphany-browser)
            "org.kde.falkon.desktop",
            "org.kde.konqueror.desktop",
            "org.qutebrowser.qutebrowser.desktop",
            "luakit.desktop",
            "netsurf-gtk.desktop",
            "dillo.desktop",
        }));
    // The caller gets its own QStringList, implicitly shared with the static one: the return
    // copies no strings, and changing the result leaves the kept list as it was.
    return ids;
}

QStringList knownEmailClientIds()
{
    // Same construction as for the browsers. "com.getmailspring.mailspring" with its ending and
    // "com.getmailspring.Mailspring.desktop" differ in one letter's case and so remain two
    // entries; folding case here would lose the second.
    static const QStringList ids = withoutDuplicates(
        withDesktopSuffix({
            "com.apple.mail",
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
            "net.eagleapp.web",
        })
        + plain({
            // Desktop IDs are case-sensitive: the Flatpaks of Thunderbird
            // and Mailspring differ in case from the entries above.
            "thunderbird.desktop",
            "org.mozilla.Thunderbird.desktop",
            "Mailspring.desktop",
            "com.getmailspring.Mailspring.desktop",
            "slack.desktop",
            "org.gnome.Evolution.desktop",
            "org.kde.kmail2.desktop",
            "claws-mail.desktop",
            "org.gnome.Geary.desktop",
            // Debian's other mail clients, by the desktop files their
            // packages install.
            "org.desktop.Balsa.desktop",
            "sylpheed.desktop",
            "neomutt.desktop",
            "mutt.desktop",
        }));
    return ids;
}

// clang-format on

} // namespace kestrune
