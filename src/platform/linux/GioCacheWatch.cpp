#include "platform/linux/GioCacheWatch.h"

#include "platform/Console.h"
#include "platform/FileStamp.h"
#include "platform/linux/FolderChangeGate.h"
#include "platform/linux/GioDefaultLookup.h"
#include "platform/linux/GioHandles.h"
#include "platform/linux/GioMimeAppsList.h"
#include "platform/linux/GioNoticeListener.h"
#include "platform/linux/SymbolicLinks.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QList>

#include <gio/gdesktopappinfo.h>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

namespace kestrune {

namespace {

// How long the notice thread holds back a lookup for notices GIO owes.
constexpr std::chrono::milliseconds kLongestNoticeWait{250};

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
QList<QByteArray> currentDesktops(const QByteArray &variable)
{
    QList<QByteArray> out;
    for (const QByteArray &name : variable.split(':')) {
        if (isValidDesktopName(name))
            out.append(name.toLower());
    }
    return out;
}

qint64 wallClockNs()
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A file whose timestamps lie well in the past cannot be rewritten without
// them moving; a recent one may be, within the same timestamp tick.
bool isSettled(const FileStamp &stamp)
{
    constexpr qint64 kTickMarginNs = qint64(2) * 1000000000;
    return wallClockNs() - stamp.newestChangeNs() > kTickMarginNs;
}

struct FileContents
{
    QByteArray bytes;
    // errno of an open or read that failed; 0 when the whole file was read.
    int error = 0;
};

// The whole file, or nothing and why when it cannot be read. Never blocks on
// a FIFO put where a file was.
FileContents contentsOf(const QByteArray &path)
{
    FileContents out;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        out.error = errno;
        return out;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            out.bytes.append(buffer, got);
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            out.error = errno;
            out.bytes.clear();
            break;
        }
    }
    ::close(fd);
    return out;
}

// GIO keeps no defaults there, and it is large.
bool holdsNoDefaults(const QByteArray &path)
{
    return path.endsWith("/mimeinfo.cache");
}

// Why GIO cannot read an association file as it was found: stat()ed, read
// and parsed. Empty when it is absent or reads.
QString unreadableReason(const FileStamp &stamp, int readError, const MimeAppsListContents &contents)
{
    if (!stamp.exists())
        return stamp.error == ENOENT ? QString() : QString::fromLocal8Bit(g_strerror(stamp.error));
    if (!stamp.isRegularFile())
        return QStringLiteral("not a regular file");
    if (readError)
        return QString::fromLocal8Bit(g_strerror(readError));
    return contents.parseError();
}

// The files GIO reads for the defaults, by folder, in GIO's order: the
// config folders (their mimeapps.list files), then the applications folders
// (the folder itself for entries added or removed, its association files and
// mimeinfo.cache).
struct WatchedFolder
{
    QByteArray path;
    // An applications folder: every file in it counts.
    bool stampFolder = false;
    QList<QByteArray> files;
};

QByteArray baseName(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArrayLiteral("/");
}

// Where the path leads; the path itself when it leads nowhere.
QByteArray resolved(const QByteArray &path)
{
    const QByteArray real = resolvedPath(path);
    return real.isEmpty() ? path : real;
}

// The paths a linked file leads through, each link followed in turn: the
// first is what the file's own link names. Empty for a file that is no link.
QList<QByteArray> linkHops(const QByteArray &path)
{
    constexpr int kMostHops = 40;
    QList<QByteArray> hops;
    QByteArray at = path;
    for (int hop = 0; hop < kMostHops && isLink(at); ++hop) {
        char buffer[PATH_MAX];
        const ssize_t got = ::readlink(at.constData(), buffer, sizeof buffer);
        if (got <= 0)
            break;
        QByteArray target(buffer, got);
        if (!target.startsWith('/'))
            target = folderOf(at) + '/' + target;
        hops.append(target);
        at = target;
    }
    return hops;
}

QList<WatchedFolder> watchedFolders(const QList<QByteArray> &desktops)
{
    QList<WatchedFolder> out;
    auto configFolder = [&](const char *dir) {
        WatchedFolder folder{QByteArray(dir), false, {}};
        for (const QByteArray &desktop : desktops)
            folder.files.append(folder.path + '/' + desktop + "-mimeapps.list");
        folder.files.append(folder.path + "/mimeapps.list");
        out.append(folder);
    };
    auto dataFolder = [&](const char *dir) {
        WatchedFolder folder{QByteArray(dir) + "/applications", true, {}};
        for (const QByteArray &desktop : desktops)
            folder.files.append(folder.path + '/' + desktop + "-mimeapps.list");
        for (const char *name : {"/mimeapps.list", "/defaults.list", "/mimeinfo.cache"})
            folder.files.append(folder.path + name);
        out.append(folder);
    };
    configFolder(g_get_user_config_dir());
    for (const gchar *const *dir = g_get_system_config_dirs(); *dir; ++dir)
        configFolder(*dir);
    dataFolder(g_get_user_data_dir());
    for (const gchar *const *dir = g_get_system_data_dirs(); *dir; ++dir)
        dataFolder(*dir);
    return out;
}

// A watched file as the last look found it.
struct CachedFile
{
    FileStamp stamp;
    QByteArray digest;
    // A recent file is read again at every look.
    bool settled = false;
    int readError = 0;
    // Parsed only when the bytes differ from the previous read's.
    MimeAppsListContents contents;
    // The version before, kept: another program's change is often undone
    // (the user's choice set back), and those bytes need no parse again.
    QByteArray formerDigest;
    MimeAppsListContents formerContents;
};

bool allSettled(const QList<FileStake> &stakes)
{
    return std::all_of(stakes.cbegin(), stakes.cend(), [](const FileStake &stake) { return isSettled(stake.stamp); });
}

bool allHold(const QList<FileStake> &stakes)
{
    return std::all_of(stakes.cbegin(), stakes.cend(), [](const FileStake &stake) { return stake.holds(); });
}

// A desktop ID as GIO resolved it. An edit of an entry leaves the association
// files as they were, and it may lie where no watch reaches (a subfolder, the
// target of a link); the programs lie anywhere: its stakes tell.
struct CachedEntry
{
    GioCacheWatch::Record record = nullptr;
    // Moves on at every read of the entry, so that a default knows whether
    // the entry it rests on was read again since.
    quint64 version = 0;
    quint64 generation = 0;
    QByteArray pathVariable;
    std::optional<InstalledApplication> app;
    QList<FileStake> stakes;
    bool stakesSettled = false;
};

struct CachedDefault
{
    GioCacheWatch::Record record = nullptr;
    quint64 generation = 0;
    QByteArray pathVariable;
    std::optional<InstalledApplication> app;
    // The named entries tried, in order, each at the version read.
    QList<std::pair<QByteArray, quint64>> entries;
    // When none of them runs: GIO's association and what it rests on.
    QList<FileStake> stakes;
    bool stakesSettled = false;
    bool fromAssociations = false;
};

} // namespace

QString mimeAppsListUnreadableReason(const QByteArray &path)
{
    const FileStamp stamp = FileStamp::of(path);
    if (!stamp.isRegularFile())
        return unreadableReason(stamp, 0, MimeAppsListContents());
    const FileContents read = contentsOf(path);
    return unreadableReason(stamp, read.error, MimeAppsListContents::parse(read.bytes));
}

QString mimeAppsListCannotBeRead(const QByteArray &path, const QString &reason)
{
    return QStringLiteral("mimeapps.list cannot be read: ") + QString::fromLocal8Bit(path) + QStringLiteral(": ")
           + reason;
}

struct GioCacheWatch::State
{
    FolderChangeGate gate;
    QByteArray desktopsVariable;
    QList<WatchedFolder> folders;
    // What the gate watches beyond the folders: where linked association
    // files lead.
    QList<QByteArray> hops;
    // By the folders: whether each is a link.
    QList<bool> folderLinks;
    // By the gate's folders: whether GIO hears of a change there.
    QList<bool> gioHears;
    // A change was taken that GIO heard nothing of: its copy of a file lags
    // behind, and any of its notices may bring it up to date (GIO reads a
    // folder afresh after any notice of it).
    bool gioLags = false;
    bool primed = false;
    quint64 seenNotices = 0;
    // A change GIO will send a notice of was taken before the notice came.
    bool noticeOwed = false;
    // By the folders: whether GIO holds what it read there, and watches it.
    // A lookup of GIO's reads and watches every folder; at the first change
    // in one GIO drops it, with a notice, and watches it no more until its
    // next lookup. So changes in a folder GIO dropped cost nothing, and a
    // lookup waits only for the notices of the folders it watched.
    QList<bool> gioWatches;
    // Folders changed while GIO watched them: their notices come beyond
    // owedBeyond, and a lookup of GIO's waits for them.
    int owedFolders = 0;
    quint64 owedBeyond = 0;
    std::chrono::steady_clock::time_point owedSince;
    // The count of notices before the last look at the gate: a change the
    // next look finds came after it.
    quint64 noticesBeforeLook = 0;
    std::chrono::milliseconds settleTimeout{0};
    // The notice thread is to read the defaults again.
    bool readAgain = false;
    // GIO looked up since the last catch-up: what changed meanwhile may be
    // in what it read, with no notice to come.
    bool lookedUp = false;
    // Moves on whenever GIO's state may differ from the previous read's.
    quint64 generation = 0;
    // Moves on whenever GIO's entries may differ from the previous read's:
    // with the applications folders, not with the config folders.
    quint64 entriesGeneration = 0;
    // An applications folder moved on, and GIO may not have read it yet.
    bool entriesPending = false;
    quint64 entryVersions = 0;
    QList<QByteArray> lastFingerprint;
    // By the folders: where the links among their files lead.
    QList<QList<QByteArray>> folderHops;
    QHash<QByteArray, CachedFile> files;
    QHash<QByteArray, CachedEntry> entries;
    QHash<QString, CachedDefault> defaults;
    QString fault;
    bool faultUnsaid = false;
    // Last: its thread ends before the rest goes.
    std::unique_ptr<GioNoticeListener> notices;

    void followFolders()
    {
        const QByteArray variable = qgetenv("XDG_CURRENT_DESKTOP");
        if (!folders.isEmpty() && variable == desktopsVariable)
            return;
        const bool again = !folders.isEmpty();
        desktopsVariable = variable;
        folders = watchedFolders(currentDesktops(variable));
        folderHops.clear();
        hops.clear();
        folderLinks.clear();
        for (const WatchedFolder &folder : std::as_const(folders))
            folderLinks.append(isLink(folder.path));
        watchFolders();
        gioWatches = QList<bool>(folders.size(), false);
        // Other folders: what GIO watches is known again after a lookup.
        if (again) {
            gio::ObjectPtr<GDesktopAppInfo> none(g_desktop_app_info_new(".desktop"));
            gioWatches.fill(true);
            owedFolders = 0;
        }
    }

    // What GIO dropped at the changes the gate's last look found. owe: GIO
    // sends a notice of them, unless it wrote the file itself or read the
    // folder while it changed.
    void noteGioDrops(bool owe, quint64 noticesNow)
    {
        const QList<bool> &touched = gate.touchedAtLastLook();
        for (qsizetype i = 0; i < folders.size(); ++i) {
            if (!touched.value(i) || !gioWatches.value(i))
                continue;
            gioWatches[i] = false;
            if (!owe || !gioHears.value(i))
                continue;
            if (owedFolders == 0)
                owedSince = std::chrono::steady_clock::now();
            ++owedFolders;
            owedBeyond = noticesBeforeLook;
        }
        noticesBeforeLook = noticesNow;
    }

    bool noticesStillOwed() { return owedFolders > 0 && notices->count() <= owedBeyond; }

    // Before any lookup of GIO's: GIO has dropped what changed while it
    // watched, and from the lookup on it watches every folder.
    void lookUpInGio()
    {
        if (owedFolders > 0) {
            if (notices->count() <= owedBeyond)
                waitForNotices(owedBeyond, settleTimeout, owedFolders);
            // The changes those notices stand for need no other.
            noticeOwed = false;
            entriesPending = false;
            owedFolders = 0;
        }
        gioWatches.fill(true);
        lookedUp = true;
    }

    // A config folder counts for its association files only: other
    // programs keep their settings there. GIO hears of what changes in a
    // folder it watches, unless the folder is a link, which may since lead
    // elsewhere; where a linked file leads it hears nothing of.
    void watchFolders()
    {
        QList<FolderChangeGate::Folder> watched;
        QList<QByteArray> resolvedPaths;
        gioHears.clear();
        for (const WatchedFolder &folder : std::as_const(folders)) {
            QList<QByteArray> names;
            if (!folder.stampFolder) {
                for (const QByteArray &file : folder.files)
                    names.append(baseName(file));
            }
            watched.append({folder.path, names});
            resolvedPaths.append(resolved(folder.path));
            gioHears.append(!folderLinks.value(gioHears.size()));
        }
        for (const QByteArray &hop : std::as_const(hops)) {
            const QByteArray folder = resolved(folderOf(hop));
            const qsizetype at = resolvedPaths.indexOf(folder);
            if (at < 0) {
                watched.append({folder, {baseName(hop)}});
                resolvedPaths.append(folder);
                gioHears.append(false);
            } else if (!watched[at].names.isEmpty() && !watched[at].names.contains(baseName(hop))) {
                watched[at].names.append(baseName(hop));
            }
        }
        gate.watch(watched);
    }

    // Whether GIO hears of the changes the gate's last look found, or of
    // none of them.
    struct Hearing
    {
        bool some = false;
        bool notAll = false;
    };
    Hearing gioHearsOfLastChanges() const
    {
        Hearing out;
        const QList<bool> &changed = gate.changedAtLastLook();
        for (qsizetype i = 0; i < changed.size(); ++i) {
            if (!changed.at(i))
                continue;
            if (gioHears.value(i))
                out.some = true;
            else
                out.notAll = true;
        }
        return out;
    }

    // The file as it is now, read again unless it is settled and its stamp
    // stayed.
    const CachedFile &look(const QByteArray &path, const FileStamp &stamp)
    {
        CachedFile &cached = files[path];
        if (!stamp.isRegularFile()) {
            cached.stamp = stamp;
            cached.digest.clear();
            cached.contents = MimeAppsListContents();
            cached.readError = 0;
            cached.settled = false;
            return cached;
        }
        if (cached.settled && cached.stamp == stamp)
            return cached;
        const FileContents read = contentsOf(path);
        const QByteArray digest = QCryptographicHash::hash(read.bytes, QCryptographicHash::Sha256);
        if (digest != cached.digest) {
            std::swap(cached.digest, cached.formerDigest);
            std::swap(cached.contents, cached.formerContents);
        }
        if (digest != cached.digest) {
            cached.contents = holdsNoDefaults(path) ? MimeAppsListContents() : MimeAppsListContents::parse(read.bytes);
            cached.digest = digest;
        }
        cached.stamp = stamp;
        cached.readError = read.error;
        cached.settled = isSettled(stamp);
        return cached;
    }

    // hops, when given, gains where the file leads when it is a link.
    void addStamp(QByteArray &part, const QByteArray &path, QList<QByteArray> *hops)
    {
        bool link = false;
        const FileStamp stamp = FileStamp::of(path, &link);
        if (link && hops)
            hops->append(linkHops(path));
        part.append(path).append('\0');
        part.append(reinterpret_cast<const char *>(&stamp), sizeof stamp);
        const CachedFile &file = look(path, stamp);
        if (stamp.isRegularFile())
            part.append(file.digest);
    }

    // One part per watched folder, the user's config folder first: what each
    // of its files holds, and for an applications folder the folder's own
    // stamp. Unless all are asked for, a folder where the gate's last look
    // saw no change keeps its part: nothing in it was written, added or
    // removed. The files where links lead lie elsewhere, so every folder
    // with a link among its files is looked at again when any of those
    // places changed; a linked folder always is.
    QList<QByteArray> fingerprint(bool all = false)
    {
        const QList<bool> &changed = gate.changedAtLastLook();
        const bool linkedChanged = std::any_of(changed.cbegin() + std::min(changed.size(), folders.size()),
                                               changed.cend(), [](bool c) { return c; });
        const bool keepable = !all && primed && lastFingerprint.size() == folders.size()
                              && folderHops.size() == folders.size() && folderLinks.size() == folders.size();
        QList<QList<QByteArray>> hopsByFolder;
        QList<bool> linksNow;
        QList<QByteArray> parts;
        parts.reserve(folders.size());
        for (qsizetype i = 0; i < folders.size(); ++i) {
            if (keepable && !changed.value(i, true) && !folderLinks.at(i)
                && (folderHops.at(i).isEmpty() || !linkedChanged)) {
                parts.append(lastFingerprint.at(i));
                hopsByFolder.append(folderHops.at(i));
                linksNow.append(false);
                continue;
            }
            const WatchedFolder &folder = folders.at(i);
            QByteArray part;
            QList<QByteArray> hopsHere;
            linksNow.append(isLink(folder.path));
            // The gate follows a linked folder itself.
            if (folder.stampFolder)
                addStamp(part, folder.path, nullptr);
            for (const QByteArray &file : folder.files)
                addStamp(part, file, &hopsHere);
            parts.append(part);
            hopsByFolder.append(hopsHere);
        }
        QList<QByteArray> hopsNow;
        for (const QList<QByteArray> &hopsHere : std::as_const(hopsByFolder))
            hopsNow.append(hopsHere);
        folderHops = hopsByFolder;
        // Links made, removed or pointed elsewhere: watch where they lead
        // now. The gate's next look then counts everything as changed.
        if (hopsNow != hops || linksNow != folderLinks) {
            hops = hopsNow;
            folderLinks = linksNow;
            watchFolders();
        }
        return parts;
    }

    // GIO passes over an association file it cannot parse and answers from
    // the system's files instead: what it then calls the default rests on
    // nothing the user chose.
    void updateFault()
    {
        QString now;
        const QList<QByteArray> userFiles = folders.value(0).files;
        for (const QByteArray &file : userFiles) {
            const CachedFile cached = files.value(file);
            const QString reason = unreadableReason(cached.stamp, cached.readError, cached.contents);
            if (!reason.isEmpty()) {
                now = mimeAppsListCannotBeRead(file, reason);
                break;
            }
        }
        if (now != fault)
            faultUnsaid = !now.isEmpty();
        fault = now;
    }

    // GIO's next notice, then, when the change spans several folders, any
    // that follow it within a short gap; the count of notices then. GIO
    // stops watching a folder at its first notice until it is read again,
    // so a change of one folder sends one.
    quint64 waitForNotices(quint64 seen, std::chrono::milliseconds settleTimeout, int changedFolders)
    {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + settleTimeout;
        if (!notices->waitBeyond(seen, deadline) || changedFolders <= 1)
            return notices->count();
        do {
            seen = notices->count();
        } while (notices->waitBeyond(seen, std::min(deadline, Clock::now() + GioNoticeListener::kFollowingNotice)));
        return notices->count();
    }

    // The files as a read found them; true when they moved on.
    bool take(const QList<QByteArray> &now)
    {
        const bool moved = !primed || now != lastFingerprint;
        if (moved)
            ++generation;
        bool entriesMoved = !primed || now.size() != lastFingerprint.size();
        for (qsizetype i = 0; i < now.size() && !entriesMoved; ++i)
            entriesMoved = folders.value(i).stampFolder && now.at(i) != lastFingerprint.value(i);
        if (entriesMoved) {
            ++entriesGeneration;
            entriesPending = true;
        }
        // The user's config folder comes first.
        if (!primed || now.value(0) != lastFingerprint.value(0))
            updateFault();
        lastFingerprint = now;
        primed = true;
        return moved;
    }

    // Whether an answer rests on what GIO's lagging copy says: the
    // associations it stands in with, or, when an applications folder is a
    // link, the entries it knows.
    bool lagMatters() const
    {
        if (!gioLags)
            return false;
        return entriesLagBehind() || std::any_of(defaults.cbegin(), defaults.cend(), [](const CachedDefault &cached) {
                   return cached.fromAssociations;
               });
    }
    bool entriesLagBehind() const
    {
        if (!gioLags)
            return false;
        for (qsizetype i = 0; i < folders.size(); ++i) {
            if (folders.at(i).stampFolder && folderLinks.value(i))
                return true;
        }
        return false;
    }

    // Every folder's defaults for the type come before any association.
    QList<QByteArray> namedDefaults(const QByteArray &mimeType) const
    {
        QList<QByteArray> named;
        for (const WatchedFolder &folder : folders) {
            for (const QByteArray &file : folder.files) {
                const auto cached = files.constFind(file);
                if (cached == files.cend() || !cached->stamp.isRegularFile())
                    continue;
                for (const QByteArray &id : cached->contents.defaultsFor(mimeType)) {
                    if (!named.contains(id))
                        named.append(id);
                }
            }
        }
        return named;
    }

    bool isCurrent(const CachedEntry &cached, GioCacheWatch::Record record, const QByteArray &pathVariable) const
    {
        return cached.version != 0 && cached.record == record && cached.generation == entriesGeneration
               && cached.pathVariable == pathVariable && cached.stakesSettled && allHold(cached.stakes);
    }

    const CachedEntry &entry(const QByteArray &id, GioCacheWatch::Record record, const QByteArray &pathVariable)
    {
        CachedEntry &cached = entries[id];
        if (isCurrent(cached, record, pathVariable))
            return cached;
        lookUpInGio();
        EntryLookup found = EntryLookup::of(id, applicationsFolders());
        cached.record = record;
        cached.version = ++entryVersions;
        cached.generation = entriesGeneration;
        cached.pathVariable = pathVariable;
        cached.app = found.info ? std::optional(record(G_APP_INFO(found.info.get()))) : std::nullopt;
        cached.stakes = found.stakes;
        cached.stakesSettled = allSettled(found.stakes);
        return cached;
    }

    QList<QByteArray> applicationsFolders() const
    {
        QList<QByteArray> out;
        for (const WatchedFolder &folder : folders) {
            if (folder.stampFolder)
                out.append(folder.path);
        }
        return out;
    }

    bool isCurrent(const CachedDefault &cached, const QByteArray &pathVariable) const
    {
        if (cached.generation != generation || cached.pathVariable != pathVariable || !cached.stakesSettled)
            return false;
        for (const auto &[id, version] : cached.entries) {
            const auto kept = entries.constFind(id);
            if (kept == entries.cend() || kept->version != version || !isCurrent(*kept, cached.record, pathVariable))
                return false;
        }
        return allHold(cached.stakes);
    }
};

GioCacheWatch &GioCacheWatch::shared()
{
    static GioCacheWatch watch;
    return watch;
}

GioCacheWatch::GioCacheWatch()
{
    // Held until the state is in place: the notice thread may call back at
    // once.
    const std::lock_guard lock(m_mutex);
    m_state = std::make_unique<State>();
    m_state->notices =
        std::make_unique<GioNoticeListener>([this] { return readAgainAfterNotices(); }, m_state->gate.descriptor());
}

GioCacheWatch::~GioCacheWatch()
{
    // Its thread may be reading the state, notices included.
    m_state->notices->stop();
    m_state->notices.reset();
}

void GioCacheWatch::catchUp(std::chrono::milliseconds settleTimeout, Console *console)
{
    State &s = *m_state;
    s.settleTimeout = settleTimeout;
    s.lookedUp = false;
    const quint64 notices = s.notices->count();
    s.followFolders();
    const bool first = !s.primed;
    // The gate watches the folders again before any file is looked at.
    const bool lookAgain = s.gate.changedSinceLastLook() || first;
    s.noteGioDrops(true, notices);
    const State::Hearing gio = lookAgain ? s.gioHearsOfLastChanges() : State::Hearing();
    const QList<QByteArray> now = lookAgain ? s.fingerprint() : s.lastFingerprint;
    const bool moved = s.take(now);
    s.gioLags = s.gioLags || (!first && moved && gio.notAll);
    if (first || notices != s.seenNotices) {
        // A notice of GIO's may stand for a file no default rests on.
        if (moved || s.noticeOwed || s.lagMatters())
            ++s.generation;
        // Or for a config folder only, which no entry rests on.
        if (s.entriesPending || s.entriesLagBehind())
            ++s.entriesGeneration;
        s.entriesPending = false;
        s.noticeOwed = false;
    } else if (moved && gio.some) {
        s.noticeOwed = true;
    }
    s.seenNotices = notices;
    if (s.faultUnsaid && console) {
        console->printLine(QStringLiteral("⚠️ ") + Console::sanitized(s.fault)
                           + QStringLiteral("; changes of the defaults are not recorded until it can be read"));
        s.faultUnsaid = false;
    }
}

// A file changed while GIO read it may be in what GIO read without a notice
// to come: the files as they are after the read are what GIO knows (a later
// change sends a notice).
void GioCacheWatch::settleAfterRead()
{
    State &s = *m_state;
    const quint64 notices = s.notices->count();
    const bool changed = s.gate.changedSinceLastLook();
    s.noteGioDrops(!s.lookedUp, notices);
    if (!changed)
        return;
    const State::Hearing gio = s.gioHearsOfLastChanges();
    if (!s.take(s.fingerprint()))
        return;
    s.noticeOwed = s.noticeOwed || gio.some;
    s.gioLags = s.gioLags || gio.notAll;
}

const QString &GioCacheWatch::defaultsFault() const
{
    return m_state->fault;
}

std::optional<InstalledApplication> GioCacheWatch::defaultFor(const QString &scheme, Record record)
{
    State &s = *m_state;
    const QByteArray pathVariable = qgetenv("PATH");
    CachedDefault &cached = s.defaults[scheme];
    if (cached.record == record && s.isCurrent(cached, pathVariable))
        return cached.app;
    ++m_lookups;
    const QByteArray mimeType = QByteArrayLiteral("x-scheme-handler/") + scheme.toLatin1();
    cached = CachedDefault();
    cached.record = record;
    cached.generation = s.generation;
    cached.pathVariable = pathVariable;
    cached.stakesSettled = true;
    for (const QByteArray &id : s.namedDefaults(mimeType)) {
        const CachedEntry &entry = s.entry(id, record, pathVariable);
        cached.entries.append({id, entry.version});
        if (entry.app) {
            cached.app = entry.app;
            return cached.app;
        }
    }
    s.lookUpInGio();
    AssociationLookup found = AssociationLookup::of(mimeType, s.applicationsFolders());
    cached.app = found.app ? std::optional(record(found.app.get())) : std::nullopt;
    cached.stakes = found.stakes;
    cached.stakesSettled = allSettled(found.stakes);
    cached.fromAssociations = true;
    return cached.app;
}

std::optional<std::optional<InstalledApplication>> GioCacheWatch::keptEntry(const QByteArray &id, Record record) const
{
    const State &s = *m_state;
    const auto kept = s.entries.constFind(id);
    if (kept == s.entries.cend() || !s.isCurrent(*kept, record, qgetenv("PATH")))
        return std::nullopt;
    return kept->app;
}

void GioCacheWatch::beforeLookup()
{
    m_state->lookUpInGio();
}

void GioCacheWatch::acceptOwnWrite(const QByteArray &mimeType)
{
    State &s = *m_state;
    s.gate.changedSinceLastLook();
    s.noteGioDrops(false, s.notices->count());
    const State::Hearing gio = s.gioHearsOfLastChanges();
    s.lookUpInGio();
    gio::ObjectPtr<GAppInfo> rearm(g_app_info_get_default_for_type(mimeType.constData(), FALSE));
    s.seenNotices = s.notices->count();
    s.noticeOwed = false;
    if (s.take(s.fingerprint(true)) && gio.notAll)
        s.gioLags = true;
    ++s.generation;
}

// False while a read is under way: waiting for it here would hold back the
// notices it may wait for.
bool GioCacheWatch::readAgainAfterNotices()
{
    const std::unique_lock lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return false;
    State &s = *m_state;
    const quint64 generation = s.generation;
    catchUp(std::chrono::milliseconds(0), nullptr);
    s.readAgain = s.readAgain || s.generation != generation;
    if (!s.readAgain)
        return true;
    // This never waits: a lookup of GIO's comes once GIO has sent the
    // notices it owes, or has taken too long to.
    if (s.noticesStillOwed() && std::chrono::steady_clock::now() - s.owedSince < kLongestNoticeWait)
        return false;
    s.readAgain = false;
    const QList<QString> schemes = s.defaults.keys();
    for (const QString &scheme : schemes) {
        if (const Record record = s.defaults.value(scheme).record)
            defaultFor(scheme, record);
    }
    settleAfterRead();
    return true;
}

} // namespace kestrune
