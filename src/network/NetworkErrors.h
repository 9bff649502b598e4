#pragma once

#include <QNetworkReply>
#include <QString>

class QNetworkAccessManager;

namespace kestrune {

// Errors that Qt raises for an HTTP status (4xx, 5xx); the reply still
// carries the status and the server's body.
bool isHttpStatusError(QNetworkReply::NetworkError error);

// A transfer time-out: Qt ends such a reply as cancelled.
bool isTimeout(QNetworkReply::NetworkError error);
// The description of a transfer that timed out, which Qt only calls
// "Operation canceled".
QString timedOutDescription();

// Deletes the network manager (if any) of an owner being destroyed. Replies
// still running are aborted with it; they are cut off from the owner first,
// so that their completion does not reach it half destroyed.
void deleteNetwork(QNetworkAccessManager *network, const QObject *owner);

} // namespace kestrune
