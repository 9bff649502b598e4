#pragma once

#include "ui/settings/general/GeneralSettingsModel.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>

class QComboBox;
class QMessageBox;
class QVBoxLayout;

namespace kestrune {

class ActionRowButton;
class BusyIndicator;
class Clock;
class DonationButton;
class LanguageManager;
class LocalizedText;
class PlainLabel;
class SegmentedPicker;
class SwitchToggle;

// The settings window's General tab: what Kestrune does, its preferences,
// the update preferences and check, the resets and the donation link. It
// shows its model's values and hands the user's actions to it; filling a
// control never counts as a change. Its dialogs open with open(), never with
// a nested event loop.
class GeneralSettingsView : public QWidget
{
    Q_OBJECT

public:
    GeneralSettingsView(const GeneralSettingsModel::Dependencies &deps, QWidget *parent = nullptr);
    ~GeneralSettingsView() override;

    GeneralSettingsModel &model() const { return *m_model; }

    // The controls, for tests.
    SegmentedPicker *appearancePicker() const { return m_appearance; }
    QComboBox *languagePicker() const { return m_languagePicker; }
    SwitchToggle *coloredIconSwitch() const { return m_coloredIcon; }
    SwitchToggle *launchAtLoginSwitch() const { return m_launchAtLogin; }
    LocalizedText *launchAtLoginFailure() const { return m_launchAtLoginFailure; }
    ActionRowButton *checkNowRow() const { return m_checkNow; }
    BusyIndicator *checkingIndicator() const { return m_checking; }
    QComboBox *intervalPicker() const { return m_intervalPicker; }
    SwitchToggle *startupCheckSwitch() const { return m_startupCheck; }
    ActionRowButton *resetSettingsRow() const { return m_resetSettings; }
    ActionRowButton *resetCountersRow() const { return m_resetCounters; }
    ActionRowButton *resetReminderRow() const { return m_resetReminder; }
    ActionRowButton *deleteLogsRow() const { return m_deleteLogs; }
    DonationButton *donationButton() const { return m_donation; }
    // The dialog on screen, if any (a confirmation or an answer of the check).
    QDialog *openDialog() const { return m_dialog; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildFeatures();
    QWidget *buildPreferences();
    QWidget *buildUpdates();
    QWidget *buildReset();
    QWidget *buildSupport();
    // A section: its title, padded at the sides and `top` above, and a
    // column of rows below it.
    QWidget *section(const QString &objectName, const QString &titleKey, int top, QVBoxLayout *&rows);
    ActionRowButton *actionRow(const char *symbol, const QString &key, QWidget *parent, bool destructive = false);
    // Asks before a destructive action; the action runs only on confirmation.
    void confirm(const QString &titleKey, const QString &messageKey, const QString &buttonKey,
                 std::function<void()> action);
    void showMessage(const QString &title, const QString &text);
    void showDialog(QDialog *dialog);
    // A row: the key's text at the left (wrapping), the control at the right.
    QWidget *settingsRow(const QString &labelKey, QWidget *control, QWidget *parent);
    void refresh();

    LanguageManager &m_language;
    Clock &m_clock;
    GeneralSettingsModel *m_model = nullptr;
    QVBoxLayout *m_sections = nullptr;

    SegmentedPicker *m_appearance = nullptr;
    QComboBox *m_languagePicker = nullptr;
    SwitchToggle *m_coloredIcon = nullptr;
    SwitchToggle *m_launchAtLogin = nullptr;
    QWidget *m_launchAtLoginNote = nullptr;
    LocalizedText *m_launchAtLoginFailure = nullptr;
    ActionRowButton *m_checkNow = nullptr;
    BusyIndicator *m_checking = nullptr;
    QComboBox *m_intervalPicker = nullptr;
    SwitchToggle *m_startupCheck = nullptr;
    ActionRowButton *m_resetSettings = nullptr;
    ActionRowButton *m_resetCounters = nullptr;
    ActionRowButton *m_resetReminder = nullptr;
    ActionRowButton *m_deleteLogs = nullptr;
    DonationButton *m_donation = nullptr;
    QPointer<QDialog> m_dialog;
};

} // namespace kestrune
