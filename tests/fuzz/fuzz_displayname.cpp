// Feeds arbitrary bytes to the cleaning of a desktop entry's name, as the
// registry reads a Name (UTF-8 text from any installed entry): it must never
// crash, hang or touch memory it does not own, and what it gives must be one
// line without control or direction characters, within the length limit, and
// clean already (cleaning it again changes nothing).
#include "platform/DisplayName.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {

bool isClean(const QString &text)
{
    for (const uint c : text.toUcs4()) {
        const auto code = static_cast<char32_t>(c);
        if (code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0x2028 || code == 0x2029
            || kestrune::isBidiControl(code))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString shown = kestrune::displayName(name);
    if (!isClean(shown) || shown.toUcs4().size() > kestrune::kMaxDisplayNameLength)
        std::abort();
    if (kestrune::displayName(shown) != shown)
        std::abort();
    const QString text = kestrune::displayText(name);
    if (!isClean(text) || kestrune::displayText(text) != text)
        std::abort();
    // A name that needs no cut is the text, cleaned the same way.
    if (!shown.endsWith(QStringLiteral("…")) && shown != text)
        std::abort();
    return 0;
}
