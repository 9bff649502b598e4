// Feeds arbitrary values to the settings file's writer: whatever it writes,
// Qt's reader must give back the same values (text and data exactly, flags
// and numbers as their text), or the writer must leave the file to Qt. A
// desktop entry's name, a feed's version or a hand-edited value can hold
// any character.
#include "platform/IniText.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The input, cut at every "\xfe" into values; each one's first byte says
// what it is.
QMap<QString, QVariant> valuesOf(const QByteArray &input)
{
    QMap<QString, QVariant> values;
    int n = 0;
    for (const QByteArray &part : input.split('\xfe')) {
        if (part.isEmpty())
            continue;
        const QByteArray rest = part.mid(1);
        const QString key = QStringLiteral("k") + QString::number(n++);
        switch (static_cast<unsigned char>(part.at(0)) % 5) {
        case 0:
            values.insert(key, QString::fromUtf8(rest));
            break;
        case 1:
            values.insert(key, rest);
            break;
        case 2:
            values.insert(key, rest.size() % 2 == 0);
            break;
        case 3: {
            qint64 number = 0;
            std::memcpy(&number, rest.leftJustified(8, '\0').constData(), sizeof number);
            values.insert(key, number);
            break;
        }
        case 4:
            values.insert(key, QDateTime::fromMSecsSinceEpoch(rest.size() * 86'400'000LL * 97, Qt::UTC));
            break;
        }
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QMap<QString, QVariant> values =
        valuesOf(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    const std::optional<QByteArray> text = kestrune::iniFileText(values);
    if (!text)
        return 0;
    // A new name for every input: Qt keeps what it read of a path.
    static int files = 0;
    const QString path = dir.filePath(QString::number(++files) + QStringLiteral(".conf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(*text) != text->size())
            std::abort();
    }
    {
        QSettings settings(path, QSettings::IniFormat);
        if (settings.allKeys().size() != values.size() || settings.status() != QSettings::NoError)
            std::abort();
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const QVariant back = settings.value(it.key());
            const QVariant &wanted = it.value();
            const bool same = wanted.typeId() == QMetaType::QString || wanted.typeId() == QMetaType::QByteArray
                                      || wanted.typeId() == QMetaType::QDateTime
                                  ? back == wanted && back.typeId() == wanted.typeId()
                                  : back.toString() == wanted.toString();
            if (!same)
                std::abort();
        }
    }
    QFile::remove(path);
    return 0;
}
