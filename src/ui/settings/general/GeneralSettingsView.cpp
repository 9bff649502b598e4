/*
 * Builds the General tab as one scrolling column of sections and ties its controls to a
 * GeneralSettingsModel that it owns. A click or pick goes from a control's signal to the model;
 * the model's signals lead back to refresh(), which copies the model's values into the controls.
 * The build methods create the controls that refresh() dereferences, so they have to run before
 * its first call. Confirmations and answers of the update check go through showDialog(), which
 * keeps track of one dialog at a time and returns without waiting for the user.
 */
#include "ui/settings/general/GeneralSettingsView.h"

#include "core/BundleVersion.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "ui/kit/ActionRowButton.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/Divider.h"
#include "ui/kit/LocalizedText.h"
#include "ui/kit/MessageBoxWidth.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/SegmentedPicker.h"
#include "ui/kit/SwitchToggle.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"
#include "ui/settings/general/DonationButton.h"
#include "ui/updates/UpdateAvailableView.h"
#include "ui/updates/UpdaterDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace kestrune {

namespace {

// Applied by the sections, rows and titles themselves, not by the outer column, so that the
// dividers between the sections can run the full width of the tab.
constexpr int kSidePadding = 40;
constexpr int kControlWidth = 200;

// One line of the feature list: the symbol's name, converted with fromLatin1 and therefore kept to
// Latin-1, and the key of its text.
struct Feature
{
    const char *symbol;
    QString key;
};

// Shown in this order. The count is part of the type: a sixth entry does not compile until it is
// raised, while a count above the number of entries would add rows with a null symbol and an empty
// key.
const std::array<Feature, 5> kFeatures{{
    {"shield.fill", LK("general_feature_1")},
    {"bell.fill", LK("general_feature_2")},
    {"clock.fill", LK("general_feature_3")},
    {"arrow.clockwise", LK("general_feature_4")},
    {"chart.bar.fill", LK("general_feature_5")},
}};

// Pairs a segment of the appearance picker with its mode. The picker itself knows only indexes.
struct AppearanceSegment
{
    AppearanceMode mode;
    QString key;
};

// An entry's position is its segment's index, in both directions: buildPreferences() adds the
// segments in this order and turns a picked index back into a mode here, and
// appearanceSegmentIndex() does the reverse. Reordering the entries is therefore enough to reorder
// the picker.
const std::array<AppearanceSegment, 3> kAppearanceSegments{{
    {AppearanceMode::System, LK("general_appearance_system")},
    {AppearanceMode::Light, LK("general_appearance_light")},
    {AppearanceMode::Dark, LK("general_appearance_dark")},
}};

// What the note under the launch-at-login switch says.
QString launchAtLoginFailureKey(LaunchAtLoginFailure::Cause cause)
{
    // There is no default label, so compilers that check switches over enums can point out a newly
    // added cause. Other leaves the switch and gets the general text below.
    switch (cause) {
    case LaunchAtLoginFailure::Cause::PathHasPercentSign:
        return LK("general_launch_at_login_path_percent");
    case LaunchAtLoginFailure::Cause::PathNotUtf8:
        return LK("general_launch_at_login_path_not_utf8");
    case LaunchAtLoginFailure::Cause::PathHasControlCharacters:
        return LK("general_launch_at_login_path_control");
    case LaunchAtLoginFailure::Cause::Other:
        break;
    }
    return LK("general_launch_at_login_failed");
}

// Finds the segment for a mode by its place in the table: Light gives 1, Dark gives 2. A mode
// without an entry would give 3, one past the last segment, so a new mode needs an entry in the
// table.
int appearanceSegmentIndex(AppearanceMode mode)
{
    const auto found = std::find_if(kAppearanceSegments.begin(), kAppearanceSegments.end(),
                                    [mode](const AppearanceSegment &s) { return s.mode == mode; });
    return int(found - kAppearanceSegments.begin());
}

// Text that is too long for the width, as a translation may be, continues on another line instead
// of asking for a wider tab.
LocalizedText *wrappingText(const QString &key, QWidget *parent, LanguageManager &language)
{
    auto *text = new LocalizedText(key, parent, language);
    text->setWordWrap(true);
    return text;
}

// A section's title in the headline style, padded at the sides.
LocalizedText *sectionTitle(const QString &key, QWidget *parent, LanguageManager &language, int sidePadding = 0)
{
    auto *title = wrappingText(key, parent, language);
    title->setFont(theme::font(TextStyle::Headline));
    // Stays 0 where the surrounding column already has side margins, as in the features and
    // support sections; section() passes kSidePadding because its column has none.
    title->setContentsMargins(sidePadding, 0, sidePadding, 0);
    return title;
}

// A key's text in a secondary colour that follows the palette.
PlainLabel *secondaryText(const QString &key, QWidget *parent, LanguageManager &language)
{
    LocalizedText *label = wrappingText(key, parent, language);
    label->setForeground(ThemeColor::Secondary);
    return label;
}

} // namespace

// The model is made before the body runs, since the build methods connect controls to it and
// buildSupport() already asks it about the donation page. As a child of this widget it is deleted
// along with it.
GeneralSettingsView::GeneralSettingsView(const GeneralSettingsModel::Dependencies &deps, QWidget *parent)
    : QWidget(parent)
    , m_language(deps.language)
    , m_clock(deps.clock)
    , m_model(new GeneralSettingsModel(deps, this))
{
    setObjectName(QStringLiteral("generalSettings"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    QScrollArea *scroll = newScrollPage(this);
    outer->addWidget(scroll);

    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("generalContent"));
    m_sections = new QVBoxLayout(content);
    m_sections->setContentsMargins(0, 0, 0, 20);
    m_sections->setSpacing(24);

    // The build methods return widgets without a parent. This layout is already installed on
    // content, so adding them makes content their parent and owner.
    m_sections->addWidget(buildHeader());
    m_sections->addWidget(new Divider(Qt::Horizontal, content));
    m_sections->addWidget(buildFeatures());
    m_sections->addWidget(new Divider(Qt::Horizontal, content));
    m_sections->addWidget(buildPreferences());
    m_sections->addWidget(new Divider(Qt::Horizontal, content));
    m_sections->addWidget(buildUpdates());
    m_sections->addWidget(new Divider(Qt::Horizontal, content));
    m_sections->addWidget(buildReset());
    m_sections->addWidget(new Divider(Qt::Horizontal, content));
    m_sections->addWidget(buildSupport());
    // Takes up the spare height of a tall window, so that the sections stay together at the top.
    m_sections->addStretch(1);
    // Done once content has its layout, as QScrollArea requires; the scroll area owns content from
    // here on.
    scroll->setWidget(content);

    // Both signals lead to the same full refresh. The flag that checkingChanged carries is dropped
    // and refresh() asks the model again, so the model must have updated its state before it
    // emits.
    connect(m_model, &GeneralSettingsModel::valuesChanged, this, &GeneralSettingsView::refresh);
    connect(m_model, &GeneralSettingsModel::checkingChanged, this, &GeneralSettingsView::refresh);
    // The dialog is created only when an answer arrives. It gets the model's opener, so its pages
    // open the same way as the tab's own.
    connect(m_model, &GeneralSettingsModel::updateFound, this, [this](const QString &version) {
        showDialog(new UpdateAvailableView(m_language, m_clock, version, m_model->isBrewInstall(), {},
                                           m_model->urlOpener(), this));
    });
    connect(m_model, &GeneralSettingsModel::noUpdateFound, this, [this] {
        showMessage(m_language.localizedString(LK("update_no_updates_title")),
                    m_language.localizedString(LK("update_no_updates_message")));
    });
    connect(m_model, &GeneralSettingsModel::updateCheckFailed, this, [this](const FeedCheckResult &result) {
        showMessage(m_language.localizedString(LK("updater_check_failed")), updateFailureReason(result, m_language));
    });
    // Until here the controls hold their widgets' defaults; this gives them the model's starting
    // values. It must stay after all the build calls, as the control pointers are null before
    // them.
    refresh();
}

GeneralSettingsView::~GeneralSettingsView() = default;

void GeneralSettingsView::showEvent(QShowEvent *event)
{
    // A spontaneous show event comes from the window system, any other from a show within the
    // application. Each of the latter calls appeared(), so hiding and showing this widget again
    // repeats it.
    QWidget::showEvent(event);
    // Restoring the window from the taskbar is not the tab coming on screen.
    if (!event->spontaneous())
        m_model->appeared();
}

QWidget *GeneralSettingsView::buildHeader()
{
    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 20, 0, 0);
    column->setSpacing(16);

    auto *symbol = new SymbolView(QStringLiteral("shield.checkered"), ThemeColor::Blue, header);
    symbol->setFixedSize(80, 80);
    column->addWidget(symbol, 0, Qt::AlignHCenter);

    // The application's name is the same in every language.
    auto *name = new PlainLabel(QStringLiteral("Kestrune"), header);
    name->setObjectName(QStringLiteral("generalName"));
    name->setTextStyle(TextStyle::LargeTitle, QFont::Bold);
    column->addWidget(name, 0, Qt::AlignHCenter);

    auto *version = new PlainLabel(header);
    version->setObjectName(QStringLiteral("generalVersion"));
    version->setTextStyle(TextStyle::Subheadline);
    version->setForeground(ThemeColor::Secondary);
    version->setText(fillPlaceholders(m_language.localizedString(LK("about_version")), {appVersion(), buildNumber()}));
    column->addWidget(version, 0, Qt::AlignHCenter);

    auto *description = secondaryText(LK("general_description"), header, m_language);
    description->setObjectName(QStringLiteral("generalDescription"));
    description->setTextStyle(TextStyle::Body);
    // This centres the lines within the label. The label is added without a layout alignment,
    // unlike the widgets above it, so it gets the column's full width to wrap in.
    description->setAlignment(Qt::AlignHCenter);
    description->setContentsMargins(kSidePadding, 0, kSidePadding, 0);
    column->addWidget(description);
    return header;
}

QWidget *GeneralSettingsView::buildFeatures()
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(kSidePadding, 0, kSidePadding, 0);
    column->setSpacing(12);
    column->addWidget(sectionTitle(LK("general_features_title"), section, m_language));
    for (const Feature &f : kFeatures) {
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        auto *symbol = new SymbolView(QString::fromLatin1(f.symbol), ThemeColor::Blue, section);
        // A fixed width lines up the texts whatever the symbol's shape: each starts 40 (padding) +
        // 20 (symbol) + 12 (spacing) = 72 pixels from the section's edge.
        symbol->setFixedWidth(20);
        row->addWidget(symbol, 0, Qt::AlignVCenter);
        auto *text = wrappingText(f.key, section, m_language);
        text->setFont(theme::font(TextStyle::Body));
        row->addWidget(text, 1);
        column->addLayout(row);
    }
    return section;
}

QWidget *GeneralSettingsView::settingsRow(const QString &labelKey, QWidget *control, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(kSidePadding, 0, kSidePadding, 0);
    auto *label = wrappingText(labelKey, row, m_language);
    // Assistive technology reads the label as the control's (a combo box is
    // named by its current item there).
    label->setBuddy(control);
    // The label has the stretch and the control has none, so spare width goes to the text and the
    // controls line up along the far edge.
    layout->addWidget(label, 1);
    // Callers create the control without a parent; from here the row owns it.
    control->setParent(row);
    layout->addWidget(control, 0, Qt::AlignVCenter);
    // The row's text is the control's only label; a picker's segments also
    // say it.
    const auto name = [control, label] {
        if (auto *picker = qobject_cast<SegmentedPicker *>(control))
            picker->setTitle(label->text());
        else
            control->setAccessibleName(label->text());
    };
    // Run once now and again after each language change. The label's text is read at the time of
    // the call, so the label must already show the new language by then. With the control as
    // context, the connection ends when the control is destroyed.
    name();
    connect(&m_language, &LanguageManager::changed, control, name);
    return row;
}

// Hands back two things: the section widget as the result, and through rows the empty layout the
// caller fills. The column has no side margins, so whatever goes into rows must bring its own
// padding: settingsRow() does, and buildReset() sets margins on rows instead.
QWidget *GeneralSettingsView::section(const QString &objectName, const QString &titleKey, int top, QVBoxLayout *&rows)
{
    auto *section = new QWidget;
    section->setObjectName(objectName);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, top, 0, 0);
    column->setSpacing(16);
    column->addWidget(sectionTitle(titleKey, section, m_language, kSidePadding));
    // Created without a parent; addLayout() below places it under column, which then owns it.
    rows = new QVBoxLayout;
    rows->setSpacing(12);
    column->addLayout(rows);
    return section;
}

QWidget *GeneralSettingsView::buildPreferences()
{
    QVBoxLayout *rows = nullptr;
    // The this-> is needed because the local variable being declared already hides the method of
    // the same name.
    QWidget *section = this->section(QStringLiteral("generalPreferences"), LK("general_settings_title"), 0, rows);

    // Appearance: three segments, one chosen.
    m_appearance = new SegmentedPicker;
    m_appearance->setWidth(kControlWidth);
    for (const AppearanceSegment &s : kAppearanceSegments)
        m_appearance->addSegment(m_language.localizedString(s.key));
    connect(m_appearance, &SegmentedPicker::activated, this,
            [this](int index) { m_model->chooseAppearance(kAppearanceSegments.at(index).mode); });
    rows->addWidget(settingsRow(LK("general_appearance"), m_appearance, section));

    m_languagePicker = new QComboBox;
    m_languagePicker->setMinimumWidth(kControlWidth);
    m_languagePicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Each item carries its language's number as data. The handler and refresh() both go by that
    // data, so the items' order need not match the enum's values.
    for (AppLanguage language : allAppLanguages())
        m_languagePicker->addItem(languageDisplayName(language), static_cast<int>(language));
    // QComboBox emits activated for a choice by the user, not when the index is set from code, and
    // also when the current item is picked again.
    connect(m_languagePicker, &QComboBox::activated, this, [this](int index) {
        m_model->chooseLanguage(static_cast<AppLanguage>(m_languagePicker->itemData(index).toInt()));
    });
    rows->addWidget(settingsRow(LK("general_language"), m_languagePicker, section));

    m_coloredIcon = new SwitchToggle;
    connect(m_coloredIcon, &QAbstractButton::clicked, this, [this](bool on) { m_model->setColoredIcon(on); });
    rows->addWidget(settingsRow(LK("general_colored_icon"), m_coloredIcon, section));

    m_launchAtLogin = new SwitchToggle;
    // The switch has already flipped when clicked arrives, before the model has tried to register
    // anything. If the change does not take effect, refresh() is what brings the switch back to
    // the model's value.
    connect(m_launchAtLogin, &QAbstractButton::clicked, this, [this](bool on) { m_model->setLaunchAtLogin(on); });
    rows->addWidget(settingsRow(LK("general_launch_at_login"), m_launchAtLogin, section));

    // Under the switch while the last change of it has failed.
    m_launchAtLoginNote = new QWidget(section);
    // The wrapper gives the note its side padding and is hidden as a whole, so that neither the
    // text nor its margins take up room in the section.
    auto *note = new QHBoxLayout(m_launchAtLoginNote);
    note->setContentsMargins(kSidePadding, 0, kSidePadding, 0);
    // The key given here is only a start; refresh() sets the one for the actual cause before it
    // shows the note.
    m_launchAtLoginFailure = wrappingText(LK("general_launch_at_login_failed"), m_launchAtLoginNote, m_language);
    m_launchAtLoginFailure->setObjectName(QStringLiteral("launchAtLoginFailure"));
    m_launchAtLoginFailure->setTextStyle(TextStyle::Caption);
    m_launchAtLoginFailure->setForeground(ThemeColor::Red);
    note->addWidget(m_launchAtLoginFailure);
    rows->addWidget(m_launchAtLoginNote);
    m_launchAtLoginNote->hide();
    return section;
}

QWidget *GeneralSettingsView::buildUpdates()
{
    QVBoxLayout *rows = nullptr;
    QWidget *section = this->section(QStringLiteral("generalUpdates"), LK("general_updates_title"), 8, rows);

    m_checkNow = actionRow("arrow.down.circle", LK("general_check_for_updates"), section);
    m_checking = new BusyIndicator;
    m_checkNow->setTrailingWidget(m_checking);
    connect(m_checkNow, &QAbstractButton::clicked, m_model, &GeneralSettingsModel::checkForUpdates);
    // An action row has no side padding of its own, unlike the result of settingsRow(), so this
    // one is wrapped in a padded widget to line up with the rows below.
    auto *checkRow = new QWidget(section);
    auto *checkLayout = new QHBoxLayout(checkRow);
    checkLayout->setContentsMargins(kSidePadding, 0, kSidePadding, 0);
    checkLayout->addWidget(m_checkNow);
    rows->addWidget(checkRow);

    m_intervalPicker = new QComboBox;
    m_intervalPicker->setMinimumWidth(170);
    m_intervalPicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // As with the languages, the interval is kept as item data and found again through it, not
    // through its position.
    for (UpdateCheckInterval interval : allUpdateCheckIntervals()) {
        m_intervalPicker->addItem(m_language.localizedString(displayNameKey(interval)), static_cast<int>(interval));
    }
    connect(m_intervalPicker, &QComboBox::activated, this, [this](int index) {
        m_model->setUpdateCheckInterval(static_cast<UpdateCheckInterval>(m_intervalPicker->itemData(index).toInt()));
    });
    rows->addWidget(settingsRow(LK("general_update_check_interval"), m_intervalPicker, section));

    m_startupCheck = new SwitchToggle;
    connect(m_startupCheck, &QAbstractButton::clicked, this,
            [this](bool on) { m_model->setCheckForUpdatesAtStartup(on); });
    rows->addWidget(settingsRow(LK("general_check_at_startup"), m_startupCheck, section));
    return section;
}

ActionRowButton *GeneralSettingsView::actionRow(const char *symbol, const QString &key, QWidget *parent,
                                                bool destructive)
{
    auto *row = new ActionRowButton(
        QString::fromLatin1(symbol), key,
        destructive ? ActionRowButton::Variant::Destructive : ActionRowButton::Variant::Standard, m_language, parent);
    // The text key doubles as the object name, so a row can be found by it whatever the language.
    row->setObjectName(key);
    return row;
}

QWidget *GeneralSettingsView::buildReset()
{
    QVBoxLayout *rows = nullptr;
    QWidget *section = this->section(QStringLiteral("generalReset"), LK("general_reset_title"), 8, rows);
    // All the rows here are bare action rows, so the padding is set once on their layout instead
    // of on a wrapper for each.
    rows->setContentsMargins(kSidePadding, 0, kSidePadding, 0);

    m_resetSettings = actionRow("arrow.counterclockwise", LK("general_reset_settings"), section);
    // The click only opens the question; the reset is handed over as the action that confirm() may
    // run later.
    connect(m_resetSettings, &QAbstractButton::clicked, this, [this] {
        confirm(LK("general_reset_settings_confirm_title"), LK("general_reset_settings_confirm_message"),
                LK("general_reset_settings_confirm_button"), [this] { m_model->resetAllSettings(); });
    });
    m_resetCounters = actionRow("chart.bar.xaxis", LK("general_reset_counters"), section);
    connect(m_resetCounters, &QAbstractButton::clicked, this, [this] {
        confirm(LK("general_reset_counters_confirm_title"), LK("general_reset_counters_confirm_message"),
                LK("general_reset_counters_confirm_button"), [this] { m_model->resetAllCounters(); });
    });
    m_resetReminder = actionRow("bell.slash", LK("general_reset_update_reminder_snooze"), section);
    // Connected straight to the model: this reset runs on the click, without a question.
    connect(m_resetReminder, &QAbstractButton::clicked, m_model, &GeneralSettingsModel::resetUpdateReminderSnooze);
    m_deleteLogs = actionRow("trash", LK("general_delete_logs"), section, true);
    connect(m_deleteLogs, &QAbstractButton::clicked, this, [this] {
        confirm(LK("general_delete_logs_confirm_title"), LK("general_delete_logs_confirm_message"),
                LK("general_delete_logs_confirm_button"), [this] { m_model->deleteAllLogs(); });
    });
    // The order of this list is the order on screen.
    for (ActionRowButton *row : {m_resetSettings, m_resetCounters, m_resetReminder, m_deleteLogs})
        rows->addWidget(row);
    return section;
}

QWidget *GeneralSettingsView::buildSupport()
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("generalSupport"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(kSidePadding, 0, kSidePadding, 0);
    column->setSpacing(16);
    auto *title = sectionTitle(LK("general_support_title"), section, m_language);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    auto *description = secondaryText(LK("general_support_description"), section, m_language);
    description->setObjectName(QStringLiteral("supportDescription"));
    description->setTextStyle(TextStyle::Body);
    description->setAlignment(Qt::AlignHCenter);
    // Adds to the column's own margins: 40 + 40 = 80 pixels on each side, which makes the
    // description narrower than the other sections' text.
    description->setContentsMargins(kSidePadding, 0, kSidePadding, 0);
    column->addWidget(description);
    // It needs its parent from the start: setVisible(true) on a widget without one would open it
    // as a window of its own.
    m_donation = new DonationButton(m_language, section);
    connect(m_donation, &QAbstractButton::clicked, m_model, &GeneralSettingsModel::openDonationPage);
    // Without a page to open (the build gives none in a form we open) the
    // button would lead nowhere.
    m_donation->setVisible(m_model->hasDonationPage());
    column->addWidget(m_donation, 0, Qt::AlignHCenter);
    return section;
}

void GeneralSettingsView::showDialog(QDialog *dialog)
{
    // One at a time; the one before is closed by now or is replaced.
    if (m_dialog)
        m_dialog->close();
    // The dialog deletes itself once closed, and m_dialog, a QPointer, then becomes null. That is
    // why the test above is enough and nobody else may delete the dialog. Closing a replaced
    // confirmation does not run its action, as its confirm button was not clicked.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog = dialog;
    // open() returns at once with the dialog modal to its window. Code after a showDialog() call
    // runs before the user has answered, so answers have to come through the dialog's signals.
    dialog->open();
}

void GeneralSettingsView::showMessage(const QString &title, const QString &text)
{
    auto *box = new QMessageBox(this);
    giveSensibleWidth(box);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(title);
    // Plain: a transport's reason is outside text.
    box->setInformativeText(text);
    // As the box's only button it also serves as its escape button, so Escape and the window's
    // close button work here.
    box->addButton(m_language.localizedString(LK("general_ok")), QMessageBox::AcceptRole);
    showDialog(box);
}

// Takes the action by value and moves it into the connection below, because this method returns
// long before the user answers. Whatever the action captures must still exist by then; the callers
// capture only this, which is also the connection's context.
void GeneralSettingsView::confirm(const QString &titleKey, const QString &messageKey, const QString &buttonKey,
                                  std::function<void()> action)
{
    auto *box = new QMessageBox(this);
    giveSensibleWidth(box);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(m_language.localizedString(titleKey));
    box->setTextFormat(Qt::PlainText);
    box->setText(m_language.localizedString(titleKey));
    box->setInformativeText(m_language.localizedString(messageKey));
    QPushButton *confirmButton = box->addButton(m_language.localizedString(buttonKey), QMessageBox::DestructiveRole);
    confirmButton->setObjectName(QStringLiteral("confirmButton"));
    QPushButton *cancel = box->addButton(m_language.localizedString(LK("general_cancel")), QMessageBox::RejectRole);
    // With the focus on cancel, pressing Enter as soon as the box appears does not start the
    // action.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    // Closing it any other way (Escape, the window's close button) cancels.
    connect(box, &QMessageBox::finished, this, [box, confirmButton, action = std::move(action)] {
        // Compares the button, since the number finished carries has no fixed meaning for buttons
        // added with their own text. The box still exists here: deletion on close waits for the
        // event loop.
        if (box->clickedButton() == confirmButton)
            action();
    });
    showDialog(box);
}

// Rereads every value whichever one changed, so it can be called at any time after construction
// and as often as needed.
void GeneralSettingsView::refresh()
{
    // Filling the controls is not a choice of the user's.
    {
        // Each blocker lasts until the end of its braces, so a control is silent only while it is
        // being filled.
        const QSignalBlocker blocker(m_appearance);
        m_appearance->setCurrentIndex(appearanceSegmentIndex(m_model->appearanceMode()));
    }
    {
        const QSignalBlocker blocker(m_languagePicker);
        // findData() gives -1 for a language without an item, and the box then shows none as
        // chosen.
        m_languagePicker->setCurrentIndex(m_languagePicker->findData(static_cast<int>(m_model->language())));
    }
    {
        const QSignalBlocker blocker(m_coloredIcon);
        m_coloredIcon->setChecked(m_model->coloredIcon());
    }
    {
        const QSignalBlocker blocker(m_launchAtLogin);
        m_launchAtLogin->setChecked(m_model->launchAtLogin());
    }
    // The note follows the last change: a later one that took effect clears it.
    const auto failure = m_model->launchAtLoginFailure();
    // The key is set before the note becomes visible. Without a failure the old key stays, unseen,
    // as the note is hidden below.
    if (failure)
        m_launchAtLoginFailure->setKey(launchAtLoginFailureKey(*failure));
    m_launchAtLoginNote->setVisible(failure.has_value());
    {
        const QSignalBlocker blocker(m_intervalPicker);
        const auto interval = m_model->updateCheckInterval();
        // A stored text that names no interval shows no item as chosen.
        m_intervalPicker->setCurrentIndex(interval ? m_intervalPicker->findData(static_cast<int>(*interval)) : -1);
    }
    {
        const QSignalBlocker blocker(m_startupCheck);
        m_startupCheck->setChecked(m_model->checkForUpdatesAtStartup());
    }
    // One flag drives both widgets, so the row is blocked exactly while the indicator shows.
    const bool checking = m_model->isCheckingForUpdates();
    m_checkNow->setActionsBlocked(checking);
    m_checking->setVisible(checking);
}

} // namespace kestrune
