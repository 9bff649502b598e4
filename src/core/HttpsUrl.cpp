/*
 * Admits only https addresses that have a host, and joins a site to a path.
 */
#include "core/HttpsUrl.h"

namespace kestrune {

bool isHttpsUrl(const QUrl &url)
{
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
}

std::optional<QUrl> httpsUrl(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!isHttpsUrl(url))
        return std::nullopt;
    return url;
}

QUrl siteAddress(const QString &site, const QString &path)
{
    QString base = site.trimmed();
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + path, QUrl::StrictMode);
}

} // namespace kestrune
