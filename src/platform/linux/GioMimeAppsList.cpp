#include "platform/linux/GioMimeAppsList.h"

#include "platform/AtomicFile.h"
#include "platform/linux/GioHandles.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace kestrune {

namespace {

constexpr const char *kDefaultGroup = "Default Applications";
constexpr const char *kAddedGroup = "Added Associations";
constexpr const char *kRemovedGroup = "Removed Associations";

QList<QByteArray> stringList(GKeyFile *keyFile, const char *group, const QByteArray &key)
{
    QList<QByteArray> out;
    gio::StrvPtr values(g_key_file_get_string_list(keyFile, group, key.constData(), nullptr, nullptr));
    for (gchar **value = values.get(); value && *value; ++value)
        out.append(QByteArray(*value));
    return out;
}

void setStringList(GKeyFile *keyFile, const char *group, const QByteArray &key, const QList<QByteArray> &values)
{
    if (values.isEmpty()) {
        g_key_file_remove_key(keyFile, group, key.constData(), nullptr);
        return;
    }
    QList<const char *> raw;
    for (const QByteArray &value : values)
        raw.append(value.constData());
    g_key_file_set_string_list(keyFile, group, key.constData(), raw.constData(), gsize(raw.size()));
}

} // namespace

MimeAppsListContents MimeAppsListContents::parse(const QByteArray &bytes)
{
    MimeAppsListContents out;
    gio::KeyFilePtr keyFile(g_key_file_new());
    GError *rawError = nullptr;
    // GIO reads its association files with no flags.
    if (!g_key_file_load_from_data(keyFile.get(), bytes.constData(), gsize(bytes.size()), G_KEY_FILE_NONE, &rawError)) {
        gio::ErrorPtr error(rawError);
        out.m_parseError = error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
        return out;
    }
    gio::StrvPtr keys(g_key_file_get_keys(keyFile.get(), kDefaultGroup, nullptr, nullptr));
    for (gchar **key = keys.get(); key && *key; ++key) {
        const QByteArray type(*key);
        out.m_defaults.insert(type, stringList(keyFile.get(), kDefaultGroup, type));
    }
    return out;
}

QString setDefaultInFile(const QByteArray &path, const QByteArray &desktopId, const QByteArray &mimeType)
{
    char resolvedBuffer[PATH_MAX];
    if (!::realpath(path.constData(), resolvedBuffer))
        return QStringLiteral("it links to a file that cannot be reached: ")
               + QString::fromLocal8Bit(g_strerror(errno));
    const QByteArray resolved(resolvedBuffer);
    struct stat st;
    if (::stat(resolved.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QStringLiteral("it does not lead to a regular file");

    gio::KeyFilePtr keyFile(g_key_file_new());
    GError *rawError = nullptr;
    if (!g_key_file_load_from_file(keyFile.get(), resolved.constData(),
                                   GKeyFileFlags(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS), &rawError)) {
        gio::ErrorPtr error(rawError);
        return error ? QString::fromUtf8(error->message) : QStringLiteral("it cannot be read");
    }
    // As GIO does: a file without any of the three groups starts afresh.
    if (!g_key_file_has_group(keyFile.get(), kDefaultGroup) && !g_key_file_has_group(keyFile.get(), kAddedGroup)
        && !g_key_file_has_group(keyFile.get(), kRemovedGroup))
        keyFile.reset(g_key_file_new());

    // The new default is also added to the type's associations, at their
    // end unless it is listed there already; a default that stays the same
    // leaves the added associations without it.
    gio::StringPtr current(g_key_file_get_string(keyFile.get(), kDefaultGroup, mimeType.constData(), nullptr));
    const bool changed = !current || desktopId != current.get();
    g_key_file_set_string(keyFile.get(), kDefaultGroup, mimeType.constData(), desktopId.constData());
    QList<QByteArray> added;
    bool addAtEnd = changed;
    for (const QByteArray &id : stringList(keyFile.get(), kAddedGroup, mimeType)) {
        if (id != desktopId) {
            added.append(id);
        } else if (addAtEnd) {
            added.append(id);
            addAtEnd = false;
        }
    }
    if (addAtEnd)
        added.append(desktopId);
    setStringList(keyFile.get(), kAddedGroup, mimeType, added);
    QList<QByteArray> removed = stringList(keyFile.get(), kRemovedGroup, mimeType);
    removed.removeAll(desktopId);
    setStringList(keyFile.get(), kRemovedGroup, mimeType, removed);

    gsize size = 0;
    gio::StringPtr data(g_key_file_to_data(keyFile.get(), &size, nullptr));
    return writeFileAtomically(QFile::decodeName(resolved), QByteArray(data.get(), qsizetype(size)))
        .value_or(QString());
}

} // namespace kestrune
