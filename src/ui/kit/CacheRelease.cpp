#include "ui/kit/CacheRelease.h"

#include <QPixmapCache>
#include <QtGui/private/qfont_p.h>

#include <malloc.h>

namespace kestrune {

void releaseUnusedCaches()
{
    // The cache goes as a whole, not only emptied: fonts that outlive it
    // (the application's, the panel's) would otherwise keep the engines
    // they were last given for good. Each finds its engines anew in the
    // next cache when it next draws.
    QFontCache::cleanup();
    QPixmapCache::clear();
    malloc_trim(0);
}

} // namespace kestrune
