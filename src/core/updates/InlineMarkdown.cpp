/*
 * Turns inline Markdown into Qt rich text in one pass from left to right. Renderer::render() looks
 * at the character at hand and lets delimitedSpan() or link() try to read a whole span; both call
 * render() again for the text inside, one level deeper. When a span can't be completed, its
 * opening characters are written as plain text and reading goes on after them.
 * escapeInlineMarkdown() is the counterpart that keeps outside text from being read as markup.
 */
#include "core/updates/InlineMarkdown.h"

#include "core/HttpsUrl.h"

#include <optional>

namespace kestrune {

namespace {

// The four ranges are the printable ASCII characters other than the space, letters and digits. The
// escaper and isEscape() share this test, so outside code spans each backslash the one adds is
// taken away by the other, and a backslash (0x5c) is itself escaped.
bool isAsciiPunctuation(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x21 && u <= 0x2f) || (u >= 0x3a && u <= 0x40) || (u >= 0x5b && u <= 0x60) || (u >= 0x7b && u <= 0x7e);
}

QString htmlEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        case u'\'':
            out += QStringLiteral("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// All indices count from the start of the whole text, also in nested calls, so a check can look at
// the character just outside the range. The text is held as a view and must outlive the renderer.
class Renderer
{
public:
    explicit Renderer(QStringView text)
        : m_text(text)
    {
    }

    // Renders the half-open range from..to. Each branch moves i forward by at least one, so the
    // loop ends.
    QString render(qsizetype from, qsizetype to, int depth) const
    {
        QString out;
        qsizetype i = from;
        while (i < to) {
            const QChar c = m_text.at(i);
            if (isEscape(i, to)) {
                out += htmlEscaped(m_text.sliced(i + 1, 1));
                i += 2;
            } else if (c == u'`') {
                // With a single backtick at 0, a letter at 1 and a backtick at 2, the run is 1,
                // the closer is found at 2, one character is written as code and i becomes 3.
                const qsizetype run = runLength(i, to);
                const qsizetype close = findRun(i + run, to, u'`', run);
                if (close >= 0) {
                    out += QStringLiteral("<code>") + htmlEscaped(m_text.sliced(i + run, close - i - run))
                           + QStringLiteral("</code>");
                    i = close + run;
                } else {
                    out += htmlEscaped(m_text.sliced(i, run));
                    i += run;
                }
            } else if (c == u'*' || c == u'_' || c == u'~') {
                const qsizetype run = runLength(i, to);
                if (const auto end = delimitedSpan(i, to, run, depth, out)) {
                    i = *end;
                } else {
                    // The whole run is written, not just its first character; otherwise the rest
                    // of *** would be tried again as **.
                    out += htmlEscaped(m_text.sliced(i, run));
                    i += run;
                }
            } else if (c == u'[' && depth < kMaxDepth) {
                if (const auto end = link(i, to, depth, out))
                    i = *end;
                else
                    out += htmlEscaped(m_text.sliced(i++, 1));
            } else if (c == u'\n') {
                out += QStringLiteral("<br/>");
                ++i;
            } else {
                out += htmlEscaped(m_text.sliced(i++, 1));
            }
        }
        return out;
    }

private:
    // Bounds the recursion through spans and links; from this depth on, their delimiters are
    // written as text.
    static constexpr int kMaxDepth = 16;

    bool isEscape(qsizetype i, qsizetype to) const
    {
        return m_text.at(i) == u'\\' && i + 1 < to && isAsciiPunctuation(m_text.at(i + 1));
    }

    qsizetype runLength(qsizetype i, qsizetype to) const
    {
        const QChar c = m_text.at(i);
        qsizetype j = i;
        while (j < to && m_text.at(j) == c)
            ++j;
        return j - i;
    }

    // The start of the next run of exactly `run` characters c, or -1. Escapes
    // are skipped, and so are code spans unless c is the backtick itself.
    qsizetype findRun(qsizetype from, qsizetype to, QChar c, qsizetype run) const
    {
        qsizetype j = from;
        while (j < to) {
            const QChar here = m_text.at(j);
            // A backslash inside a code span is plain text, so it does not hide a closing
            // backtick.
            if (c != u'`' && isEscape(j, to)) {
                j += 2;
                continue;
            }
            if (here == c) {
                // Longer or shorter runs are passed over whole: in *a **b** c* the single star at
                // 0 skips the pairs at 3 and 6 and finds its partner at 10.
                const qsizetype r = runLength(j, to);
                if (r == run)
                    return j;
                j += r;
                continue;
            }
            if (here == u'`') {
                const qsizetype r = runLength(j, to);
                const qsizetype close = findRun(j + r, to, u'`', r);
                j = close >= 0 ? close + r : j + r;
                continue;
            }
            ++j;
        }
        return -1;
    }

    bool isSpaceAt(qsizetype i) const { return i < 0 || i >= m_text.size() || m_text.at(i).isSpace(); }
    bool isWordAt(qsizetype i) const { return i >= 0 && i < m_text.size() && m_text.at(i).isLetterOrNumber(); }

    // *em*, _em_, **strong**, __strong__ or ~~struck~~, written to out; the
    // index after the closing delimiter, or none when the run opens nothing.
    std::optional<qsizetype> delimitedSpan(qsizetype i, qsizetype to, qsizetype run, int depth, QString &out) const
    {
        const QChar c = m_text.at(i);
        if (depth >= kMaxDepth || run > 2 || (c == u'~' && run != 2))
            return std::nullopt;
        // An opener needs a non-space right after it, and an underscore must not follow a letter
        // or digit, so snake_case stays as written.
        if (isSpaceAt(i + run) || (c == u'_' && isWordAt(i - 1)))
            return std::nullopt;
        for (qsizetype from = i + run; from < to;) {
            const qsizetype close = findRun(from, to, c, run);
            if (close < 0)
                return std::nullopt;
            const bool closes = close > i + run && !isSpaceAt(close - 1) && !(c == u'_' && isWordAt(close + run));
            if (closes) {
                const QString tag =
                    c == u'~' ? QStringLiteral("s") : (run == 2 ? QStringLiteral("b") : QStringLiteral("i"));
                out += u'<' + tag + u'>' + render(i + run, close, depth + 1) + QStringLiteral("</") + tag + u'>';
                return close + run;
            }
            // The run found can't close, so the search goes on behind it: in *a * b* the star at 3
            // follows a space, and the one at 6 closes.
            from = close + run;
        }
        return std::nullopt;
    }

    // [text](destination): a link for an https destination, the text alone
    // for any other.
    std::optional<qsizetype> link(qsizetype i, qsizetype to, int depth, QString &out) const
    {
        // Inner brackets are counted so that [a [b] c] closes at 8 rather than at 5.
        int nesting = 0;
        qsizetype close = -1;
        for (qsizetype j = i + 1; j < to && close < 0; ++j) {
            const QChar c = m_text.at(j);
            if (isEscape(j, to))
                ++j;
            else if (c == u'[')
                ++nesting;
            else if (c == u']' && nesting-- == 0)
                close = j;
        }
        if (close < 0 || close + 1 >= to || m_text.at(close + 1) != u'(')
            return std::nullopt;
        const qsizetype start = close + 2;
        qsizetype end = start;
        while (end < to && m_text.at(end) != u')') {
            if (m_text.at(end).isSpace())
                return std::nullopt;
            ++end;
        }
        if (end >= to)
            return std::nullopt;
        // Nothing is written to out before this point, so after an early return the caller can
        // still write the bracket as text.
        const QString text = render(i + 1, close, depth + 1);
        if (const auto url = httpsUrl(m_text.sliced(start, end - start).toString()))
            out += QStringLiteral("<a href=\"") + htmlEscaped(url->toString(QUrl::FullyEncoded)) + QStringLiteral("\">")
                   + text + QStringLiteral("</a>");
        else
            out += text;
        return end + 1;
    }

    QStringView m_text;
};

} // namespace

QString escapeInlineMarkdown(const QString &text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (isAsciiPunctuation(c))
            out += u'\\';
        out += c;
    }
    return out;
}

QString inlineMarkdownToHtml(const QString &markdown)
{
    const Renderer renderer(markdown);
    return QStringLiteral("<span style=\"white-space: pre-wrap;\">") + renderer.render(0, markdown.size(), 0)
           + QStringLiteral("</span>");
}

} // namespace kestrune
