#include "platform/IniText.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QLocale>

#include <cmath>

namespace kestrune {

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Characters Qt reads as themselves anywhere in a value: anything else is
// quoted, so that a comma never splits it into a list and spaces at its
// ends stay.
bool isPlain(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.'
           || c == ':' || c == '+' || c == '-';
}

bool isPlainKey(const QString &key)
{
    if (key.isEmpty())
        return false;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_'))
            return false;
    }
    return true;
}

// Appends the bytes as Qt's reader takes them back. In text, bytes from
// 0x80 are UTF-8 and stay; in data (the inside of "@ByteArray(…)") each
// byte is a character of its own and everything outside printable ASCII is
// escaped. A hexadecimal escape runs on over every hex digit after it, so a
// digit that follows one is escaped too.
void appendEscaped(QByteArray &out, const char *bytes, qsizetype size, bool data)
{
    static constexpr char kHex[] = "0123456789abcdef";
    // Written through a pointer into room for the longest form ("\xff"
    // for every byte): appending byte by byte costs more than the rest of
    // a save of a full change log.
    const qsizetype start = out.size();
    out.resize(start + 4 * size);
    char *to = out.data() + start;
    bool afterHexEscape = false;
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const bool control = b < 0x20 || b == 0x7f || (data && b >= 0x80);
        if (control || (afterHexEscape && isHexDigit(char(b)))) {
            *to++ = '\\';
            *to++ = 'x';
            if (b >= 0x10)
                *to++ = kHex[b >> 4];
            *to++ = kHex[b & 0xf];
            afterHexEscape = true;
            continue;
        }
        afterHexEscape = false;
        if (b == '"' || b == '\\')
            *to++ = '\\';
        *to++ = char(b);
    }
    out.resize(to - out.constData());
}

// The value as a QVariant-encoded blob Qt reads back: a point in time the way
// Qt itself stores one.
QByteArray streamed(const QVariant &value, QDataStream::Version version)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(version);
    stream << value;
    return bytes;
}

bool isWellFormedUtf16(const QString &text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

// "key=value" for one value, appended; false when this writer does not know
// the value.
bool appendValue(QByteArray &out, const QVariant &value)
{
    const auto appendData = [&out](const char *prefix, const QByteArray &bytes) {
        out.append('"');
        out.append(prefix);
        appendEscaped(out, bytes.constData(), bytes.size(), true);
        out.append(")\"");
    };
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        out.append("@Invalid()");
        return true;
    case QMetaType::Bool:
        out.append(value.toBool() ? "true" : "false");
        return true;
    case QMetaType::Int:
    case QMetaType::LongLong:
        out.append(QByteArray::number(value.toLongLong()));
        return true;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        out.append(QByteArray::number(value.toULongLong()));
        return true;
    case QMetaType::Double: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return false;
        out.append(QString::number(d, 'g', QLocale::FloatingPointShortest).toLatin1());
        return true;
    }
    case QMetaType::QByteArray:
        appendData("@ByteArray(", value.toByteArray());
        return true;
    case QMetaType::QDateTime:
        appendData("@DateTime(", streamed(value, QDataStream::Qt_5_6));
        return true;
    case QMetaType::QString: {
        const QString text = value.toString();
        if (!isWellFormedUtf16(text))
            return false;
        // A leading "@" marks a typed value: text that has one gets a second.
        const QByteArray utf8 = (text.startsWith(QLatin1Char('@')) ? QStringLiteral("@") + text : text).toUtf8();
        bool plain = true;
        for (const char c : utf8)
            plain = plain && isPlain(c);
        if (plain) {
            out.append(utf8);
            return true;
        }
        out.append('"');
        appendEscaped(out, utf8.constData(), utf8.size(), false);
        out.append('"');
        return true;
    }
    default:
        return false;
    }
}

} // namespace

std::optional<QByteArray> iniFileText(const QMap<QString, QVariant> &values)
{
    QByteArray out;
    if (values.isEmpty())
        return out;
    qsizetype size = 16;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        size += it.key().size() + 4;
        if (it.value().typeId() == QMetaType::QByteArray)
            size += it.value().toByteArray().size() * 4 + 16;
        else
            size += 32;
    }
    out.reserve(size);
    out.append("[General]\n");
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!isPlainKey(it.key()))
            return std::nullopt;
        out.append(it.key().toLatin1());
        out.append('=');
        if (!appendValue(out, it.value()))
            return std::nullopt;
        out.append('\n');
    }
    return out;
}

} // namespace kestrune
