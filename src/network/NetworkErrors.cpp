#include "network/NetworkErrors.h"

#include <QNetworkAccessManager>

namespace kestrune {

bool isHttpStatusError(QNetworkReply::NetworkError error)
{
    // Qt files 400 and 418 under "invalid operation", the rest of 4xx under
    // content errors and 5xx under server errors.
    const int code = static_cast<int>(error);
    return (code >= 201 && code <= 299) || (code >= 401 && code <= 499)
           || error == QNetworkReply::ProtocolInvalidOperationError;
}

bool isTimeout(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError;
}

QString timedOutDescription()
{
    return QStringLiteral("The request timed out.");
}

void deleteNetwork(QNetworkAccessManager *network, const QObject *owner)
{
    if (!network)
        return;
    const auto replies = network->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies)
        QObject::disconnect(reply, nullptr, owner, nullptr);
    delete network;
}

} // namespace kestrune
