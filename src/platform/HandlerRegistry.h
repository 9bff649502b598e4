#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrune {

// An application installed on this desktop, as its desktop entry describes it.
struct InstalledApplication
{
    // The desktop-file ID, e.g. "firefox-esr.desktop".
    QString bundleIdentifier;
    // The entry's Name; empty when it has none (the caller picks a fallback).
    QString name;
    // The desktop file's path; empty when unknown.
    QString path;
    // Desktop entries carry no application version, so this stays empty on
    // Linux; kept for registries that know one.
    std::optional<QString> version;
    // What the entry runs, so that one application under two IDs is known
    // as one: its program resolved on PATH with links followed ("flatpak:"
    // and the Flatpak's ID for a Flatpak export); empty when unknown.
    QString program = {};
    // The entry's Categories ("Network", "WebBrowser").
    QStringList categories = {};
};

// The outcome of making an application the handler of one scheme.
struct RegistryStatus
{
    // 0 on success, else the system's error code.
    int code = 0;
    // Empty on success.
    QString message;
    // Nothing was written, and no other scheme of the same request can be
    // set either (the association files cannot be read, say): the request
    // ends here with the message as its reason.
    bool refused = false;
};

// The desktop's registry of URL-scheme handlers. Every call reads the
// system's state afresh. Implementations must be safe to call from a worker
// thread for setDefaultForScheme().
class HandlerRegistry
{
public:
    virtual ~HandlerRegistry() = default;

    // The installed application with this ID, if any.
    virtual std::optional<InstalledApplication> application(const QString &bundleIdentifier) const = 0;
    // Every application that declares it can open the scheme ("https", "mailto").
    virtual QList<InstalledApplication> applicationsForScheme(const QString &scheme) const = 0;
    // The application links of this scheme really open with, if any.
    virtual std::optional<InstalledApplication> defaultForScheme(const QString &scheme) const = 0;
    // Makes the application the handler of the scheme. Blocks; never runs the
    // application.
    virtual RegistryStatus setDefaultForScheme(const QString &bundleIdentifier, const QString &scheme) = 0;
    // Makes the application the handler of a MIME type ("text/html"), as
    // setDefaultForScheme() does for a scheme.
    virtual RegistryStatus setDefaultForType(const QString &bundleIdentifier, const QString &mimeType) = 0;
    // Why the defaults read now cannot be trusted (a file they are read from
    // cannot be read); empty when they can. A change seen while this is set
    // rests on it and is neither recorded nor alerted.
    virtual QString defaultsFault() const { return {}; }
};

} // namespace kestrune
