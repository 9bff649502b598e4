#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace kestrune {

// The only addresses the program fetches or opens from outside text: https
// with a host. No other scheme, and no https address without a host.
bool isHttpsUrl(const QUrl &url);

// The text read strictly as an address (surrounding white space dropped),
// when it is such an https address.
std::optional<QUrl> httpsUrl(const QString &text);

// An address on the maker's site: the site (surrounding white space and
// trailing slashes dropped) followed by an absolute path.
QUrl siteAddress(const QString &site, const QString &path);

} // namespace kestrune
