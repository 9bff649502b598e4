#include "platform/linux/GioDefaultLookup.h"

#include <cstring>

namespace kestrune {

namespace {

// The files an entry of this ID may be in: GIO names an entry in a
// subfolder by its path with '-' for '/' ("vendor-app.desktop" may be
// vendor/app.desktop). Only the first few dashes are tried.
QList<QByteArray> entryPathsOf(const QByteArray &id, const QList<QByteArray> &folders)
{
    constexpr int kMostDashes = 4;
    QList<qsizetype> dashes;
    for (qsizetype i = 0; i < id.size() && dashes.size() < kMostDashes; ++i) {
        if (id.at(i) == '-')
            dashes.append(i);
    }
    QList<QByteArray> names;
    for (quint32 mask = 0; mask < (1u << dashes.size()); ++mask) {
        QByteArray name = id;
        for (qsizetype bit = 0; bit < dashes.size(); ++bit) {
            if (mask & (1u << bit))
                name[dashes.at(bit)] = '/';
        }
        names.append(name);
    }
    QList<QByteArray> out;
    for (const QByteArray &folder : folders) {
        for (const QByteArray &name : std::as_const(names)) {
            const QByteArray path = folder + '/' + name;
            if (FileStamp::of(path).exists())
                out.append(path);
        }
    }
    return out;
}

class StakeList
{
public:
    explicit StakeList(QList<FileStake> &stakes)
        : m_stakes(stakes)
    {
    }

    void add(const QByteArray &path) { m_stakes.append({path, FileStamp::of(path)}); }

    // The places g_find_program_in_path() looks at for a program, up to the
    // one it takes.
    void addProgram(const char *program)
    {
        if (!program || !*program)
            return;
        if (std::strchr(program, '/')) {
            add(QByteArray(program));
            return;
        }
        const char *path = g_getenv("PATH");
        const QByteArray folders = path ? QByteArray(path) : QByteArrayLiteral("/bin:/usr/bin:.");
        for (QByteArray folder : folders.split(':')) {
            if (folder.isEmpty())
                folder = ".";
            const QByteArray candidate = folder + '/' + program;
            add(candidate);
            if (g_file_test(candidate.constData(), G_FILE_TEST_IS_EXECUTABLE)
                && !g_file_test(candidate.constData(), G_FILE_TEST_IS_DIR))
                return;
        }
    }

    // The entry file and what GIO looks for before it takes the entry.
    void addEntry(const QByteArray &file)
    {
        add(file);
        gio::KeyFilePtr keyFile(g_key_file_new());
        if (!g_key_file_load_from_file(keyFile.get(), file.constData(), G_KEY_FILE_NONE, nullptr))
            return;
        gio::StringPtr tryExec(
            g_key_file_get_string(keyFile.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_TRY_EXEC, nullptr));
        addProgram(tryExec.get());
        gio::StringPtr exec(
            g_key_file_get_string(keyFile.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr));
        gchar **rawArgv = nullptr;
        if (exec && g_shell_parse_argv(exec.get(), nullptr, &rawArgv, nullptr)) {
            gio::StrvPtr argv(rawArgv);
            addProgram(argv.get()[0]);
        }
    }

private:
    QList<FileStake> &m_stakes;
};

// The entry files of the ID and the one GIO took, each with what GIO looks
// for before it takes it.
void addEntries(StakeList &stakes, const QByteArray &id, GDesktopAppInfo *info,
                const QList<QByteArray> &applicationsFolders)
{
    QList<QByteArray> files = entryPathsOf(id, applicationsFolders);
    const char *taken = info ? g_desktop_app_info_get_filename(info) : nullptr;
    if (taken && !files.contains(QByteArray(taken)))
        files.append(QByteArray(taken));
    for (const QByteArray &file : std::as_const(files))
        stakes.addEntry(file);
}

} // namespace

EntryLookup EntryLookup::of(const QByteArray &id, const QList<QByteArray> &applicationsFolders)
{
    EntryLookup out;
    StakeList stakes(out.stakes);
    out.info.reset(g_desktop_app_info_new(id.constData()));
    addEntries(stakes, id, out.info.get(), applicationsFolders);
    return out;
}

AssociationLookup AssociationLookup::of(const QByteArray &mimeType, const QList<QByteArray> &applicationsFolders)
{
    AssociationLookup out;
    StakeList stakes(out.stakes);
    // GIO's associations for the type, those it can run, in its order.
    gio::ObjectListPtr associated(g_app_info_get_recommended_for_type(mimeType.constData()));
    if (associated) {
        GAppInfo *first = G_APP_INFO(associated.get()->data);
        if (G_IS_DESKTOP_APP_INFO(first)) {
            if (const char *id = g_app_info_get_id(first))
                addEntries(stakes, QByteArray(id), G_DESKTOP_APP_INFO(first), applicationsFolders);
        }
        out.app.reset(G_APP_INFO(g_object_ref(first)));
    }
    return out;
}

} // namespace kestrune
