// Every key the code looks up must have a real text in every embedded table,
// with the same placeholders in the same order, or a user sees a raw key or
// a text that drops (or swaps) an application name.
#include "core/i18n/LanguageManager.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <string>

using namespace kestrune;

namespace {

// The LK("...") literals of one source file. Comments and other string or
// character literals are skipped, so a mention in a comment is no key.
QStringList keysInSource(const QString &source)
{
    QStringList keys;
    const qsizetype n = source.size();
    qsizetype i = 0;
    auto readLiteral = [&](QChar quote) {
        // i is just past the opening quote; returns the unescaped text.
        QString text;
        while (i < n && source.at(i) != quote) {
            if (source.at(i) == u'\\' && i + 1 < n) {
                ++i;
                const QChar c = source.at(i);
                text.append(c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c);
            } else {
                text.append(source.at(i));
            }
            ++i;
        }
        ++i; // closing quote
        return text;
    };
    auto isIdent = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };

    while (i < n) {
        const QChar c = source.at(i);
        if (c == u'/' && i + 1 < n && source.at(i + 1) == u'/') {
            while (i < n && source.at(i) != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && source.at(i + 1) == u'*') {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'"' || (c == u'\'' && (i == 0 || !isIdent(source.at(i - 1))))) {
            // (a quote right after a digit is a digit separator, not a literal)
            ++i;
            readLiteral(c);
        } else if (c == u'L' && i + 1 < n && source.at(i + 1) == u'K' && (i == 0 || !isIdent(source.at(i - 1)))) {
            qsizetype j = i + 2;
            while (j < n && source.at(j).isSpace())
                ++j;
            if (j < n && source.at(j) == u'(') {
                ++j;
                while (j < n && source.at(j).isSpace())
                    ++j;
                if (j < n && source.at(j) == u'"') {
                    i = j + 1;
                    keys.append(readLiteral(u'"'));
                    continue;
                }
            }
            i += 2;
        } else {
            ++i;
        }
    }
    return keys;
}

QMap<QString, QStringList> keysInSources()
{
    QMap<QString, QStringList> keyToFiles;
    QDirIterator it(QStringLiteral(KESTRUNE_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString &key : keysInSource(QString::fromUtf8(file.readAll())))
            keyToFiles[key].append(path);
    }
    return keyToFiles;
}

// The source table of one language: key -> text.
QMap<QString, QString> readSourceTable(const QString &code)
{
    QMap<QString, QString> table;
    QFile file(QStringLiteral(KESTRUNE_SOURCE_DIR "/i18n/kestrune_") + code + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation")
            table.insert(source, xml.readElementText());
    }
    return table;
}

// The placeholders of a text in order, as fillPlaceholders sees them.
QStringList placeholders(const QString &text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size();) {
        const QStringView rest = QStringView(text).sliced(i);
        if (rest.startsWith(u"%@")) {
            out.append(QStringLiteral("%@"));
            i += 2;
        } else if (rest.startsWith(u"%lld")) {
            out.append(QStringLiteral("%lld"));
            i += 4;
        } else {
            ++i;
        }
    }
    return out;
}

std::string str(const QString &s)
{
    return s.toStdString();
}

TEST(TranslationTables, ScannerFindsLiteralsOnly)
{
    const QString source = QStringLiteral("// LK(\"in_a_comment\")\n"
                                          "/* LK(\"in_a_block\") */\n"
                                          "auto a = LK(\"plain_key\");\n"
                                          "auto b = LK( \"spaced_key %@\" );\n"
                                          "auto c = QStringLiteral(\"LK(\\\"inside_a_string\\\")\");\n"
                                          "auto d = LK(\"escaped \\\"quote\\\" key\");\n"
                                          "auto e = BLK(\"not_ours\");\n"
                                          "auto f = LK(\"url_key\"); // http://x\n"
                                          "auto g = 1'000'000 + '\"'; auto h = LK(\"after_chars\");\n");
    EXPECT_EQ(keysInSource(source), (QStringList{QStringLiteral("plain_key"), QStringLiteral("spaced_key %@"),
                                                 QStringLiteral("escaped \"quote\" key"), QStringLiteral("url_key"),
                                                 QStringLiteral("after_chars")}));
}

TEST(TranslationTables, AllTablesHoldTheSameKeys)
{
    const QMap<QString, QString> english = readSourceTable(QStringLiteral("en"));
    const QList<QString> englishKeys = english.keys();
    for (const AppLanguage language : allAppLanguages()) {
        const QString code = languageCode(language);
        SCOPED_TRACE(str(code));
        const QList<QString> keys = readSourceTable(code).keys();
        for (const QString &key : englishKeys)
            EXPECT_TRUE(keys.contains(key)) << "missing " << str(key);
        for (const QString &key : keys)
            EXPECT_TRUE(englishKeys.contains(key)) << "only here: " << str(key);
    }
}

TEST(TranslationTables, EveryKeyInTheCodeHasATextInEveryEmbeddedTable)
{
    const QMap<QString, QStringList> codeKeys = keysInSources();
    const QMap<QString, QString> english = readSourceTable(QStringLiteral("en"));

    // The keys of the code and of the tables: an unused key must still be
    // complete, since nothing stops code from starting to use it.
    QSet<QString> keys(codeKeys.keyBegin(), codeKeys.keyEnd());
    for (auto it = english.keyBegin(); it != english.keyEnd(); ++it)
        keys.insert(*it);

    for (const AppLanguage language : allAppLanguages()) {
        const QString code = languageCode(language);
        SCOPED_TRACE(str(code));
        QTranslator table;
        ASSERT_TRUE(table.load(QStringLiteral(":/i18n/kestrune_") + code + QStringLiteral(".qm")))
            << "table not embedded";

        for (const QString &key : keys) {
            const QString text = table.translate("Kestrune", key.toUtf8().constData());
            const QString where = codeKeys.value(key).join(QStringLiteral(", "));
            EXPECT_FALSE(text.isEmpty()) << "no text for " << str(key) << " (used in " << str(where) << ")";
            if (text.isEmpty())
                continue;
            EXPECT_NE(text, key) << "the text is the key itself";
            // A key that names its placeholders fixes them; one that does not
            // (filled with the version, say) takes them from its English text.
            const QStringList expected =
                placeholders(key).isEmpty() ? placeholders(english.value(key)) : placeholders(key);
            EXPECT_EQ(placeholders(text), expected) << "placeholders of " << str(key) << " in \"" << str(text) << "\"";
        }
    }
}

} // namespace

namespace {

// One thing has one name in a language: the menu item that opens a window
// is the window's title, with the ellipsis where the item leads on to choices.
TEST(TranslationTables, MenuItemsNameTheWindowTheyOpen)
{
    const struct
    {
        const char *item;
        const char *title;
        QString suffix;
    } pairs[] = {{"menu_settings", "window_settings_title", QStringLiteral("…")},
                 {"menu_about", "window_about_title", QString()}};
    for (const AppLanguage language : allAppLanguages()) {
        const QMap<QString, QString> table = readSourceTable(languageCode(language));
        SCOPED_TRACE(str(languageCode(language)));
        for (const auto &pair : pairs) {
            const QString title = table.value(QString::fromLatin1(pair.title));
            ASSERT_FALSE(title.isEmpty());
            EXPECT_EQ(table.value(QString::fromLatin1(pair.item)), title + pair.suffix) << pair.item;
        }
    }
}

} // namespace

namespace {

// Each language's own way with a colon: French puts a space before it (and
// before ? ! ;), Chinese and Japanese write the full-width colon, the others
// none of either. A text put together in code ("heading: name") is a key of
// its own, so that the tables decide.
TEST(TranslationTables, ColonsAndMarksFollowEachLanguage)
{
    const QString spaces = QStringLiteral(" \u00A0\u202F");
    for (const AppLanguage language : allAppLanguages()) {
        const QString code = languageCode(language);
        SCOPED_TRACE(str(code));
        const QMap<QString, QString> table = readSourceTable(code);
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            const QString &text = it.value();
            for (qsizetype i = 1; i < text.size(); ++i) {
                const QChar mark = text.at(i);
                const bool spaced = spaces.contains(text.at(i - 1));
                if (code == QLatin1String("fr")) {
                    if (QStringLiteral(":?!;").contains(mark)) {
                        EXPECT_TRUE(spaced) << str(it.key()) << ": " << str(text);
                    }
                } else if (code == QLatin1String("zh") || code == QLatin1String("ja")) {
                    EXPECT_NE(mark, u':') << str(it.key()) << ": " << str(text);
                } else if (mark == u':') {
                    EXPECT_FALSE(spaced) << str(it.key()) << ": " << str(text);
                }
            }
        }
        EXPECT_EQ(table.value(QStringLiteral("status_row_heading %@ %@")).count(QStringLiteral("%@")), 2);
    }
}

} // namespace
