#pragma once

#include "ui/settings/general/GeneralSettingsModel.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QVBoxLayout;

namespace kestrune {

class Clock;
class LanguageManager;
class PlainLabel;
class SwitchToggle;

// The settings window's General tab: what Kestrune does, and its
// preferences. It shows its model's values and hands the user's actions to
// it; filling a control never counts as a change.
class GeneralSettingsView : public QWidget
{
    Q_OBJECT

public:
    GeneralSettingsView(const GeneralSettingsModel::Dependencies &deps, QWidget *parent = nullptr);
    ~GeneralSettingsView() override;

    GeneralSettingsModel &model() const { return *m_model; }

    // The controls, for tests.
    QButtonGroup *appearanceButtons() const { return m_appearance; }
    QComboBox *languagePicker() const { return m_languagePicker; }
    SwitchToggle *coloredIconSwitch() const { return m_coloredIcon; }
    SwitchToggle *launchAtLoginSwitch() const { return m_launchAtLogin; }
    PlainLabel *launchAtLoginFailure() const { return m_launchAtLoginFailure; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildFeatures();
    QWidget *buildPreferences();
    // A row: the key's text at the left (wrapping), the control at the right.
    QWidget *settingsRow(const QString &labelKey, QWidget *control, QWidget *parent);
    void refresh();

    LanguageManager &m_language;
    GeneralSettingsModel *m_model = nullptr;
    QVBoxLayout *m_sections = nullptr;

    QButtonGroup *m_appearance = nullptr;
    QComboBox *m_languagePicker = nullptr;
    SwitchToggle *m_coloredIcon = nullptr;
    SwitchToggle *m_launchAtLogin = nullptr;
    QWidget *m_launchAtLoginNote = nullptr;
    PlainLabel *m_launchAtLoginFailure = nullptr;
};

} // namespace kestrune
