#include "platform/linux/GioHandlerRegistry.h"

#include "platform/Console.h"
#include "platform/DisplayName.h"
#include "platform/linux/GioHandles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <mutex>

namespace kestrune {

static_assert(GioHandlerRegistry::InvalidArgument == G_IO_ERROR_INVALID_ARGUMENT);
static_assert(GioHandlerRegistry::NotFound == G_IO_ERROR_NOT_FOUND);
static_assert(GioHandlerRegistry::Unreadable == G_IO_ERROR_INVALID_DATA);

namespace {

QByteArray schemeType(const QString &scheme)
{
    return QByteArrayLiteral("x-scheme-handler/") + scheme.toLatin1();
}

bool isValidDesktopName(const QByteArray &name)
{
    if (name.isEmpty())
        return false;
    for (const char c : name) {
        if (c != '-' && c != '_' && !g_ascii_isalnum(c))
            return false;
    }
    return true;
}

// The desktops named in XDG_CURRENT_DESKTOP, lower-cased, as GIO uses them to
// find "<desktop>-mimeapps.list".
QList<QByteArray> currentDesktops()
{
    QList<QByteArray> out;
    const QList<QByteArray> names = qgetenv("XDG_CURRENT_DESKTOP").split(':');
    for (const QByteArray &name : names) {
        if (isValidDesktopName(name))
            out.append(name.toLower());
    }
    return out;
}

struct Stamp
{
    bool exists = false;
    bool regular = false;
    QByteArray signature;
    qint64 newestChangeNs = 0;
};

Stamp stampOf(const QByteArray &path)
{
    Stamp stamp;
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.regular = S_ISREG(st.st_mode);
    const qint64 mtime = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    const qint64 ctime = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    stamp.newestChangeNs = std::max(mtime, ctime);
    stamp.signature = QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino)) + ':'
                      + QByteArray::number(qint64(st.st_size)) + ':' + QByteArray::number(mtime) + ':'
                      + QByteArray::number(ctime);
    return stamp;
}

qint64 wallClockNs()
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Why GIO could not read this association file as a key file; empty when it
// is absent or reads. Anything but a regular file is never opened (a FIFO
// would block).
QString unreadableReason(const QByteArray &path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return errno == ENOENT ? QString() : QString::fromLocal8Bit(g_strerror(errno));
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("not a regular file");
    gio::KeyFilePtr keyFile(g_key_file_new());
    GError *rawError = nullptr;
    if (g_key_file_load_from_file(keyFile.get(), path.constData(),
                                  GKeyFileFlags(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS), &rawError))
        return QString();
    gio::ErrorPtr error(rawError);
    return error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
}

QString cannotBeRead(const QByteArray &path, const QString &reason)
{
    return QStringLiteral("mimeapps.list cannot be read: ") + QString::fromLocal8Bit(path) + QStringLiteral(": ")
           + reason;
}

// The file GIO rewrites when it sets a default.
QByteArray writtenMimeAppsList()
{
    return QByteArray(g_get_user_config_dir()) + "/mimeapps.list";
}

// What an entry runs. Entries that run one program are one application
// under several IDs (an entry a mail client made of itself, say), so the
// Exec's program is resolved on PATH with links followed, and an "env
// NAME=value program" wrapper (as snaps use) counts as the program. Every
// Flatpak export runs flatpak itself: there the Flatpak's ID tells them
// apart.
QString programOf(GDesktopAppInfo *info)
{
    gio::StringPtr flatpak(g_desktop_app_info_get_string(info, "X-Flatpak"));
    if (flatpak && *flatpak.get())
        return QStringLiteral("flatpak:") + QString::fromUtf8(flatpak.get());
    gio::StringPtr exec(g_desktop_app_info_get_string(info, "Exec"));
    gchar **rawArgv = nullptr;
    if (!exec || !g_shell_parse_argv(exec.get(), nullptr, &rawArgv, nullptr))
        return QString();
    gio::StrvPtr argv(rawArgv);
    gchar **arg = argv.get();
    if (*arg) {
        gio::StringPtr base(g_path_get_basename(*arg));
        if (g_strcmp0(base.get(), "env") == 0) {
            ++arg;
            while (*arg && (**arg == '-' || std::strchr(*arg, '=')))
                ++arg;
        }
    }
    if (!*arg)
        return QString();
    gio::StringPtr found(g_find_program_in_path(*arg));
    const char *path = found ? found.get() : *arg;
    char resolved[PATH_MAX];
    if (::realpath(path, resolved))
        return QString::fromLocal8Bit(resolved);
    return QString::fromLocal8Bit(path);
}

InstalledApplication toInstalled(GAppInfo *info, const QString &fallbackId = QString())
{
    InstalledApplication app;
    const char *id = g_app_info_get_id(info);
    app.id = id ? QString::fromUtf8(id) : fallbackId;
    // GIO answers a translated "Unnamed" for an entry without a Name, and for
    // one whose Name is not valid UTF-8; leave the name empty then, so that
    // the caller's own fallback applies.
    bool hasName = true;
    if (G_IS_DESKTOP_APP_INFO(info)) {
        gio::StringPtr name(g_desktop_app_info_get_locale_string(G_DESKTOP_APP_INFO(info), "Name"));
        hasName = name != nullptr;
    }
    if (hasName) {
        const char *name = g_app_info_get_name(info);
        app.name = name ? displayName(QString::fromUtf8(name)) : QString();
    }
    if (G_IS_DESKTOP_APP_INFO(info)) {
        const char *path = g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(info));
        if (path)
            app.path = QString::fromUtf8(path);
        app.program = programOf(G_DESKTOP_APP_INFO(info));
        if (const char *categories = g_desktop_app_info_get_categories(G_DESKTOP_APP_INFO(info)))
            app.categories = QString::fromUtf8(categories).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return app;
}

// GIO's cache is process-wide, so is what we know of it: every registry
// instance shares one watch, and a read by one counts for all.
//
// After each read GIO watches every folder it read. The first change in a
// folder makes GIO's worker thread drop that folder's cache and post a
// notice; later changes there go unseen until the next read. Notices posted
// before this thread takes them are merged into one, so their number says
// nothing of how many folders they stand for. When folders differ from what
// the previous read saw and GIO has sent nothing since, a read waits for
// GIO's next notice and for those that follow it closely (the folders of one
// change are handled by GIO together); a notice already in means GIO has
// handled the change.
class CacheWatch
{
public:
    static CacheWatch &shared()
    {
        static CacheWatch watch;
        return watch;
    }

    // Runs work on GIO's state once GIO has caught up with the files, with
    // the watch held throughout.
    template<typename Work>
    auto withCurrentState(std::chrono::milliseconds settleTimeout, Console *console, Work work)
    {
        std::lock_guard lock(m_mutex);
        catchUp(settleTimeout, console);
        return work();
    }

    // Called within withCurrentState(): the user's association file that
    // GIO cannot read, as a line; empty when there is none.
    const QString &defaultsFault() const { return m_fault; }

    // Called from within withCurrentState() after GIO wrote mimeapps.list
    // itself: it then drops its cache of that folder without a notice, so
    // one read sets its watch up again, and the fingerprint taken now keeps
    // the next read from waiting for a notice that will not come.
    void acceptOwnWrite(const QByteArray &mimeType)
    {
        gio::ObjectPtr<GAppInfo> rearm(g_app_info_get_default_for_type(mimeType.constData(), FALSE));
        drainNotices();
        m_notices = 0;
        m_lastFingerprint = fingerprint();
        m_primed = true;
    }

private:
    // Called with the mutex held before every read of GIO's state.
    void catchUp(std::chrono::milliseconds settleTimeout, Console *console)
    {
        drainNotices();
        const QList<QByteArray> now = fingerprint();
        if (m_primed) {
            if (now != m_lastFingerprint && m_notices == 0)
                waitForNotices(settleTimeout);
        }
        // The user's config folder comes first.
        if (!m_primed || now.value(0) != m_lastFingerprint.value(0))
            updateFault(console);
        m_notices = 0;
        m_lastFingerprint = now;
        m_primed = true;
    }

    // GIO passes over an association file it cannot parse and answers from
    // the system's files instead: what it then calls the default rests on
    // nothing the user chose. Said once for each new fault.
    void updateFault(Console *console)
    {
        QString fault;
        const QByteArray base(g_get_user_config_dir());
        QList<QByteArray> files;
        for (const QByteArray &desktop : currentDesktops())
            files.append(base + '/' + desktop + "-mimeapps.list");
        files.append(base + "/mimeapps.list");
        for (const QByteArray &file : std::as_const(files)) {
            const QString reason = unreadableReason(file);
            if (!reason.isEmpty()) {
                fault = cannotBeRead(file, reason);
                break;
            }
        }
        if (!fault.isEmpty() && fault != m_fault && console)
            console->printLine(QStringLiteral("⚠️ ") + Console::sanitized(fault)
                               + QStringLiteral("; changes of the defaults are not recorded until it can be read"));
        m_fault = fault;
    }

    CacheWatch()
    {
        // A private context receives GIO's notices, so waiting for one never
        // runs anybody else's main-loop work.
        m_context.reset(g_main_context_new());
        g_main_context_push_thread_default(m_context.get());
        m_monitor.reset(g_app_info_monitor_get());
        g_main_context_pop_thread_default(m_context.get());
        m_changedHandler = g_signal_connect(m_monitor.get(), "changed", G_CALLBACK(&CacheWatch::onChanged), this);
    }

    ~CacheWatch()
    {
        g_signal_handler_disconnect(m_monitor.get(), m_changedHandler);
        m_monitor.reset();
        drainNotices();
    }

    static void onChanged(GAppInfoMonitor *, gpointer self) { ++static_cast<CacheWatch *>(self)->m_notices; }

    void drainNotices()
    {
        while (g_main_context_iteration(m_context.get(), FALSE)) {}
    }

    // GIO's next notice, then any that follow it within a short gap.
    void waitForNotices(std::chrono::milliseconds settleTimeout)
    {
        // GIO handles the folders of one change in one pass of its worker;
        // when it does not merge their notices, they come well within this.
        constexpr gint64 kFollowingNoticeUs = 2000;
        const gint64 deadline =
            g_get_monotonic_time() + std::chrono::duration_cast<std::chrono::microseconds>(settleTimeout).count();
        if (!waitForNotice(deadline))
            return;
        while (waitForNotice(std::min(deadline, g_get_monotonic_time() + kFollowingNoticeUs))) {}
    }

    // True when a notice came before the monotonic time given.
    bool waitForNotice(gint64 until)
    {
        const int before = m_notices;
        while (m_notices == before) {
            const gint64 left = until - g_get_monotonic_time();
            if (left <= 0)
                return false;
            gio::SourcePtr timeout(g_timeout_source_new(guint(left / 1000 + 1)));
            g_source_set_callback(
                timeout.get(), [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr, nullptr);
            g_source_attach(timeout.get(), m_context.get());
            g_main_context_iteration(m_context.get(), TRUE);
        }
        return true;
    }

    QByteArray digestOf(const QByteArray &path, const Stamp &stamp)
    {
        CachedDigest &cached = m_digests[path];
        if (cached.settled && cached.signature == stamp.signature)
            return cached.digest;
        QFile file(QString::fromLocal8Bit(path));
        QByteArray digest;
        if (file.open(QIODevice::ReadOnly))
            digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
        cached.signature = stamp.signature;
        cached.digest = digest;
        constexpr qint64 tickMarginNs = qint64(2) * 1000000000;
        cached.settled = wallClockNs() - stamp.newestChangeNs > tickMarginNs;
        return digest;
    }

    void addFile(QCryptographicHash &hash, const QByteArray &path)
    {
        const Stamp stamp = stampOf(path);
        hash.addData(path);
        if (!stamp.exists)
            hash.addData(QByteArrayLiteral("-"));
        else
            hash.addData(stamp.regular ? digestOf(path, stamp) : stamp.signature);
    }

    // One part per folder that GIO reads and watches, in GIO's order: the
    // config folders (their mimeapps.list files), then the applications
    // folders (the folder itself for entries added or removed, its
    // association files and mimeinfo.cache).
    QList<QByteArray> fingerprint()
    {
        const QList<QByteArray> desktops = currentDesktops();
        QList<QByteArray> parts;

        auto configFolder = [&](const char *dir) {
            const QByteArray base(dir);
            QCryptographicHash hash(QCryptographicHash::Sha256);
            for (const QByteArray &desktop : desktops)
                addFile(hash, base + '/' + desktop + "-mimeapps.list");
            addFile(hash, base + "/mimeapps.list");
            parts.append(hash.result());
        };
        auto dataFolder = [&](const char *dir) {
            const QByteArray base = QByteArray(dir) + "/applications";
            QCryptographicHash hash(QCryptographicHash::Sha256);
            const Stamp folder = stampOf(base);
            hash.addData(folder.exists ? folder.signature : QByteArrayLiteral("-"));
            for (const QByteArray &desktop : desktops)
                addFile(hash, base + '/' + desktop + "-mimeapps.list");
            addFile(hash, base + "/mimeapps.list");
            addFile(hash, base + "/defaults.list");
            addFile(hash, base + "/mimeinfo.cache");
            parts.append(hash.result());
        };

        configFolder(g_get_user_config_dir());
        for (const gchar *const *dir = g_get_system_config_dirs(); *dir; ++dir)
            configFolder(*dir);
        dataFolder(g_get_user_data_dir());
        for (const gchar *const *dir = g_get_system_data_dirs(); *dir; ++dir)
            dataFolder(*dir);
        return parts;
    }

    struct CachedDigest
    {
        QByteArray signature;
        QByteArray digest;
        // A file whose timestamps lie well in the past cannot be rewritten
        // without them moving; a recent one may be, within the same
        // timestamp tick, so its contents are hashed again.
        bool settled = false;
    };

    std::mutex m_mutex;
    gio::MainContextPtr m_context;
    gio::ObjectPtr<GAppInfoMonitor> m_monitor;
    gulong m_changedHandler = 0;
    int m_notices = 0;
    bool m_primed = false;
    QList<QByteArray> m_lastFingerprint;
    QHash<QByteArray, CachedDigest> m_digests;
    QString m_fault;
};

} // namespace

GioHandlerRegistry::GioHandlerRegistry(std::chrono::milliseconds settleTimeout, Console *console)
    : m_settleTimeout(settleTimeout)
    , m_console(console)
{
    // Set the watch up now, so that it is armed before the first read.
    CacheWatch::shared();
}

GioHandlerRegistry::~GioHandlerRegistry() = default;

bool GioHandlerRegistry::isValidScheme(const QString &scheme)
{
    if (scheme.isEmpty())
        return false;
    const char16_t first = scheme.front().unicode();
    if (first < u'a' || first > u'z')
        return false;
    for (const QChar c : scheme) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'+' || u == u'.' || u == u'-';
        if (!ok)
            return false;
    }
    return true;
}

bool GioHandlerRegistry::isValidMimeType(const QString &mimeType)
{
    const qsizetype slash = mimeType.indexOf(QLatin1Char('/'));
    if (slash <= 0 || slash != mimeType.lastIndexOf(QLatin1Char('/')))
        return false;
    // Both halves in the same canonical form as a scheme.
    return isValidScheme(mimeType.left(slash)) && isValidScheme(mimeType.mid(slash + 1));
}

bool GioHandlerRegistry::isPlausibleDesktopId(const QString &id)
{
    static const QString suffix = QStringLiteral(".desktop");
    if (id.size() <= suffix.size() || !id.endsWith(suffix))
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || u == u'/')
            return false;
    }
    return true;
}

std::optional<InstalledApplication> GioHandlerRegistry::application(const QString &id) const
{
    if (!isPlausibleDesktopId(id))
        return std::nullopt;
    return CacheWatch::shared().withCurrentState(
        m_settleTimeout, m_console, [&]() -> std::optional<InstalledApplication> {
            gio::ObjectPtr<GDesktopAppInfo> info(g_desktop_app_info_new(id.toUtf8().constData()));
            if (!info)
                return std::nullopt;
            return toInstalled(G_APP_INFO(info.get()), id);
        });
}

QList<InstalledApplication> GioHandlerRegistry::applicationsForScheme(const QString &scheme) const
{
    if (!isValidScheme(scheme))
        return {};
    return CacheWatch::shared().withCurrentState(m_settleTimeout, m_console, [&] {
        QList<InstalledApplication> out;
        gio::ObjectListPtr list(g_app_info_get_all_for_type(schemeType(scheme).constData()));
        for (GList *it = list.get(); it; it = it->next)
            out.append(toInstalled(G_APP_INFO(it->data)));
        return out;
    });
}

std::optional<InstalledApplication> GioHandlerRegistry::defaultForScheme(const QString &scheme) const
{
    if (!isValidScheme(scheme))
        return std::nullopt;
    return CacheWatch::shared().withCurrentState(
        m_settleTimeout, m_console, [&]() -> std::optional<InstalledApplication> {
            gio::ObjectPtr<GAppInfo> info(g_app_info_get_default_for_uri_scheme(scheme.toLatin1().constData()));
            if (!info)
                return std::nullopt;
            return toInstalled(info.get());
        });
}

RegistryStatus GioHandlerRegistry::setDefaultForScheme(const QString &applicationId, const QString &scheme)
{
    if (!isValidScheme(scheme))
        return {InvalidArgument, QStringLiteral("not a valid URL scheme")};
    return setDefaultForType(applicationId, QString::fromLatin1(schemeType(scheme)));
}

RegistryStatus GioHandlerRegistry::setDefaultForType(const QString &applicationId, const QString &mimeType)
{
    if (!isValidMimeType(mimeType))
        return {InvalidArgument, QStringLiteral("not a valid MIME type")};
    if (!isPlausibleDesktopId(applicationId))
        return {InvalidArgument, QStringLiteral("not a desktop-file ID")};
    const QByteArray type = mimeType.toLatin1();

    CacheWatch &watch = CacheWatch::shared();
    return watch.withCurrentState(m_settleTimeout, m_console, [&]() -> RegistryStatus {
        gio::ObjectPtr<GDesktopAppInfo> info(g_desktop_app_info_new(applicationId.toUtf8().constData()));
        if (!info)
            return {NotFound, QStringLiteral("no installed application has this ID")};

        const QByteArray written = writtenMimeAppsList();
        if (const QString reason = unreadableReason(written); !reason.isEmpty())
            return {Unreadable, cannotBeRead(written, reason) + QStringLiteral("; not changed"), true};

        GError *rawError = nullptr;
        const gboolean ok = g_app_info_set_as_default_for_type(G_APP_INFO(info.get()), type.constData(), &rawError);
        gio::ErrorPtr error(rawError);

        watch.acceptOwnWrite(type);

        if (ok)
            return {0, QString()};
        if (!error)
            return {GenericFailure, QStringLiteral("GIO did not set the handler")};
        return {error->code != 0 ? error->code : GenericFailure, QString::fromUtf8(error->message)};
    });
}

QString GioHandlerRegistry::defaultsFault() const
{
    CacheWatch &watch = CacheWatch::shared();
    return watch.withCurrentState(m_settleTimeout, m_console, [&] { return watch.defaultsFault(); });
}

} // namespace kestrune
