/*
 * Looks up installed applications and the handlers of URL schemes through GIO, and sets a default
 * in the user's mimeapps.list. Methods that take an ID, scheme or MIME type check its form first,
 * then do their work inside withCurrentState() of the one shared GioCacheWatch. That holds a mutex
 * which is not recursive, so the work must not call a registry method that enters it again. GIO
 * lookups made here follow beforeLookup(), and an attempted write is followed by acceptOwnWrite().
 * Results leave as records with strings of their own, so no GIO object outlives the call that
 * fetched it.
 */
#include "platform/linux/GioHandlerRegistry.h"

#include "platform/DisplayName.h"
#include "platform/linux/GioCacheWatch.h"
#include "platform/linux/GioHandles.h"
#include "platform/linux/GioMimeAppsList.h"
#include "platform/linux/SymbolicLinks.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace kestrune {

// setDefaultForType() returns these codes beside those taken straight from a GError, so both must
// share one numbering.
static_assert(GioHandlerRegistry::kInvalidArgument == G_IO_ERROR_INVALID_ARGUMENT);
static_assert(GioHandlerRegistry::kNotFound == G_IO_ERROR_NOT_FOUND);
static_assert(GioHandlerRegistry::kUnreadable == G_IO_ERROR_INVALID_DATA);
static_assert(GioHandlerRegistry::kUnwritable == G_IO_ERROR_PERMISSION_DENIED);

namespace {

// The callers have passed the scheme through isValidScheme(), so it is plain ASCII and toLatin1()
// loses nothing: "mailto" gives "x-scheme-handler/mailto".
QByteArray schemeType(const QString &scheme)
{
    return QByteArrayLiteral("x-scheme-handler/") + scheme.toLatin1();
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
    // The prefix keeps a Flatpak's ID from ever equalling a resolved program path.
    if (flatpak && *flatpak.get())
        return QStringLiteral("flatpak:") + QString::fromUtf8(flatpak.get());
    gio::StringPtr exec(g_desktop_app_info_get_string(info, "Exec"));
    gchar **rawArgv = nullptr;
    // An entry without an Exec, or with quoting the shell rules reject, has no known program: the
    // answer is empty. rawArgv is filled only on success, so it gets its owner after this check.
    if (!exec || !g_shell_parse_argv(exec.get(), nullptr, &rawArgv, nullptr))
        return QString();
    gio::StrvPtr argv(rawArgv);
    gchar **arg = argv.get();
    if (*arg) {
        gio::StringPtr base(g_path_get_basename(*arg));
        if (g_strcmp0(base.get(), "env") == 0) {
            // For "env LANG=C /usr/bin/foo %u" this steps over "env" and "LANG=C" and stops at
            // "/usr/bin/foo". The array ends in a null, which ends the loop when nothing but
            // assignments follows.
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
    // realpath() fails for a program that does not exist; the unresolved path is then returned, so
    // the entry still has something to be compared by.
    if (::realpath(path, resolved))
        return QString::fromLocal8Bit(resolved);
    return QString::fromLocal8Bit(path);
}

// The fallback serves a lookup by ID, where the caller knows the ID even if GIO gives none for the
// object.
InstalledApplication toInstalled(GAppInfo *info, const QString &fallbackId = QString())
{
    InstalledApplication app;
    const char *id = g_app_info_get_id(info);
    app.bundleIdentifier = id ? QString::fromUtf8(id) : fallbackId;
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
        // The list usually ends in a semicolon: "Network;Email;" must give two categories, not a
        // third empty one.
        if (const char *categories = g_desktop_app_info_get_categories(G_DESKTOP_APP_INFO(info)))
            app.categories = QString::fromUtf8(categories).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return app;
}

// A default argument is no part of a function's type, so toInstalled() itself does not fit
// GioCacheWatch::Record, which takes the info alone.
InstalledApplication recordOf(GAppInfo *info)
{
    return toInstalled(info);
}

} // namespace

GioHandlerRegistry::GioHandlerRegistry(std::chrono::milliseconds settleTimeout, Console *console)
    : m_settleTimeout(settleTimeout)
    , m_console(console)
{
    // Set the watch up now, so that it is armed before the first read.
    GioCacheWatch::shared();
}

GioHandlerRegistry::~GioHandlerRegistry() = default;

// Upper case is refused, not folded: "https" and "web+foo" pass, "HTTPS" and "1password" do not.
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
    // Covers no slash (-1), an empty first half (0) and a second slash. An empty second half is
    // left to isValidScheme(), which refuses an empty string.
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
        // The range below 0x20 includes NUL, which would cut the ID short once it is passed to GIO
        // as a C string.
        if (u < 0x20 || u == 0x7f || u == u'/')
            return false;
    }
    return true;
}

std::optional<InstalledApplication> GioHandlerRegistry::application(const QString &bundleIdentifier) const
{
    if (!isPlausibleDesktopId(bundleIdentifier))
        return std::nullopt;
    GioCacheWatch &watch = GioCacheWatch::shared();
    // The outer optional of keptEntry() says whether an answer is kept, the inner one whether the
    // application exists. A kept "no such application" is thus returned without asking GIO again.
    return watch.withCurrentState(m_settleTimeout, m_console, [&]() -> std::optional<InstalledApplication> {
        const QByteArray id = bundleIdentifier.toUtf8();
        // A default read it already, and nothing it rests on changed.
        if (std::optional<std::optional<InstalledApplication>> kept = watch.keptEntry(id, &recordOf))
            return *kept;
        watch.beforeLookup();
        gio::ObjectPtr<GDesktopAppInfo> info(g_desktop_app_info_new(id.constData()));
        if (!info)
            return std::nullopt;
        return toInstalled(G_APP_INFO(info.get()), bundleIdentifier);
    });
}

QList<InstalledApplication> GioHandlerRegistry::applicationsForScheme(const QString &scheme) const
{
    if (!isValidScheme(scheme))
        return {};
    GioCacheWatch &watch = GioCacheWatch::shared();
    return watch.withCurrentState(m_settleTimeout, m_console, [&] {
        QList<InstalledApplication> out;
        watch.beforeLookup();
        gio::ObjectListPtr list(g_app_info_get_all_for_type(schemeType(scheme).constData()));
        // A null list is GLib's empty list, so no handlers gives an empty result.
        for (GList *it = list.get(); it; it = it->next)
            out.append(toInstalled(G_APP_INFO(it->data)));
        return out;
    });
}

std::optional<InstalledApplication> GioHandlerRegistry::defaultForScheme(const QString &scheme) const
{
    if (!isValidScheme(scheme))
        return std::nullopt;
    GioCacheWatch &watch = GioCacheWatch::shared();
    return watch.withCurrentState(m_settleTimeout, m_console, [&] { return watch.defaultFor(scheme, &recordOf); });
}

RegistryStatus GioHandlerRegistry::setDefaultForScheme(const QString &bundleIdentifier, const QString &scheme)
{
    if (!isValidScheme(scheme))
        return {kInvalidArgument, QStringLiteral("not a valid URL scheme")};
    return setDefaultForType(bundleIdentifier, QString::fromLatin1(schemeType(scheme)));
}

RegistryStatus GioHandlerRegistry::setDefaultForType(const QString &bundleIdentifier, const QString &mimeType)
{
    if (!isValidMimeType(mimeType))
        return {kInvalidArgument, QStringLiteral("not a valid MIME type")};
    if (!isPlausibleDesktopId(bundleIdentifier))
        return {kInvalidArgument, QStringLiteral("not a desktop-file ID")};
    const QByteArray type = mimeType.toLatin1();

    GioCacheWatch &watch = GioCacheWatch::shared();
    // Check, write and acceptOwnWrite() share one hold of the watch, so no other registry reads
    // between the write and its acceptance.
    return watch.withCurrentState(m_settleTimeout, m_console, [&]() -> RegistryStatus {
        watch.beforeLookup();
        gio::ObjectPtr<GDesktopAppInfo> info(g_desktop_app_info_new(bundleIdentifier.toUtf8().constData()));
        if (!info)
            return {kNotFound, QStringLiteral("no installed application has this ID")};

        const QByteArray written = writtenMimeAppsList();
        // GIO starts from an empty key file when it cannot load the old one, so writing now would
        // lose the user's other associations.
        if (const QString reason = mimeAppsListUnreadableReason(written); !reason.isEmpty())
            return {kUnreadable, mimeAppsListCannotBeRead(written, reason) + QStringLiteral("; not changed"), true};

        // GIO would put a file of its own in the link's place (a dotfiles
        // manager's, say), and the file the link leads to would go stale.
        if (isLink(written)) {
            const QString failure = setDefaultInFile(written, bundleIdentifier.toUtf8(), type);
            // Called before the outcome is looked at, so that a failed attempt leaves the watch up
            // to date too.
            watch.acceptOwnWrite(type);
            if (failure.isEmpty())
                return {0, QString()};
            return {kUnwritable,
                    QStringLiteral("mimeapps.list is a link and the file it leads to cannot be written: ")
                        + QString::fromLocal8Bit(written) + QStringLiteral(": ") + failure
                        + QStringLiteral("; not changed"),
                    true};
        }

        GError *rawError = nullptr;
        const gboolean ok = g_app_info_set_as_default_for_type(G_APP_INFO(info.get()), type.constData(), &rawError);
        gio::ErrorPtr error(rawError);

        watch.acceptOwnWrite(type);

        if (ok)
            return {0, QString()};
        if (!error)
            return {kGenericFailure, QStringLiteral("GIO did not set the handler")};
        // Zero means success in a RegistryStatus, so an error that carries code 0 is reported as a
        // generic failure.
        return {error->code != 0 ? error->code : kGenericFailure, QString::fromUtf8(error->message)};
    });
}

QString GioHandlerRegistry::defaultsFault() const
{
    GioCacheWatch &watch = GioCacheWatch::shared();
    // defaultsFault() of the watch returns a reference into shared state; the lambda's deduced
    // return type makes it a copy while the mutex is still held.
    return watch.withCurrentState(m_settleTimeout, m_console, [&] { return watch.defaultsFault(); });
}

} // namespace kestrune
