/*
 * Lets an address through to the desktop only after isOpenableUrl() accepts it; the opener itself
 * keeps no state.
 */
#include "ui/kit/UrlOpener.h"

#include "core/HttpsUrl.h"

#include <QDesktopServices>

namespace kestrune {

bool isOpenableUrl(const QUrl &url)
{
    // A mailto address carries its recipient in the path, so a bare "mailto:" is refused.
    return isHttpsUrl(url) || (url.isValid() && url.scheme() == u"mailto" && !url.path().isEmpty());
}

UrlOpener desktopUrlOpener()
{
    return [](const QUrl &url) {
        if (isOpenableUrl(url))
            QDesktopServices::openUrl(url);
    };
}

} // namespace kestrune
