/*
 * Takes a snapshot of the form with build, system and time details, then writes it as JSON by hand
 * to keep the member order. fromForm() fills every field, and toJson() only formats what it finds,
 * so a payload can be kept and written later without change.
 */
#include "core/feedback/FeedbackPayload.h"

#include "BuildConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSysInfo>

namespace kestrune {

namespace {

// A JSON string literal, escaped by Qt's own writer.
QByteArray jsonString(const QString &value)
{
    // QJsonDocument holds only an array or object at the top, so the string goes in as a sole
    // element and the brackets are cut off: ["hi"] becomes "hi", quotes kept.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

QString FeedbackPayload::orUnknown(const QString &value)
{
    const QString v = value.trimmed();
    return v.isEmpty() ? QStringLiteral("unknown") : v;
}

QString FeedbackPayload::systemVersion()
{
    return QSysInfo::prettyProductName() + QStringLiteral(", kernel ") + QSysInfo::kernelVersion();
}

FeedbackPayload FeedbackPayload::fromForm(const FeedbackForm &form, const QString &languageCode, const QDateTime &now)
{
    FeedbackPayload p;
    p.mood = feedback::moodEmoji(form.moodIndex);
    // The index counts from 0 and the rating from 1, so the default mood 4 is sent as 5.
    p.rating = form.moodIndex + 1;
    p.tag = toRawValue(form.tag);
    p.message = feedback::trimmedMessage(form.text);
    p.language = languageCode;
    p.appVersion = orUnknown(QString::fromUtf8(KESTRUNE_VERSION));
    p.appBuild = orUnknown(QString::fromUtf8(KESTRUNE_BUILD_NUMBER));
    p.osVersion = systemVersion();
    p.createdAt = now.toUTC().toString(Qt::ISODate);
    return p;
}

QByteArray FeedbackPayload::toJson() const
{
    QByteArray out = "{";
    // The name is written unescaped, so it must be a plain literal; the value must already be
    // valid JSON.
    const auto member = [&out](const char *name, const QByteArray &value) {
        // Only the opening brace is there before the first member, so that one gets no comma.
        if (out.size() > 1)
            out += ',';
        out += '"';
        out += name;
        out += "\":";
        out += value;
    };
    member("mood", jsonString(mood));
    member("rating", QByteArray::number(rating));
    member("tag", jsonString(tag));
    member("message", jsonString(message));
    member("language", jsonString(language));
    member("appVersion", jsonString(appVersion));
    member("appBuild", jsonString(appBuild));
    member("osVersion", jsonString(osVersion));
    member("createdAt", jsonString(createdAt));
    out += '}';
    return out;
}

} // namespace kestrune
