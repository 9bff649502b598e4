#pragma once

#include "platform/HandlerRegistry.h"

#include <chrono>

namespace kestrune {

class Console;

// URL-scheme handlers as GIO sees them: the desktop entries of the XDG data
// folders, and the mimeapps.list files that pick the default among them.
//
// GIO caches those files and learns of changes through file monitors on its
// own worker thread, so a change another program has just made can be missed
// by a read that comes a moment later. Each read therefore first compares the
// association files with what the previous read saw and, when they differ,
// waits (briefly) for GIO's monitor to have dropped its cache
// (GioCacheWatch). The defaults read are kept until something changes.
//
// All members may be called from any thread. Calls are serialised process-
// wide, as GIO's cache is shared by the whole process.
class GioHandlerRegistry final : public HandlerRegistry
{
public:
    // Status codes for requests refused before GIO is asked; they are GIO's
    // own codes for the same faults.
    static constexpr int kInvalidArgument = 13; // G_IO_ERROR_INVALID_ARGUMENT
    static constexpr int kNotFound = 1;         // G_IO_ERROR_NOT_FOUND
    static constexpr int kUnreadable = 35;      // G_IO_ERROR_INVALID_DATA
    static constexpr int kUnwritable = 14;      // G_IO_ERROR_PERMISSION_DENIED
    // GIO's generic failure code is 0, which would read as success.
    static constexpr int kGenericFailure = -1;

    static constexpr std::chrono::milliseconds kSettleTimeout{250};

    // settleTimeout bounds the wait for GIO's monitor after a change. The
    // console, when given, hears once of an association file that cannot
    // be read.
    explicit GioHandlerRegistry(std::chrono::milliseconds settleTimeout = kSettleTimeout, Console *console = nullptr);
    ~GioHandlerRegistry() override;
    GioHandlerRegistry(const GioHandlerRegistry &) = delete;
    GioHandlerRegistry &operator=(const GioHandlerRegistry &) = delete;

    std::optional<InstalledApplication> application(const QString &bundleIdentifier) const override;
    QList<InstalledApplication> applicationsForScheme(const QString &scheme) const override;
    std::optional<InstalledApplication> defaultForScheme(const QString &scheme) const override;
    // status.code is 0 on success, else GIO's error code (kGenericFailure in
    // place of 0) or one of the codes above, with a message.
    //
    // GIO starts from an empty file when it cannot read the mimeapps.list it
    // writes to, which would wipe every other association of the user; such
    // a request is refused (kUnreadable) and nothing is written. A
    // mimeapps.list that is a link stays one: the file it leads to is
    // rewritten, or, when that cannot be, the request is refused
    // (kUnwritable).
    RegistryStatus setDefaultForScheme(const QString &bundleIdentifier, const QString &scheme) override;
    // The same for a MIME type ("text/html"); setDefaultForScheme() sets
    // "x-scheme-handler/<scheme>" this way.
    RegistryStatus setDefaultForType(const QString &bundleIdentifier, const QString &mimeType) override;
    // The user's mimeapps.list files that cannot be read or parsed: GIO then
    // answers from the system's defaults instead.
    QString defaultsFault() const override;

    // A URL scheme in its canonical lower-case form: [a-z][a-z0-9+.-]*.
    static bool isValidScheme(const QString &scheme);
    // "<type>/<subtype>", each part as a valid scheme is.
    static bool isValidMimeType(const QString &mimeType);
    // A desktop-file ID as GIO names entries: "<name>.desktop", with no path
    // separator and no control character.
    static bool isPlausibleDesktopId(const QString &id);

private:
    std::chrono::milliseconds m_settleTimeout;
    Console *m_console;
};

} // namespace kestrune
