/*
 * Builds handler records, compares them and turns them into stored JSON and back. Writing runs
 * from toJson() through toJsonObject(); reading runs from fromJson() through fromJsonObject(),
 * where requiredString() and optionalString() check the type of each member before a record is
 * built, so bad input gives an empty optional and not a half-filled record. The id is stored and
 * restored but plays no part in equality.
 */
#include "core/handlers/HandlerRecord.h"

#include "core/UuidText.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace kestrune {

namespace {

// Writing and reading share these keys, so changing one makes records stored earlier unreadable
// or, for the optional two, silently drops the value.
const QString kId = QStringLiteral("id");
const QString kName = QStringLiteral("name");
const QString kBundleIdentifier = QStringLiteral("bundleIdentifier");
const QString kPath = QStringLiteral("path");
const QString kVersion = QStringLiteral("version");

// A required string member; nothing when missing or of another JSON type.
std::optional<QString> requiredString(const QJsonObject &object, const QString &key)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd() || !it->isString())
        return std::nullopt;
    return it->toString();
}

// An optional string member: missing and null both mean absent. The outer
// optional is empty when the member has another JSON type.
std::optional<std::optional<QString>> optionalString(const QJsonObject &object, const QString &key)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd() || it->isNull())
        return std::optional<QString>();
    if (!it->isString())
        return std::nullopt;
    return std::optional<QString>(it->toString());
}

} // namespace

template<typename Tag>
HandlerRecord<Tag>::HandlerRecord(QUuid id, QString name, QString bundleIdentifier, std::optional<QString> path,
                                  std::optional<QString> version)
    : m_id(id)
    , m_name(std::move(name))
    , m_bundleIdentifier(std::move(bundleIdentifier))
    , m_path(std::move(path))
    , m_version(std::move(version))
{
}

// Two records built this way for one application carry different ids and still compare equal.
template<typename Tag>
HandlerRecord<Tag>::HandlerRecord(QString name, QString bundleIdentifier, std::optional<QString> path,
                                  std::optional<QString> version)
    : HandlerRecord(QUuid::createUuid(), std::move(name), std::move(bundleIdentifier), std::move(path),
                    std::move(version))
{
}

template<typename Tag>
QString HandlerRecord<Tag>::displayName() const
{
    if (!m_version)
        return m_name;
    return m_name + QStringLiteral(" (") + *m_version + QLatin1Char(')');
}

// The plain comparison comes first, so the usual identical spellings skip normalising. An "é"
// stored as one code point and one stored as "e" plus a combining accent differ there, but match
// after both become NFC.
template<typename Tag>
bool HandlerRecord<Tag>::operator==(const HandlerRecord &other) const
{
    // Canonically equivalent spellings of one identifier are the same
    // application; the hash in the header normalises the same way.
    return m_bundleIdentifier == other.m_bundleIdentifier
           || m_bundleIdentifier.normalized(QString::NormalizationForm_C)
                  == other.m_bundleIdentifier.normalized(QString::NormalizationForm_C);
}

template<typename Tag>
QJsonObject HandlerRecord<Tag>::toJsonObject() const
{
    QJsonObject object;
    object.insert(kId, uuidText(m_id));
    object.insert(kName, m_name);
    object.insert(kBundleIdentifier, m_bundleIdentifier);
    // An absent value is left out, not written as null or "", so a present but empty string stays
    // distinct from an absent one when read back.
    if (m_path)
        object.insert(kPath, *m_path);
    if (m_version)
        object.insert(kVersion, *m_version);
    return object;
}

template<typename Tag>
QByteArray HandlerRecord<Tag>::toJson() const
{
    return QJsonDocument(toJsonObject()).toJson(QJsonDocument::Compact);
}

template<typename Tag>
std::optional<HandlerRecord<Tag>> HandlerRecord<Tag>::fromJsonObject(const QJsonObject &object)
{
    const auto idText = requiredString(object, kId);
    const auto name = requiredString(object, kName);
    const auto bundleIdentifier = requiredString(object, kBundleIdentifier);
    const auto path = optionalString(object, kPath);
    const auto version = optionalString(object, kVersion);
    // For path and version this tests only the outer optional: a missing or null "path" passes,
    // while "path": 5 rejects the whole object.
    if (!idText || !name || !bundleIdentifier || !path || !version)
        return std::nullopt;
    const auto id = parseUuidText(*idText);
    if (!id)
        return std::nullopt;
    // The dereference of path and version removes the outer optional only; the inner one, possibly
    // empty, goes to the constructor.
    return HandlerRecord(*id, *name, *bundleIdentifier, *path, *version);
}

template<typename Tag>
std::optional<HandlerRecord<Tag>> HandlerRecord<Tag>::fromJson(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A top-level array parses without error, so the object check is needed as well.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return fromJsonObject(document.object());
}

// The member bodies are visible only in this file, and the header declares both instantiations
// extern. A new tag needs its line here too, or its users fail to link.
template class HandlerRecord<BrowserTag>;
template class HandlerRecord<EmailClientTag>;

} // namespace kestrune
