#pragma once

#include <QString>

namespace kestrune {

// Backslash-escapes every ASCII punctuation character, so that outside text
// put into a Markdown template shows literally and can form no formatting and
// no link.
QString escapeInlineMarkdown(const QString &text);

// Renders the inline part of Markdown as Qt rich text: emphasis, strong,
// strikethrough, code spans, links and backslash escapes. Block syntax
// (headings, lists, quotes) is left as it is written, line breaks stay line
// breaks and runs of spaces are kept. Only https links become links; any
// other link shows as its text alone. Everything else is HTML-escaped.
QString inlineMarkdownToHtml(const QString &markdown);

} // namespace kestrune
