#include "platform/linux/SymbolicLinks.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace kestrune {

bool isLink(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

QByteArray resolvedPath(const QByteArray &path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : QByteArray();
}

} // namespace kestrune
