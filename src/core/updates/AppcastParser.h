#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>

#include <optional>
#include <vector>

namespace kestrune {

// What one reading of the update feed found: the feed's latest version and,
// for the item that carries it, where its release notes and download are.
// The links are outside text, unchecked: whoever opens one checks it first.
struct AppcastFeed
{
    QString latestVersion; // possibly empty
    QString releaseNotesLink;
    QString downloadLink;
};

// Reads the feed's XML as a stream of element events, namespace processing
// off, so names are matched exactly as written, prefix included. No entity is
// ever fetched from outside the document.
//
// Within an item the enclosure's "sparkle:version" wins over the item's
// "sparkle:shortVersionString" (whose text counts only while the version is
// still empty); an enclosure's attribute counts anywhere. Of several items
// the highest version wins, so the order in which a feed lists its releases
// does not matter.
class AppcastParser
{
public:
    // The feed read from a body, or nothing when the body is empty or not
    // well-formed XML. A well-formed body without a version reads as an empty
    // version.
    static std::optional<AppcastFeed> parse(const QByteArray &data);

private:
    AppcastParser() = default;

    void didStartElement(const QString &qualifiedName, const QXmlStreamAttributes &attributes);
    void foundCharacters(QStringView text);
    void didEndElement(const QString &qualifiedName);
    AppcastFeed finish();

    // The version read so far for the item being read.
    QString latestVersion;
    // Qualified name of the element whose start tag came last; end tags leave it.
    QString currentElement;
    bool isInItem = false;

    int m_itemsSeen = 0;
    AppcastFeed m_current;
    std::vector<AppcastFeed> m_items;
    bool m_inReleaseNotesLink = false;
    QString m_releaseNotesText;
};

} // namespace kestrune
