/*
 * Checks the HTML that inlineMarkdownToHtml makes from a table of short texts, then how it treats
 * outside text that went through escapeInlineMarkdown. The order is to escape the argument, fill
 * it into the template and convert the whole. Escaping after filling would also disable the
 * template's own markers. The later tests load the HTML into a QTextDocument to compare what a
 * reader would see.
 */
#include "core/updates/InlineMarkdown.h"
#include "core/i18n/Localization.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace kestrune;

namespace {

// Checks and removes the span around every result, so the table lists only what is inside. The
// checks are EXPECT because ASSERT cannot be used in a function that returns a value.
QString inner(const QString &markdown)
{
    QString html = inlineMarkdownToHtml(markdown);
    const QString open = QStringLiteral("<span style=\"white-space: pre-wrap;\">");
    EXPECT_TRUE(html.startsWith(open));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</span>")));
    // 7 is the length of "</span>".
    return html.mid(open.size(), html.size() - open.size() - 7);
}

struct MarkdownCase
{
    const char *markdown;
    const char *html;
};

void PrintTo(const MarkdownCase &c, std::ostream *os)
{
    *os << testing::PrintToString(c.markdown);
}

// Only https links become anchors; http, javascript and file links leave just their label. A
// destination with a space is no link at all and stays as typed. Block syntax such as "# " or "- "
// is plain text, and a line break becomes <br/>.
const MarkdownCase kCases[] = {
    {"plain text", "plain text"},
    {"**strong**", "<b>strong</b>"},
    {"__strong__", "<b>strong</b>"},
    {"*em* and _em_", "<i>em</i> and <i>em</i>"},
    {"~~gone~~", "<s>gone</s>"},
    {"*a **b** c*", "<i>a <b>b</b> c</i>"},
    {"`a*b*` c", "<code>a*b*</code> c"},
    {"``a`b``", "<code>a`b</code>"},
    {"snake_case_name", "snake_case_name"},
    {"** not strong**", "** not strong**"},
    {"*unclosed", "*unclosed"},
    {"***", "***"},
    {"\\*not em\\*", "*not em*"},
    {"[site](https://kestrune.example/notes)", "<a href=\"https://kestrune.example/notes\">site</a>"},
    {"[**bold** site](https://kestrune.example)", "<a href=\"https://kestrune.example\"><b>bold</b> site</a>"},
    {"[plain](http://kestrune.example)", "plain"},
    {"[script](javascript:alert)", "script"},
    {"[file](file:///etc/passwd)", "file"},
    {"[spaced](https://kestrune.example/a b)", "[spaced](https://kestrune.example/a b)"},
    {"[no destination]", "[no destination]"},
    {"# Not a heading", "# Not a heading"},
    {"- not a list\n1. nor this", "- not a list<br/>1. nor this"},
    {"> not a quote", "&gt; not a quote"},
    {"two  spaces", "two  spaces"},
    {"<b>tag</b> & \"quotes\"", "&lt;b&gt;tag&lt;/b&gt; &amp; &quot;quotes&quot;"},
};

class InlineMarkdownCases : public testing::TestWithParam<MarkdownCase>
{};

TEST_P(InlineMarkdownCases, RenderAsListed)
{
    const MarkdownCase &c = GetParam();
    EXPECT_EQ(inner(QString::fromUtf8(c.markdown)), QString::fromUtf8(c.html)) << c.markdown;
}

// Without a name generator the tests are numbered by row, so a row inserted in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Cases, InlineMarkdownCases, testing::ValuesIn(kCases));

} // namespace

TEST(InlineMarkdown, EscapedOutsideTextShowsLiterally)
{
    const QStringList hostile{
        QStringLiteral("[update](https://evil.example/payload)"),
        QStringLiteral("**2.0** _now_ ~~x~~ `code`"),
        QStringLiteral("<a href=\"https://evil.example\">2.0</a>"),
        QStringLiteral("2.0\\"),
        QStringLiteral("\\[x\\](https://evil.example)"),
        QStringLiteral("&amp; &lt;"),
        QStringLiteral("# 3.0\n- list"),
    };
    for (const QString &version : hostile) {
        const QString html = inlineMarkdownToHtml(escapeInlineMarkdown(version));
        // "<b>" is listed with its closing bracket so that the <br/> from the text with two lines
        // does not match.
        for (const char *tag : {"<a ", "<b>", "<i>", "<s>", "<code>"})
            EXPECT_FALSE(html.contains(QLatin1String(tag))) << version.toStdString();
        QTextDocument document;
        document.setHtml(html);
        // The round trip must give back each character, including the trailing backslash and the
        // literal "&amp;". toPlainText turns the <br/> back into a line break.
        EXPECT_EQ(document.toPlainText(), version) << version.toStdString();
    }
}

TEST(InlineMarkdown, TemplateKeepsItsOwnFormattingAroundAnEscapedVersion)
{
    const QString text = fillPlaceholders(QStringLiteral("Version **%@** is available."),
                                          {escapeInlineMarkdown(QStringLiteral("[2.0](https://evil.example)"))});
    const QString html = inlineMarkdownToHtml(text);
    // The one bold pair belongs to the template; the brackets from the version must show as text
    // and not form a link.
    EXPECT_EQ(html.count(QStringLiteral("<b>")), 1);
    EXPECT_FALSE(html.contains(QStringLiteral("<a ")));
    QTextDocument document;
    document.setHtml(html);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Version [2.0](https://evil.example) is available."));
}
