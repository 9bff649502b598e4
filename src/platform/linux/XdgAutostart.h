#pragma once

#include "platform/LaunchAtLogin.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrune {

// Launch at login as an XDG autostart entry: the desktop starts every entry
// in $XDG_CONFIG_HOME/autostart and $XDG_CONFIG_DIRS/autostart at login, and
// an entry in the user's folder stands in for a system one of the same name.
//
// Enabling writes our entry (atomically) to the user's folder, its Exec the
// program's absolute path followed by "--autostart". Disabling removes it, or,
// when a system entry of the same name exists, writes one with Hidden=true so
// that the system one is switched off too.
class XdgAutostart final : public LaunchAtLogin
{
public:
    static inline const QString fileName = QStringLiteral("kestrune.desktop");
    static inline const QString autostartArgument = QStringLiteral("--autostart");

    struct Folders
    {
        QString configHome;     // $XDG_CONFIG_HOME
        QStringList configDirs; // $XDG_CONFIG_DIRS, most important first
    };
    // From the environment, with the defaults of the base-directory rules
    // (~/.config, /etc/xdg); relative paths are ignored.
    static Folders foldersFromEnvironment();

    // programPath: the absolute path the entry starts.
    XdgAutostart(QString programPath, Folders folders);
    // The running program in the environment's folders.
    static XdgAutostart forThisProgram();

    QString userEntryPath() const;
    // The first system entry of our name, if any.
    std::optional<QString> systemEntryPath() const;

    // The entry the desktop uses (the user's, else the system's) exists and
    // is neither hidden nor switched off with X-GNOME-Autostart-enabled=false.
    bool isEnabled() const override;
    std::optional<QString> enable() override;
    std::optional<QString> disable() override;

    // The Exec value that starts the program at login: the path quoted by
    // the desktop-entry rules, '%' doubled, then "--autostart". Nothing for
    // a path that is not absolute or holds control characters.
    static std::optional<QString> execValue(const QString &programPath);

private:
    std::optional<QString> writeUserEntry(bool hidden);

    QString m_programPath;
    Folders m_folders;
};

} // namespace kestrune
