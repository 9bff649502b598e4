#pragma once

#include "platform/LaunchAtLogin.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace kestrune {

// Launch at login as an XDG autostart entry: the desktop starts every entry
// in $XDG_CONFIG_HOME/autostart and $XDG_CONFIG_DIRS/autostart at login, and
// an entry in the user's folder stands in for a system one of the same name.
//
// Only what must change changes, and nothing when the desktop already does
// what is asked. The entry Kestrune writes carries X-Kestrune-Generated=true;
// that one it writes whole or removes. An entry of the user's own (a
// hand-written one, a link into a dotfiles folder) keeps every line but the
// Hidden and X-GNOME-Autostart-enabled values it edits, and a link stays a
// link: the edit goes to the file it points at.
//
// Enabling with no entry of the user's writes ours (atomically), its Exec the
// program's absolute path followed by "--autostart". Disabling removes ours,
// or, when a system entry of the same name would still start us, writes ours
// with Hidden=true instead.
class XdgAutostart final : public LaunchAtLogin
{
public:
    static inline const QString fileName = QStringLiteral("kestrune.desktop");
    static inline const QString autostartArgument = QStringLiteral("--autostart");
    // The key that marks the entry Kestrune wrote.
    static constexpr char kGeneratedKey[] = "X-Kestrune-Generated";

    struct Folders
    {
        QString configHome;     // $XDG_CONFIG_HOME
        QStringList configDirs; // $XDG_CONFIG_DIRS, most important first
    };
    // From the environment, with the defaults of the base-directory rules
    // (~/.config, /etc/xdg); relative paths are ignored.
    static Folders foldersFromEnvironment();

    // programPath: the absolute path the entry starts, as the file system
    // spells it (bytes, not necessarily UTF-8).
    XdgAutostart(QByteArray programPath, Folders folders);
    // The running program in the environment's folders.
    static XdgAutostart forThisProgram();

    QString userEntryPath() const;
    // The first system entry of our name, if any.
    std::optional<QString> systemEntryPath() const;

    // The entry the desktop uses (the user's, else the system's) exists and
    // is neither hidden nor switched off with X-GNOME-Autostart-enabled=false.
    bool isEnabled() const override;
    std::optional<LaunchAtLoginFailure> enable() override;
    std::optional<LaunchAtLoginFailure> disable() override;

    // The Exec value that starts the program at login: the path quoted by
    // the desktop-entry rules, then "--autostart"; or why the path cannot be
    // started from an entry. A '%' is refused although "%%" is valid: GIO and
    // the systemd autostart generator do not start such an entry.
    static std::variant<QString, LaunchAtLoginFailure> execValue(const QByteArray &programPath);

private:
    std::optional<LaunchAtLoginFailure> writeOurEntry(bool hidden);
    std::optional<LaunchAtLoginFailure> removeOurEntry(const QString &path);

    QByteArray m_programPath;
    Folders m_folders;
};

} // namespace kestrune
