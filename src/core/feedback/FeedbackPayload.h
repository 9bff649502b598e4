#pragma once

#include "core/feedback/FeedbackForm.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kestrune {

// One submission as the feedback service receives it: nine members, sent in
// this order under these names.
struct FeedbackPayload
{
    QString mood;       // the mood's emoji
    qint64 rating = 0;  // 1 (worst) to 5 (best)
    QString tag;        // the topic's raw value
    QString message;    // trimmed at both ends
    QString language;   // in-app language code
    QString appVersion; // "unknown" when the build gives none
    QString appBuild;   // "unknown" when the build gives none
    QString osVersion;  // distribution and kernel
    QString createdAt;  // ISO 8601, UTC, whole seconds, "Z"

    // The form as it stands, sent now by this build on this system.
    static FeedbackPayload fromForm(const FeedbackForm &form, const QString &languageCode, const QDateTime &now);

    // The JSON text: one compact object, the members in the order above.
    // (QJsonObject would sort them.)
    QByteArray toJson() const;

    // The system's name and version with the kernel's, for osVersion.
    static QString systemVersion();
    // The value, or "unknown" when it is empty.
    static QString orUnknown(const QString &value);
};

} // namespace kestrune
