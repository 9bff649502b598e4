// Feeds arbitrary bytes to the appcast reader: it must never crash, hang or
// touch memory it does not own, and must read the same bytes the same way.
#include "core/updates/AppcastParser.h"
#include "core/updates/VersionComparison.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<kestrune::AppcastFeed> first = kestrune::AppcastParser::parse(body);
    const std::optional<kestrune::AppcastFeed> second = kestrune::AppcastParser::parse(body);
    if (first.has_value() != second.has_value())
        std::abort();
    if (first) {
        if (first->latestVersion != second->latestVersion || first->releaseNotesLink != second->releaseNotesLink
            || first->downloadLink != second->downloadLink)
            std::abort();
        if (kestrune::isVersionNewerThan(first->latestVersion, first->latestVersion))
            std::abort();
    }
    return 0;
}
