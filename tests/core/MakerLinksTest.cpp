/*
 * Checks how the site, contact and donation settings of a build become links. A table runs
 * makerLinksFrom on chosen texts, and a second test compares makerLinks with the same function
 * applied to the build's own settings. Each link is optional, and one refused value does not take
 * the others with it.
 */
#include "core/MakerLinks.h"

#include "BuildConfig.h"

#include <gtest/gtest.h>

using namespace kestrune;

namespace {

std::string text(const std::optional<QUrl> &url)
{
    return url ? url->toString().toStdString() : std::string("<none>");
}

TEST(MakerLinksTest, DefaultsComeFromTheSiteAndGivenValuesMustBeSafe)
{
    struct Case
    {
        // The first three are the settings as given, the next three the links expected from them;
        // an empty setting asks for the default.
        const char *site, *contact, *donation;
        const char *wantSite, *wantContact, *wantDonation;
    };
    const Case cases[] = {
        {"https://kestrune.example", "", "", "https://kestrune.example", "mailto:hello@kestrune.example",
         "https://kestrune.example/donate"},
        {"https://kestrune.example/", "", "", "https://kestrune.example/", "mailto:hello@kestrune.example",
         "https://kestrune.example/donate"},
        {"https://www.kestrune.example/app", "team@kestrune.example", "https://pay.example/kestrune",
         "https://www.kestrune.example/app", "mailto:team@kestrune.example", "https://pay.example/kestrune"},
        {"https://kestrune.example", " team@kestrune.example ", "", "https://kestrune.example",
         "mailto:team@kestrune.example", "https://kestrune.example/donate"},
        // Only https donation pages.
        {"https://kestrune.example", "", "http://pay.example", "https://kestrune.example",
         "mailto:hello@kestrune.example", "<none>"},
        {"https://kestrune.example", "", "javascript:alert(1)", "https://kestrune.example",
         "mailto:hello@kestrune.example", "<none>"},
        // A mailto link must not carry headers, a body or more recipients.
        {"https://kestrune.example", "a@b.example?bcc=c@d.example", "", "https://kestrune.example", "<none>",
         "https://kestrune.example/donate"},
        {"https://kestrune.example", "a@b.example,c@d.example", "", "https://kestrune.example", "<none>",
         "https://kestrune.example/donate"},
        {"https://kestrune.example", "not an address", "", "https://kestrune.example", "<none>",
         "https://kestrune.example/donate"},
        // No usable site: nothing to derive the defaults from.
        {"http://kestrune.example", "", "", "<none>", "<none>", "<none>"},
        {"", "team@kestrune.example", "https://pay.example", "<none>", "mailto:team@kestrune.example",
         "https://pay.example"},
    };
    for (const Case &c : cases) {
        // Names the row by its three inputs, since the expectations below would otherwise not show
        // which one failed.
        SCOPED_TRACE(std::string(c.site) + " | " + c.contact + " | " + c.donation);
        const MakerLinks links =
            makerLinksFrom(QString::fromUtf8(c.site), QString::fromUtf8(c.contact), QString::fromUtf8(c.donation));
        EXPECT_EQ(text(links.site), c.wantSite);
        EXPECT_EQ(text(links.contact), c.wantContact);
        EXPECT_EQ(text(links.donation), c.wantDonation);
    }
}

TEST(MakerLinksTest, TheBuildsLinksFollowItsSettings)
{
    const MakerLinks built = makerLinks();
    // Going through the same function keeps this test valid for builds with other settings; only
    // the last check demands that all three links exist.
    const MakerLinks expected = makerLinksFrom(QStringLiteral(KESTRUNE_SITE), QStringLiteral(KESTRUNE_CONTACT_EMAIL),
                                               QStringLiteral(KESTRUNE_DONATION_URL));
    EXPECT_EQ(text(built.site), text(expected.site));
    EXPECT_EQ(text(built.contact), text(expected.contact));
    EXPECT_EQ(text(built.donation), text(expected.donation));
    EXPECT_TRUE(built.site && built.contact && built.donation) << "the default build has all three";
}

} // namespace
