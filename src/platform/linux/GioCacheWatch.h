#pragma once

#include "platform/HandlerRegistry.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

typedef struct _GAppInfo GAppInfo;

namespace kestrune {

class Console;

// What we know of GIO's cache of the desktop entries and the association
// files. That cache is process-wide, so is this: every registry shares one
// watch, and a read by one counts for all.
//
// A lookup of GIO's reads and watches every folder. The first change in a
// folder makes GIO's worker thread drop that folder's cache and post a
// notice; later changes there go unseen, and cost GIO nothing, until its
// next lookup. Notices posted close together are merged into one, so their
// number says nothing of how many folders they stand for. Nothing here looks
// GIO up while the kept answers hold; a lookup after changes in folders GIO
// still watched waits for GIO's next notice and for those that follow it
// closely; a notice already in means GIO has handled the change.
//
// GIO watches each folder where the path leads, not where a link in it
// leads: the targets of linked association files are watched here as well,
// and a change there is one GIO will not hear of, so nothing waits for it.
// The defaults named are read from the files themselves (AssociationLookup).
//
// The defaults read are kept until something changes: the association
// files, the applications folders, PATH, or the entries and programs the
// answer rests on. Each association file is parsed once for all types, and
// each entry is kept on its own: a change of the association files alone
// leaves the entries as they were read. GIO's notices alone, which any file
// in a config folder sends, do not count, unless an answer rests on GIO's
// copy of a linked file that lags behind. Once the notices of a change, or
// the change seen here, have stopped, the defaults read before are read
// again on GIO's notice thread, so that a check after a change costs no
// more than one before it.
class GioCacheWatch
{
public:
    static GioCacheWatch &shared();

    // Runs work on GIO's state once GIO has caught up with the files, with
    // the watch held throughout. The console, when given, hears once of an
    // association file that cannot be read.
    template<typename Work>
    auto withCurrentState(std::chrono::milliseconds settleTimeout, Console *console, Work work)
    {
        const std::lock_guard lock(m_mutex);
        catchUp(settleTimeout, console);
        auto result = work();
        settleAfterRead();
        return result;
    }

    // How many times a default was looked up since the start; from any
    // thread.
    quint64 lookups() const { return m_lookups.load(); }

    // The rest is called within withCurrentState().

    // The user's association file that GIO cannot read, as a line; empty
    // when there is none.
    const QString &defaultsFault() const;

    // GIO's default for a URL scheme, as a fresh lookup finds it, as record
    // makes it; looked up again only when something changed.
    using Record = InstalledApplication (*)(GAppInfo *info);
    std::optional<InstalledApplication> defaultFor(const QString &scheme, Record record);
    // The entry of a desktop ID as record makes it, when a default lookup
    // read it and nothing it rests on changed since; nothing otherwise.
    std::optional<std::optional<InstalledApplication>> keptEntry(const QByteArray &id, Record record) const;

    // Before a lookup of GIO's own: GIO has dropped what changed in the
    // folders it watched (a wait for its notices, when they are still due).
    void beforeLookup();

    // After mimeapps.list was written here. GIO drops its cache of that
    // folder without a notice when it wrote the file itself, so one read
    // sets its watch up again, and the state taken now keeps the next read
    // from waiting for a notice that will not come. Written where a linked
    // file leads, the file changed where GIO does not look.
    void acceptOwnWrite(const QByteArray &mimeType);

private:
    GioCacheWatch();
    ~GioCacheWatch();

    void catchUp(std::chrono::milliseconds settleTimeout, Console *console);
    void settleAfterRead();
    bool readAgainAfterNotices();

    struct State;
    std::mutex m_mutex;
    std::unique_ptr<State> m_state;
    std::atomic<quint64> m_lookups{0};
};

// Why GIO could not read this association file as a key file; empty when it
// is absent or reads. Anything but a regular file is never opened (a FIFO
// would block).
QString mimeAppsListUnreadableReason(const QByteArray &path);
// The line that says so.
QString mimeAppsListCannotBeRead(const QByteArray &path, const QString &reason);

} // namespace kestrune
