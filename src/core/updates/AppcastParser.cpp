/*
 * Turns an appcast body into the one release worth offering. A streaming XML reader drives three
 * handlers that share the state of the item being read: start tags open an item and take the
 * enclosure's attributes, text fills the short version and the release notes link, and end tags
 * store that link. An item is put on the list when the next one starts or when the reading ends,
 * and the newest entry of the list is returned.
 */
#include "core/updates/AppcastParser.h"

#include "core/updates/VersionComparison.h"

#include <QXmlStreamReader>

namespace kestrune {

namespace {

const QString kItem = QStringLiteral("item");
const QString kEnclosure = QStringLiteral("enclosure");
const QString kVersionAttribute = QStringLiteral("sparkle:version");
const QString kShortVersion = QStringLiteral("sparkle:shortVersionString");
const QString kReleaseNotesLink = QStringLiteral("sparkle:releaseNotesLink");
const QString kUrlAttribute = QStringLiteral("url");

} // namespace

std::optional<AppcastFeed> AppcastParser::parse(const QByteArray &data)
{
    AppcastParser parser;
    QXmlStreamReader reader(data);
    // With processing on, a feed that uses the sparkle prefix without declaring it would be
    // rejected as an error.
    reader.setNamespaceProcessing(false);
    // No entity resolver is installed: a reference to an external entity is
    // reported, never loaded.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            parser.didStartElement(reader.qualifiedName().toString(), reader.attributes());
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isCDATA())
                parser.foundCharacters(reader.text());
            break;
        case QXmlStreamReader::EndElement:
            parser.didEndElement(reader.qualifiedName().toString());
            break;
        default:
            break;
        }
    }
    // atEnd() also turns true on an error, so whatever the handlers gathered up to that point is
    // thrown away here.
    if (reader.hasError())
        return std::nullopt;
    return parser.finish();
}

void AppcastParser::didStartElement(const QString &qualifiedName, const QXmlStreamAttributes &attributes)
{
    currentElement = qualifiedName;
    if (qualifiedName == kItem) {
        // What stood between the previous item and this one belongs to the
        // previous item; what came before the first item is dropped.
        if (m_itemsSeen > 0) {
            m_current.latestVersion = latestVersion;
            m_items.push_back(m_current);
        }
        ++m_itemsSeen;
        latestVersion.clear();
        m_current = AppcastFeed{};
        isInItem = true;
        return;
    }
    if (qualifiedName == kEnclosure) {
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (attribute.qualifiedName() == kVersionAttribute)
                latestVersion = attribute.value().toString();
            else if (attribute.qualifiedName() == kUrlAttribute)
                m_current.downloadLink = attribute.value().toString().trimmed();
        }
        return;
    }
    if (qualifiedName == kReleaseNotesLink && isInItem) {
        m_inReleaseNotesLink = true;
        // The reader may hand over one element's text in several pieces, so they are joined and
        // then trimmed at the end tag.
        m_releaseNotesText.clear();
    }
}

void AppcastParser::foundCharacters(QStringView text)
{
    if (m_inReleaseNotesLink)
        m_releaseNotesText += text;
    if (!isInItem || currentElement != kShortVersion)
        return;
    // Line breaks between tags also arrive here while currentElement still names the short
    // version; trimmed to nothing, they leave an empty version empty.
    const QStringView trimmed = text.trimmed();
    if (latestVersion.isEmpty())
        latestVersion = trimmed.toString();
}

void AppcastParser::didEndElement(const QString &qualifiedName)
{
    if (qualifiedName == kItem) {
        isInItem = false;
        m_inReleaseNotesLink = false;
    } else if (qualifiedName == kReleaseNotesLink && m_inReleaseNotesLink) {
        m_current.releaseNotesLink = m_releaseNotesText.trimmed();
        m_inReleaseNotesLink = false;
    }
}

AppcastFeed AppcastParser::finish()
{
    // The last item has no successor to push it. A feed without items pushes one entry too, so
    // front() below is valid.
    m_current.latestVersion = latestVersion;
    m_items.push_back(m_current);
    // The highest version wins; of equal ones the first listed.
    AppcastFeed best = m_items.front();
    for (size_t i = 1; i < m_items.size(); ++i)
        if (isVersionNewerThan(m_items[i].latestVersion, best.latestVersion))
            best = m_items[i];
    return best;
}

} // namespace kestrune
