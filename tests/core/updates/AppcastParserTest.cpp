/*
 * Runs AppcastParser::parse over small feeds and checks which version it settles on, which links
 * come with it and when it gives no result. Most feeds are rows of a table, each run as a test of
 * its own; separate tests cover the links and external entities. Two outcomes must be kept apart:
 * no result means the body is not well-formed XML, while a result with an empty version means it
 * was read but named no usable version.
 */
#include "core/updates/AppcastParser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace kestrune;

namespace {

// Wraps the content in a complete feed, so a row built with it varies only what stands inside the
// channel. Rows about another root, another prefix or broken XML spell out their whole body
// instead.
QByteArray feed(const QByteArray &channelContent)
{
    // Names are matched as written, prefix included. The table expects nothing from "sp:" even
    // when it is bound to this same namespace, and expects "sparkle:" to be read even where it is
    // not declared.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:sparkle=\"https://kestrune.example/xml-namespaces/appcast\">\n"
           "<channel>\n<title>Kestrune</title>\n"
           + channelContent + "\n</channel>\n</rss>\n";
}

struct ParseCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *name;
    QByteArray body;
    // An empty string is not the same as none: the body was read, but no version was found.
    std::optional<QString> version; // none: reading fails
};

// The case's name stands for it in test listings.
void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

// The rows from EmptyBody on must fail to read. Being a web page is not what decides it: the 404
// page is well-formed and gives an empty version, while the page with an unclosed br gives none. A
// version already seen does not save a body that breaks later, as MalformedAfterTheVersion shows
// with 1.5 before a wrong end tag. In Truncated, 120 bytes end inside the rss start tag, before
// any item.
std::vector<ParseCase> parseCases()
{
    const QByteArray ssv = "sparkle:shortVersionString";
    // Within an item, an enclosure's version beats the short version in either order, and the last
    // enclosure wins: 3 then 4 gives 4. Of several short versions the first counts: 1.1 then 1.2
    // gives 1.1. Between items the highest wins, compared number by number, so 1.10 beats 1.9; 2.0
    // and 2 are equal and the first stays. An enclosure outside items is dropped when the only
    // item follows it, but counts when it comes after. Short versions are trimmed, enclosure
    // versions are not, and a comment ends the text: "1." remains of "1.<!-- x -->3".
    return {
        {"ShortVersionInItem", feed("<item><sparkle:shortVersionString>1.5</sparkle:shortVersionString></item>"),
         QStringLiteral("1.5")},
        {"ShortVersionOnItsOwnLine",
         feed("<item>\n  <sparkle:shortVersionString>\n      2.3.1\n  </sparkle:shortVersionString>\n</item>"),
         QStringLiteral("2.3.1")},
        {"EnclosureAfterShortVersionWins",
         feed("<item><sparkle:shortVersionString>1.2</sparkle:shortVersionString>"
              "<enclosure url=\"https://kestrune.example/a\" sparkle:version=\"42\"/></item>"),
         QStringLiteral("42")},
        {"EnclosureBeforeShortVersionWins",
         feed("<item><enclosure sparkle:version=\"42\"/>"
              "<sparkle:shortVersionString>1.2</sparkle:shortVersionString></item>"),
         QStringLiteral("42")},
        {"LastEnclosureOfAnItemWins",
         feed("<item><enclosure sparkle:version=\"3\"/><enclosure sparkle:version=\"4\"/></item>"),
         QStringLiteral("4")},
        {"EnclosureValueIsNotTrimmed", feed("<item><enclosure sparkle:version=\" 2.5\"/></item>"),
         QStringLiteral(" 2.5")},
        {"EnclosureNestedDeep", feed("<item><group><media><enclosure sparkle:version=\"7\"/></media></group></item>"),
         QStringLiteral("7")},
        {"EnclosureWithoutAnyItemCounts", feed("<enclosure sparkle:version=\"5.1\"/>"), QStringLiteral("5.1")},
        {"EnclosureBeforeTheOnlyItemIsDropped",
         feed("<enclosure sparkle:version=\"9\"/>"
              "<item><sparkle:shortVersionString>1.0</sparkle:shortVersionString></item>"),
         QStringLiteral("1.0")},
        {"EnclosureAfterTheOnlyItemCounts",
         feed("<item><sparkle:shortVersionString>1.0</sparkle:shortVersionString></item>"
              "<enclosure sparkle:version=\"3\"/>"),
         QStringLiteral("3")},
        {"ShortVersionOutsideItemsIgnored", feed("<sparkle:shortVersionString>8.0</sparkle:shortVersionString>"),
         QStringLiteral("")},
        {"OnlyFirstShortVersionCounts",
         feed("<item><sparkle:shortVersionString>1.1</sparkle:shortVersionString>"
              "<sparkle:shortVersionString>1.2</sparkle:shortVersionString></item>"),
         QStringLiteral("1.1")},
        {"TextAfterTheEndTagStillCounts", feed("<item><sparkle:shortVersionString/>7.1<title>x</title></item>"),
         QStringLiteral("7.1")},
        {"NewestFirstGivesTheNewest",
         feed("<item><sparkle:shortVersionString>2.0</sparkle:shortVersionString></item>"
              "<item><sparkle:shortVersionString>1.5</sparkle:shortVersionString></item>"),
         QStringLiteral("2.0")},
        {"OldestFirstGivesTheNewest",
         feed("<item><sparkle:shortVersionString>1.5</sparkle:shortVersionString></item>"
              "<item><sparkle:shortVersionString>1.10</sparkle:shortVersionString></item>"
              "<item><sparkle:shortVersionString>1.9</sparkle:shortVersionString></item>"),
         QStringLiteral("1.10")},
        {"ItemWithoutVersionDoesNotHideOthers",
         feed("<item><sparkle:shortVersionString>1.2</sparkle:shortVersionString></item><item><title>x</title></item>"),
         QStringLiteral("1.2")},
        {"OnlyItemWithoutVersion", feed("<item><title>Nothing</title></item>"), QStringLiteral("")},
        {"EqualVersionsKeepTheFirst",
         feed("<item><sparkle:shortVersionString>2.0</sparkle:shortVersionString></item>"
              "<item><sparkle:shortVersionString>2</sparkle:shortVersionString></item>"),
         QStringLiteral("2.0")},
        {"CdataIsIgnored",
         feed("<item><sparkle:shortVersionString><![CDATA[3.0]]></sparkle:shortVersionString></item>"),
         QStringLiteral("")},
        {"OtherPrefixYieldsNothing",
         "<rss xmlns:sp=\"https://kestrune.example/xml-namespaces/appcast\"><channel><item>"
         "<sp:shortVersionString>3.0</sp:shortVersionString><enclosure sp:version=\"3\"/></item></channel></rss>",
         QStringLiteral("")},
        {"NamesAreCaseSensitive",
         feed("<Item><sparkle:shortVersionString>1</sparkle:shortVersionString></Item>"
              "<item><sparkle:shortversionstring>2</sparkle:shortversionstring>"
              "<Enclosure sparkle:version=\"3\"/><enclosure Sparkle:version=\"4\"/></item>"),
         QStringLiteral("")},
        {"UndeclaredPrefixStillReads",
         "<rss><channel><item><sparkle:shortVersionString>4.2</sparkle:shortVersionString></item></channel></rss>",
         QStringLiteral("4.2")},
        {"CommentSplitsTheText",
         feed("<item><sparkle:shortVersionString>1.<!-- x -->3</sparkle:shortVersionString></item>"),
         QStringLiteral("1.")},
        {"NoItems", feed(""), QStringLiteral("")},
        {"WellFormedErrorPage", "<html><body><h1>404 Not Found</h1></body></html>", QStringLiteral("")},
        {"EmptyBody", "", std::nullopt},
        {"WhitespaceOnly", " \n\t", std::nullopt},
        {"DeclarationOnly", "<?xml version=\"1.0\"?>", std::nullopt},
        {"HtmlErrorPage", "<html><body><p>Bad gateway<br></body></html>", std::nullopt},
        {"Truncated", feed("<item><sparkle:shortVersionString>1.5</sparkle:shortVersionString></item>").left(120),
         std::nullopt},
        {"MalformedAfterTheVersion",
         "<rss><channel><item><sparkle:shortVersionString>1.5</sparkle:shortVersionString></item></channel></rs>",
         std::nullopt},
        {"TwoRoots", "<rss/><rss/>", std::nullopt},
        {"NotXml", "version=2.0", std::nullopt},
    };
}

// Holds no state of its own; it only gives the test its ParseCase parameter.
class AppcastReading : public testing::TestWithParam<ParseCase>
{};

TEST_P(AppcastReading, FindsTheVersion)
{
    const ParseCase &c = GetParam();
    const std::optional<AppcastFeed> result = AppcastParser::parse(c.body);
    // Must be an ASSERT: once both sides agree on having a value, reading *c.version below is
    // valid whenever result is set.
    ASSERT_EQ(result.has_value(), c.version.has_value()) << c.body.toStdString();
    if (result) {
        EXPECT_EQ(result->latestVersion, *c.version) << c.body.toStdString();
    }
}

// The last argument names each test after its row instead of its index, as in
// Cases/AppcastReading.FindsTheVersion/NoItems, so adding a row leaves the other names alone.
INSTANTIATE_TEST_SUITE_P(Cases, AppcastReading, testing::ValuesIn(parseCases()),
                         [](const testing::TestParamInfo<ParseCase> &info) { return std::string(info.param.name); });

} // namespace

TEST(AppcastParser, LinksComeFromTheItemWithTheLatestVersion)
{
    // The newer item stands first, so the links of 2.0, read later, must not replace those of 3.0.
    // The enclosures carry only a url and no version, which leaves the short version to decide.
    // The first notes link sits on a line of its own, and its expected value has no white space
    // around it.
    const QByteArray body =
        feed("<item><sparkle:shortVersionString>3.0</sparkle:shortVersionString>\n"
             "  <sparkle:releaseNotesLink>\n    https://kestrune.example/notes/3.0\n  </sparkle:releaseNotesLink>\n"
             "  <enclosure url=\"https://kestrune.example/dl/3.0.tar.gz\" length=\"1\"/></item>\n"
             "<item><sparkle:shortVersionString>2.0</sparkle:shortVersionString>\n"
             "  <sparkle:releaseNotesLink>https://kestrune.example/notes/2.0</sparkle:releaseNotesLink>\n"
             "  <enclosure url=\"https://kestrune.example/dl/2.0.tar.gz\"/></item>");
    const auto result = AppcastParser::parse(body);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->latestVersion, QStringLiteral("3.0"));
    EXPECT_EQ(result->releaseNotesLink, QStringLiteral("https://kestrune.example/notes/3.0"));
    EXPECT_EQ(result->downloadLink, QStringLiteral("https://kestrune.example/dl/3.0.tar.gz"));
}

TEST(AppcastParser, ItemWithoutLinksHasNone)
{
    // A missing link is an empty string and does not make the parse fail.
    const auto result =
        AppcastParser::parse(feed("<item><sparkle:shortVersionString>3.0</sparkle:shortVersionString></item>"));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->releaseNotesLink.isEmpty());
    EXPECT_TRUE(result->downloadLink.isEmpty());
}

// Declares an entity that points to a local file holding 9.9 and uses it both as element text and
// as an attribute value. If the file were loaded, 9.9 would turn up as the latest version.
TEST(AppcastParser, NeverLoadsAnExternalEntity)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile secret(dir.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("9.9");
    // Closing writes out the buffered bytes, so the file really holds 9.9 before the parse.
    secret.close();

    const QByteArray url = QUrl::fromLocalFile(secret.fileName()).toEncoded();
    const QByteArray body = "<?xml version=\"1.0\"?>\n<!DOCTYPE rss [<!ENTITY ver SYSTEM \"" + url
                            + "\">]>\n"
                              "<rss><channel><item><sparkle:shortVersionString>&ver;</sparkle:shortVersionString>"
                              "<enclosure sparkle:version=\"&ver;\"/></item></channel></rss>";
    const auto result = AppcastParser::parse(body);
    // Refusing the feed and reading it without the entity's content both pass; the test fails only
    // if 9.9 reaches the version.
    if (result) {
        EXPECT_FALSE(result->latestVersion.contains(QStringLiteral("9.9")));
    }
}
