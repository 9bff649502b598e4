#include "core/i18n/Localization.h"

namespace kestrune {

QString fillPlaceholders(const QString &text, const QStringList &arguments)
{
    static const QString object = QStringLiteral("%@");
    static const QString integer = QStringLiteral("%lld");

    QString out;
    out.reserve(text.size());
    qsizetype next = 0; // next argument to use
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype length = 0;
        if (QStringView(text).sliced(i).startsWith(object))
            length = object.size();
        else if (QStringView(text).sliced(i).startsWith(integer))
            length = integer.size();

        if (length == 0) {
            out.append(text.at(i));
            ++i;
            continue;
        }
        // The argument goes straight into the output, which is never scanned,
        // so whatever it holds cannot act as a placeholder.
        if (next < arguments.size())
            out.append(arguments.at(next++));
        else
            out.append(QStringView(text).sliced(i, length));
        i += length;
    }
    return out;
}

} // namespace kestrune
