/*
 * Exercises the handler records Browser and EmailClient from building them to writing and reading
 * them as JSON. The first tests pin identity: two records are equal when their bundle identifiers
 * are, whatever their ids, names, paths or versions, and both hash functions have to agree with
 * that. The next ones fix the display text and the exact JSON members. The reading half feeds one
 * table of texts to both types, then checks what an accepted text turns into. The same UUID runs
 * through the fixture and the JSON fragments, so a record read from text can be compared with kId.
 */
#include "core/handlers/HandlerRecord.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <unordered_set>

using namespace kestrune;

namespace {

// Spelled in lower case on purpose: the writing test expects the same UUID back in upper case, so
// it can't pass by echoing this text.
const QUuid kId = QUuid::fromString(QStringLiteral("6f1c2a9e-4b7d-4e2a-9c11-0d5e8f3a7b21"));

// Uses the constructor that takes an id, so repeated calls give records with the same id. The
// four-argument constructor used elsewhere makes up a fresh one.
Browser firefox()
{
    return Browser(kId, QStringLiteral("Firefox ESR"), QStringLiteral("firefox-esr.desktop"),
                   QStringLiteral("/usr/share/applications/firefox-esr.desktop"), QStringLiteral("115.9"));
}

} // namespace

TEST(HandlerRecord, EqualityAndHashGoByBundleIdentifierOnly)
{
    const Browser a = firefox();
    // Shares nothing with a but the identifier: name, path, version and id all differ, so any of
    // them leaking into the comparison or the hash would show.
    const Browser b(QStringLiteral("Another name"), QStringLiteral("firefox-esr.desktop"), std::nullopt,
                    QStringLiteral("1.0"));
    const Browser lower(QStringLiteral("Firefox ESR"), QStringLiteral("Firefox-ESR.desktop"), std::nullopt,
                        std::nullopt);

    EXPECT_NE(a.id(), b.id());
    EXPECT_TRUE(a == b);
    EXPECT_EQ(qHash(a), qHash(b));
    // QSet goes through qHash and std::unordered_set through std::hash. They are separate
    // functions, and each has to agree with operator==.
    EXPECT_EQ(std::hash<Browser>{}(a), std::hash<Browser>{}(b));
    EXPECT_FALSE(a == lower) << "identifiers compare case-sensitively";

    // Three records go in, a and b collapse into one entry, and the differently cased one stays
    // apart, which leaves 2.
    QSet<Browser> set{a, b, lower};
    EXPECT_EQ(set.size(), 2);
    std::unordered_set<Browser> stdSet{a, b, lower};
    EXPECT_EQ(stdSet.size(), 2u);

    // Two fresh records for one application: distinct ids, still equal.
    const Browser fresh1(QStringLiteral("Web"), QStringLiteral("org.gnome.Epiphany.desktop"), std::nullopt,
                         std::nullopt);
    const Browser fresh2(QStringLiteral("Web"), QStringLiteral("org.gnome.Epiphany.desktop"), std::nullopt,
                         std::nullopt);
    EXPECT_NE(fresh1.id(), fresh2.id());
    // The ids would also differ if just one of them were null, so the first is checked by itself.
    EXPECT_FALSE(fresh1.id().isNull());
    EXPECT_TRUE(fresh1 == fresh2);
}

TEST(HandlerRecord, CanonicallyEquivalentIdentifiersAreEqualAndHashAlike)
{
    // "é" precomposed and as e + combining acute accent.
    const QString composed = QStringLiteral("caf\u00e9.desktop");
    const QString decomposed = QStringLiteral("cafe\u0301.desktop");
    // QString compares code units: the composed text has 12, the decomposed one 13. If they were
    // already equal here, the checks below would prove nothing about canonical equivalence.
    ASSERT_NE(composed, decomposed);
    const EmailClient a(QStringLiteral("A"), composed, std::nullopt, std::nullopt);
    const EmailClient b(QStringLiteral("B"), decomposed, std::nullopt, std::nullopt);
    EXPECT_TRUE(a == b);
    // A hash over the raw code units would differ for these two, and the set below could then keep
    // both although they are equal.
    EXPECT_EQ(qHash(a), qHash(b));
    // The extra parentheses keep the preprocessor from splitting the macro arguments at the comma
    // inside the braces.
    EXPECT_EQ((QSet<EmailClient>{a, b}.size()), 1);
    EXPECT_EQ(b.bundleIdentifier(), decomposed) << "the identifier is kept as given";
}

TEST(HandlerRecord, DisplayName)
{
    EXPECT_EQ(firefox().displayName(), QStringLiteral("Firefox ESR (115.9)"));
    // Without a version the parentheses go too, leaving the bare name.
    EXPECT_EQ(Browser(QStringLiteral("Chromium"), QStringLiteral("chromium.desktop"), std::nullopt, std::nullopt)
                  .displayName(),
              QStringLiteral("Chromium"));
}

TEST(HandlerRecord, WritesExactlyThePresentMembersWithUpperCaseId)
{
    const QJsonObject full = QJsonDocument::fromJson(firefox().toJson()).object();
    // keys() returns the names sorted, so this list is alphabetical and says nothing about the
    // order in the text. Comparing the whole list also catches a member too many.
    EXPECT_EQ(full.keys(), (QStringList{"bundleIdentifier", "id", "name", "path", "version"}));
    EXPECT_EQ(full.value("id").toString(), QStringLiteral("6F1C2A9E-4B7D-4E2A-9C11-0D5E8F3A7B21"));
    EXPECT_EQ(full.value("name").toString(), QStringLiteral("Firefox ESR"));
    EXPECT_EQ(full.value("bundleIdentifier").toString(), QStringLiteral("firefox-esr.desktop"));
    EXPECT_EQ(full.value("path").toString(), QStringLiteral("/usr/share/applications/firefox-esr.desktop"));
    EXPECT_EQ(full.value("version").toString(), QStringLiteral("115.9"));
    EXPECT_FALSE(firefox().toJson().contains('\n')) << "compact";

    const Browser bare(QStringLiteral("Chromium"), QStringLiteral("chromium.desktop"), std::nullopt, std::nullopt);
    const QJsonObject minimal = QJsonDocument::fromJson(bare.toJson()).object();
    EXPECT_EQ(minimal.keys(), (QStringList{"bundleIdentifier", "id", "name"}));
    // Absent path and version are left out, not written as null. Neither the name nor the
    // identifier contains that word, so a hit could only come from a member's value.
    EXPECT_FALSE(bare.toJson().contains("null"));
    // This id was generated, so just its shape can be checked: upper-case hex digits in groups of
    // 8-4-4-4-12, without braces.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"))
                    .match(minimal.value("id").toString())
                    .hasMatch());
}

TEST(HandlerRecord, RoundTripKeepsEveryField)
{
    // One record has path and version, the other has neither, so absence has to survive the trip
    // as well.
    for (const Browser &original : {firefox(), Browser(QStringLiteral("Chromium"), QStringLiteral("chromium.desktop"),
                                                       std::nullopt, std::nullopt)}) {
        const auto read = Browser::fromJson(original.toJson());
        ASSERT_TRUE(read.has_value());
        // Comparing the records with == would look at the identifier alone, so the fields are
        // compared one by one.
        EXPECT_EQ(read->id(), original.id());
        EXPECT_EQ(read->name(), original.name());
        EXPECT_EQ(read->bundleIdentifier(), original.bundleIdentifier());
        EXPECT_EQ(read->path(), original.path());
        EXPECT_EQ(read->version(), original.version());
    }
}

// One JSON text and whether it can be read. The label doubles as the source of the generated test
// name.
struct ReadCase
{
    const char *label;
    const char *json;
    bool readable;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadCase. Failures then show the label in place of the raw struct.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.label;
}

class HandlerRecordReading : public testing::TestWithParam<ReadCase>
{};

TEST_P(HandlerRecordReading, AcceptsOnlyWellFormedObjects)
{
    const ReadCase &c = GetParam();
    // Both types read the same text, so a rule that holds for one and not the other fails here.
    const auto browser = Browser::fromJson(QByteArray(c.json));
    const auto client = EmailClient::fromJson(QByteArray(c.json));
    EXPECT_EQ(browser.has_value(), c.readable) << c.label;
    EXPECT_EQ(client.has_value(), c.readable) << c.label;
}

// These are macros because adjacent string literals are joined at compile time, which lets a row
// put a whole object together from pieces. Named constants could not be joined that way.
#define ID   "\"id\":\"6F1C2A9E-4B7D-4E2A-9C11-0D5E8F3A7B21\""
#define NAME "\"name\":\"Firefox ESR\""
#define BID  "\"bundleIdentifier\":\"firefox-esr.desktop\""

// The id, name and bundleIdentifier must be present and be strings. Path and version may be
// missing or null, but another type makes the whole text unreadable. QUuid's own parser takes the
// braced form, so relying on it alone would let the row with braces through.
INSTANTIATE_TEST_SUITE_P(
    Table, HandlerRecordReading,
    testing::Values(
        ReadCase{"minimal", "{" ID "," NAME "," BID "}", true},
        ReadCase{"members in another order", "{" BID "," NAME "," ID "}", true},
        ReadCase{"lower-case id", "{\"id\":\"6f1c2a9e-4b7d-4e2a-9c11-0d5e8f3a7b21\"," NAME "," BID "}", true},
        ReadCase{"null path and version", "{" ID "," NAME "," BID ",\"path\":null,\"version\":null}", true},
        ReadCase{"unknown members ignored", "{" ID "," NAME "," BID ",\"extra\":[1,2],\"icon\":null}", true},
        ReadCase{"missing id", "{" NAME "," BID "}", false}, ReadCase{"missing name", "{" ID "," BID "}", false},
        ReadCase{"missing bundleIdentifier", "{" ID "," NAME "}", false},
        ReadCase{"id not a UUID", "{\"id\":\"not-a-uuid\"," NAME "," BID "}", false},
        ReadCase{"id with braces", "{\"id\":\"{6F1C2A9E-4B7D-4E2A-9C11-0D5E8F3A7B21}\"," NAME "," BID "}", false},
        ReadCase{"id braces only", "{\"id\":\"{}\"," NAME "," BID "}", false},
        ReadCase{"id without hyphens", "{\"id\":\"6F1C2A9E4B7D4E2A9C110D5E8F3A7B21\"," NAME "," BID "}", false},
        ReadCase{"id a number", "{\"id\":42," NAME "," BID "}", false},
        ReadCase{"id null", "{\"id\":null," NAME "," BID "}", false},
        ReadCase{"name a number", "{" ID ",\"name\":7," BID "}", false},
        ReadCase{"name null", "{" ID ",\"name\":null," BID "}", false},
        ReadCase{"bundleIdentifier an array", "{" ID "," NAME ",\"bundleIdentifier\":[]}", false},
        ReadCase{"path a number", "{" ID "," NAME "," BID ",\"path\":1}", false},
        ReadCase{"version a bool", "{" ID "," NAME "," BID ",\"version\":true}", false},
        ReadCase{"an array, not an object", "[{" ID "," NAME "," BID "}]", false},
        ReadCase{"truncated", "{" ID "," NAME, false}, ReadCase{"empty", "", false}),
    [](const testing::TestParamInfo<ReadCase> &info) {
        // GoogleTest allows letters, digits and underscores in these names, so "lower-case id"
        // becomes "lower_case_id". Labels must still differ after this replacement, as duplicate
        // test names are rejected.
        std::string name;
        // isalnum is undefined for negative values, hence the cast to unsigned char.
        for (const char *p = info.param.label; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(HandlerRecord, ReadingKeepsTheStoredIdAndTreatsNullAsAbsent)
{
    // Path is null and version is missing altogether; both must come back as an empty optional.
    const auto read = Browser::fromJson(QByteArrayLiteral("{" ID "," NAME "," BID ",\"path\":null}"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id(), kId);
    EXPECT_FALSE(read->path().has_value());
    EXPECT_FALSE(read->version().has_value());

    // A target stored long ago still equals what detection builds today.
    const Browser detected(QStringLiteral("Firefox"), QStringLiteral("firefox-esr.desktop"),
                           QStringLiteral("/usr/share/applications/firefox-esr.desktop"), QStringLiteral("128.0"));
    // Id, name, path and version all differ between the two records; the shared identifier
    // decides.
    EXPECT_TRUE(*read == detected);
}
