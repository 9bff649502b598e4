#pragma once

#include "core/handlers/HandlerManager.h"
#include "ui/kit/ElidingComboBox.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace kestrune {

class BusyIndicator;
class Clock;
class LanguageManager;
class PlainLabel;
class RelativeTimeLabel;
class SwitchToggle;
class SymbolGroupBox;
class TintedButton;

// Every text of a handler tab, by what it is; the tab's configuration gives
// its localisation key.
enum class HandlerTabText {
    RefreshAlertTitle,
    RefreshAlertButton,
    RefreshAlertMessage,
    StatusTitle,
    TargetTitle,
    StatisticsTitle,
    MonitoringTitle,
    EventMonitoringTitle,
    SnoozeTitle,
    Current,
    NoneDetected,
    Refresh,
    NoHandlers,
    SelectTarget,
    None,
    BundleId,
    AlreadyDefault,
    WaitingPrompt,
    Stop,
    SetNow,
    SetFailed,
    SelectDescription,
    ChangesDetected,
    LastChange,
    EnableMonitoring,
    SelectToEnable,
    CheckInterval,
    CheckOnLogin,
    CheckOnWake,
    CheckOnUnlock,
    SnoozeDuration,
    SnoozeDescription,
    CurrentlySnoozed,
    ResetSnooze,
};

// What tells the Browser and the Email tab apart.
struct HandlerTabConfig
{
    enum class WidthRule { AtMost, Exactly };
    // Whose texts: the "browser_" or the "email_" keys.
    enum class Texts { Browser, Email };

    Texts texts = Texts::Browser;
    QString targetSymbol; // the target section's symbol
    int targetPickerWidth = 300;
    WidthRule targetPickerRule = WidthRule::AtMost;
    int settingPickerWidth = 200; // interval and snooze duration
    WidthRule settingPickerRule = WidthRule::AtMost;

    QString key(HandlerTabText text) const;
    // Every key the tab looks up.
    QStringList allKeys() const;

    static HandlerTabConfig browser();
    static HandlerTabConfig email();
};

QList<HandlerTabText> allHandlerTabTexts();

// The Browser or the Email tab of the settings window: the current default
// with a rescan, the target picker with set-now, statistics, monitoring, the
// event checks and snooze, all shown from one handler manager.
//
// The tab keeps only two things of its own: the picker's selection, taken
// from the stored target each time the tab is shown, and whether the refresh
// alert is open. Everything else is read from the manager whenever it or the
// language announces a change; the controls are filled under signal blockers
// and only a user's action calls a setter, once.
class HandlerTab : public QWidget
{
    Q_OBJECT

public:
    HandlerTab(HandlerManager &manager, HandlerTabConfig config, LanguageManager &language, Clock &clock,
               QWidget *parent = nullptr);
    ~HandlerTab() override;

    const HandlerTabConfig &config() const { return m_config; }
    HandlerManager &manager() const { return m_manager; }

    // The tab's own state.
    const std::optional<HandlerEntry> &selection() const { return m_selection; }
    bool isRefreshAlertShown() const { return m_refreshAlert != nullptr; }
    QMessageBox *refreshAlert() const { return m_refreshAlert; }

    // For tests and assistive checks.
    SymbolGroupBox *section(int index) const { return m_sections.at(static_cast<size_t>(index)); }
    int sectionCount() const { return int(m_sections.size()); }
    QComboBox *targetPicker() const { return m_targetPicker; }
    QComboBox *intervalPicker() const { return m_intervalPicker; }
    QComboBox *snoozePicker() const { return m_snoozePicker; }
    SwitchToggle *monitoringSwitch() const { return m_monitoringSwitch; }
    SwitchToggle *loginSwitch() const { return m_loginSwitch; }
    SwitchToggle *wakeSwitch() const { return m_wakeSwitch; }
    SwitchToggle *unlockSwitch() const { return m_unlockSwitch; }
    TintedButton *refreshButton() const { return m_refreshButton; }
    TintedButton *setNowButton() const { return m_setNowButton; }
    TintedButton *stopButton() const { return m_stopButton; }
    TintedButton *resetSnoozeButton() const { return m_resetSnoozeButton; }
    PlainLabel *currentNameLabel() const { return m_currentName; }
    PlainLabel *noHandlersLabel() const { return m_noHandlers; }
    PlainLabel *bundleIdLabel() const { return m_bundleId; }
    QWidget *alreadyDefaultRow() const { return m_alreadyRow; }
    QWidget *waitingRow() const { return m_waitingRow; }
    PlainLabel *setFailedLabel() const { return m_setFailed; }
    PlainLabel *setFailedReasonLabel() const { return m_setFailedReason; }
    BusyIndicator *busyIndicator() const { return m_busy; }
    PlainLabel *changeCountLabel() const { return m_changeCount; }
    QWidget *lastChangeRow() const { return m_lastChangeRow; }
    RelativeTimeLabel *lastChangeRelativeLabel() const { return m_lastChangeRelative; }
    PlainLabel *lastChangeDateLabel() const { return m_lastChangeDate; }
    PlainLabel *selectToEnableHint() const { return m_selectToEnable; }
    QWidget *snoozedRow() const { return m_snoozedRow; }
    QScrollArea *scrollArea() const { return m_scroll; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString text(HandlerTabText t) const;
    PlainLabel *keyed(HandlerTabText t, QWidget *parent);
    SymbolGroupBox *addSection(QVBoxLayout *column, HandlerTabText title, const QString &symbol, int spacing);
    QWidget *labelledRow(HandlerTabText label, QWidget *control, QWidget *parent);
    void applyPickerWidth(QComboBox *picker, int width, HandlerTabConfig::WidthRule rule);

    void buildStatus(QVBoxLayout *column);
    void buildTarget(QVBoxLayout *column);
    void buildStatistics(QVBoxLayout *column);
    void buildMonitoring(QVBoxLayout *column);
    void buildEvents(QVBoxLayout *column);
    void buildSnooze(QVBoxLayout *column);

    // Reads everything from the manager again.
    void rebuild();
    void retranslate();
    void fillTargetPicker();
    void updateSelectionStatus();

    void targetChosen(int index);
    void openRefreshAlert();

    HandlerManager &m_manager;
    HandlerTabConfig m_config;
    LanguageManager &m_language;
    Clock &m_clock;

    std::optional<HandlerEntry> m_selection;
    QPointer<QMessageBox> m_refreshAlert;

    std::vector<std::pair<QLabel *, HandlerTabText>> m_keyedLabels;
    std::vector<std::pair<QWidget *, HandlerTabText>> m_namedControls;
    std::vector<SymbolGroupBox *> m_sections;
    std::vector<HandlerTabText> m_sectionTitles;
    // The installed list the target picker holds, as (ID, name).
    std::vector<std::pair<QString, QString>> m_pickerEntries;

    QScrollArea *m_scroll = nullptr;
    PlainLabel *m_currentName = nullptr;
    PlainLabel *m_noneDetected = nullptr;
    TintedButton *m_refreshButton = nullptr;

    PlainLabel *m_noHandlers = nullptr;
    QWidget *m_pickerRow = nullptr;
    ElidingComboBox *m_targetPicker = nullptr;
    QWidget *m_selectionColumn = nullptr;
    PlainLabel *m_bundleId = nullptr;
    QWidget *m_alreadyRow = nullptr;
    QWidget *m_waitingRow = nullptr;
    BusyIndicator *m_busy = nullptr;
    TintedButton *m_stopButton = nullptr;
    QWidget *m_setNowRow = nullptr;
    PlainLabel *m_setFailed = nullptr;
    PlainLabel *m_setFailedReason = nullptr;
    TintedButton *m_setNowButton = nullptr;

    PlainLabel *m_changeCount = nullptr;
    QWidget *m_lastChangeDivider = nullptr;
    QWidget *m_lastChangeRow = nullptr;
    RelativeTimeLabel *m_lastChangeRelative = nullptr;
    PlainLabel *m_lastChangeDate = nullptr;

    SwitchToggle *m_monitoringSwitch = nullptr;
    PlainLabel *m_selectToEnable = nullptr;
    QComboBox *m_intervalPicker = nullptr;
    SwitchToggle *m_loginSwitch = nullptr;
    SwitchToggle *m_wakeSwitch = nullptr;
    SwitchToggle *m_unlockSwitch = nullptr;

    QComboBox *m_snoozePicker = nullptr;
    QWidget *m_snoozedDivider = nullptr;
    QWidget *m_snoozedRow = nullptr;
    TintedButton *m_resetSnoozeButton = nullptr;
};

} // namespace kestrune
