#pragma once

#include <QUrl>

#include <functional>

namespace kestrune {

// Opens an address with the desktop's handler of its scheme.
using UrlOpener = std::function<void(const QUrl &)>;

// The only addresses the interface hands to the desktop: https with a host,
// and mailto.
bool isOpenableUrl(const QUrl &url);

// The desktop's URL opener (QDesktopServices); any other address is ignored.
UrlOpener desktopUrlOpener();

} // namespace kestrune
