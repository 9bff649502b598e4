#include "platform/linux/GioMimeAppsList.h"

#include "platform/linux/GioHandles.h"

namespace kestrune {

namespace {

constexpr const char *kDefaultGroup = "Default Applications";

QList<QByteArray> stringList(GKeyFile *keyFile, const char *group, const QByteArray &key)
{
    QList<QByteArray> out;
    gio::StrvPtr values(g_key_file_get_string_list(keyFile, group, key.constData(), nullptr, nullptr));
    for (gchar **value = values.get(); value && *value; ++value)
        out.append(QByteArray(*value));
    return out;
}

} // namespace

QList<QByteArray> defaultsListedIn(const QByteArray &path, const QByteArray &mimeType)
{
    gio::KeyFilePtr keyFile(g_key_file_new());
    if (!g_key_file_load_from_file(keyFile.get(), path.constData(), G_KEY_FILE_NONE, nullptr))
        return {};
    return stringList(keyFile.get(), kDefaultGroup, mimeType);
}

} // namespace kestrune
