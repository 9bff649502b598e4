#pragma once

#include "ui/kit/ClickableRow.h"
#include "ui/kit/Theme.h"
#include "ui/settings/SettingsTab.h"

#include <QFrame>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace kestrune {

class BrowserManager;
class EmailClientManager;
class LanguageManager;

// What one status row shows, read afresh from a manager each time.
struct StatusRowValues
{
    QString titleKey; // "status_default_browser" / "status_default_email"
    QString name;     // the current default's name, or the text of "status_none"
    std::optional<QString> targetName;
    bool isProtected = false;
    bool isMismatch = false; // both known and the target does not hold the default
};

StatusRowValues browserRowValues(const BrowserManager &manager, const LanguageManager &language);
StatusRowValues emailRowValues(const EmailClientManager &manager, const LanguageManager &language);

// One piece of a row's status line: a looked-up key, or the fixed separator
// when key is empty.
struct StatusSegment
{
    QString key;
    ThemeColor color;
    bool operator==(const StatusSegment &) const = default;
};

// The shield and status line for the two flags of a row.
struct StatusRowLook
{
    QString symbol;
    ThemeColor color;
    QList<StatusSegment> segments;
};
StatusRowLook statusRowLook(bool isProtected, bool isMismatch);

// The row's heading as one line: "<title>: <name>".
QString rowHeading(const StatusRowValues &values, const LanguageManager &language);

// The line naming the target, shown only on a mismatch with a target.
std::optional<QString> shouldBeLine(const StatusRowValues &values, const LanguageManager &language);

namespace panel {
// Separator between the segments of a status line.
QString separator();
// The two shortcuts the panel and the tray menu mention, and this desktop's
// spelling of them. The panel shows them as text; the keys are bound by the
// tray's actions (TrayController::shortcutActions).
QKeySequence settingsShortcut();
QKeySequence quitShortcut();
QString settingsShortcutText();
QString quitShortcutText();

// Where a popup of the given size goes beside an anchor (the tray icon, or
// an empty rectangle at the pointer): below it in the upper half of the
// screen, above it in the lower half, centred on it, and kept inside the
// screen's available area.
QPoint placement(const QRect &anchor, const QSize &popup, const QRect &screenArea);
} // namespace panel

// A clickable area of the panel: flat, highlighted under the pointer and
// while the keyboard is on it, with the pointing hand.
class PanelButton : public ClickableRow
{
    Q_OBJECT

public:
    explicit PanelButton(QWidget *parent = nullptr);
    // Whether the highlight is drawn now.
    bool isHighlighted() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The popup that opens from the tray icon: a status row for the browser
// and one for the mail client, then Settings, Feedback, About and Quit.
// It keeps no state: its rows are built from the managers and follow their
// changes; a language change rebuilds it through rebuild().
//
// Without a mouse: it opens with the keyboard focus on its first row; Up and
// Down move through the six buttons (rows, then items), Return, Enter and
// Space press the one with focus, Escape closes. Every button has an
// accessible name that says what it shows, and focus moves send the
// accessibility focus events a screen reader follows.
class MenuBarPanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kWidth = 280;

    MenuBarPanel(BrowserManager &browserManager, EmailClientManager &emailClientManager,
                 LanguageManager &languageManager, QWidget *parent = nullptr);
    ~MenuBarPanel() override;

    // Builds the contents afresh on a later turn, so that a button that
    // caused it is never deleted inside its own signal.
    void rebuild();
    // Builds the contents afresh now. Never from one of the panel's own
    // button signals.
    void rebuildNow();

    // Opens beside the anchor (see panel::placement); an empty anchor means
    // the pointer's position.
    void popup(const QRect &anchor);

    // A one-line account of what the rows show, for diagnostics.
    QString summary() const;

    // The buttons in the order Up and Down go through them.
    QList<PanelButton *> focusOrder() const;

Q_SIGNALS:
    void settingsTabRequested(kestrune::SettingsTab tab);
    void aboutRequested();
    void quitRequested();
    void opened();
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    QWidget *buildContent();
    QWidget *buildStatusRow(const StatusRowValues &values, const QString &objectName, SettingsTab tab);
    PanelButton *buildItem(const QString &key, const QString &shortcut, const QString &objectName);
    void scheduleRebuild();
    void moveFocus(int step);
    void fitToContent();
    void act(const std::function<void()> &action);

    BrowserManager &m_browserManager;
    EmailClientManager &m_emailClientManager;
    LanguageManager &m_languageManager;
    QVBoxLayout *m_layout = nullptr;
    QWidget *m_content = nullptr;
    QList<QPointer<PanelButton>> m_focusOrder;
    bool m_rebuildQueued = false;
    bool m_stale = false;
};

} // namespace kestrune
