/*
 * Builds and drives one settings page for a kind of default handler, browser or email, as a column
 * of group boxes in a scroll area. The constructor creates the widgets once through the build
 * methods; after that retranslate fills the texts that depend on the language alone, and rebuild
 * fills what depends on the manager's state. User actions go to the manager's setters, and the
 * manager's changed signal leads back into rebuild, so the widgets mirror state rather than hold
 * it. The exception is m_selection, which showEvent copies from the stored target and targetChosen
 * updates together with it. Both fill methods use the widget pointers unchecked, so they may run
 * only after the build methods.
 */
#include "ui/settings/handler/HandlerTab.h"

#include "core/i18n/DateTimeText.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/Divider.h"
#include "ui/kit/ElidingComboBox.h"
#include "ui/kit/Icons.h"
#include "ui/kit/MessageBoxWidth.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/RelativeTimeLabel.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/SwitchToggle.h"
#include "ui/kit/SymbolGroupBox.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/TintedButton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>

namespace kestrune {

namespace {

// Ties one text to its key for either kind of tab. The table built from these rows has a fixed
// size of 34: a row too many does not compile, but a missing one leaves a zero-initialised row at
// the end, which reads as RefreshAlertTitle with empty keys. Change the size together with the
// rows.
struct TextRow
{
    // Lookups compare this value and not the row's position, so the rows need not follow the order
    // of the enum.
    HandlerTabText value;
    QString browserKey;
    QString emailKey;
};

// Every key whole, so that the check of the tables finds each one.
// clang-format off
const std::array<TextRow, 34> kTexts{{
    {HandlerTabText::RefreshAlertTitle, LK("browser_refresh_alert_title"), LK("email_refresh_alert_title")},
    {HandlerTabText::RefreshAlertButton, LK("browser_ok"), LK("email_ok")},
    {HandlerTabText::RefreshAlertMessage, LK("browser_refresh_alert_message %lld"), LK("email_refresh_alert_message %lld")},
    {HandlerTabText::StatusTitle, LK("browser_status_title"), LK("email_status_title")},
    {HandlerTabText::TargetTitle, LK("browser_target_title"), LK("email_target_title")},
    {HandlerTabText::StatisticsTitle, LK("browser_statistics_title"), LK("email_statistics_title")},
    {HandlerTabText::MonitoringTitle, LK("browser_monitoring_title"), LK("email_monitoring_title")},
    {HandlerTabText::EventMonitoringTitle, LK("browser_event_monitoring_title"), LK("email_event_monitoring_title")},
    {HandlerTabText::SnoozeTitle, LK("browser_snooze_title"), LK("email_snooze_title")},
    {HandlerTabText::Current, LK("browser_current"), LK("email_current")},
    {HandlerTabText::NoneDetected, LK("browser_none_detected"), LK("email_none_detected")},
    {HandlerTabText::Refresh, LK("browser_refresh"), LK("email_refresh")},
    {HandlerTabText::NoHandlers, LK("browser_no_browsers"), LK("email_no_clients")},
    {HandlerTabText::SelectTarget, LK("browser_select_target"), LK("email_select_target")},
    {HandlerTabText::None, LK("browser_none"), LK("email_none")},
    {HandlerTabText::BundleId, LK("browser_bundle_id %@"), LK("email_bundle_id %@")},
    {HandlerTabText::AlreadyDefault, LK("browser_already_default"), LK("email_already_default")},
    {HandlerTabText::WaitingPrompt, LK("browser_waiting_prompt"), LK("email_waiting_prompt")},
    {HandlerTabText::Stop, LK("browser_stop"), LK("email_stop")},
    {HandlerTabText::SetNow, LK("browser_set_now"), LK("email_set_now")},
    {HandlerTabText::SetFailed, LK("browser_set_failed"), LK("email_set_failed")},
    {HandlerTabText::SelectDescription, LK("browser_select_description"), LK("email_select_description")},
    {HandlerTabText::ChangesDetected, LK("browser_changes_detected"), LK("email_changes_detected")},
    {HandlerTabText::LastChange, LK("browser_last_change"), LK("email_last_change")},
    {HandlerTabText::EnableMonitoring, LK("browser_enable_monitoring"), LK("email_enable_monitoring")},
    {HandlerTabText::SelectToEnable, LK("browser_select_to_enable"), LK("email_select_to_enable")},
    {HandlerTabText::CheckInterval, LK("browser_check_interval"), LK("email_check_interval")},
    {HandlerTabText::CheckOnLogin, LK("browser_check_on_login"), LK("email_check_on_login")},
    {HandlerTabText::CheckOnWake, LK("browser_check_on_wake"), LK("email_check_on_wake")},
    {HandlerTabText::CheckOnUnlock, LK("browser_check_on_unlock"), LK("email_check_on_unlock")},
    {HandlerTabText::SnoozeDuration, LK("browser_snooze_duration"), LK("email_snooze_duration")},
    {HandlerTabText::SnoozeDescription, LK("browser_snooze_description"), LK("email_snooze_description")},
    {HandlerTabText::CurrentlySnoozed, LK("browser_currently_snoozed"), LK("email_currently_snoozed")},
    {HandlerTabText::ResetSnooze, LK("browser_reset_snooze"), LK("email_reset_snooze")},
}};
// clang-format on

constexpr int kColumnMargin = 20;
constexpr int kSectionSpacing = 20;

// Makes a real widget around a margin-free horizontal layout, so that a whole row can be shown or
// hidden with one setVisible call. A negative spacing leaves the style's default in place, while 0
// would put the items edge to edge.
QWidget *row(QWidget *parent, int spacing = -1)
{
    auto *w = new QWidget(parent);
    auto *layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return w;
}

// The cast is unchecked, so pass only widgets made by row(), whose layout is known to be a
// QHBoxLayout.
QHBoxLayout *rowLayout(QWidget *row)
{
    return static_cast<QHBoxLayout *>(row->layout());
}

// Returns the label it was given, so calls can be nested inside wrapping() and addWidget(). To set
// a weight without a colour, pass std::nullopt for the colour, as buildStatus does for the current
// name.
PlainLabel *styled(PlainLabel *label, TextStyle style, std::optional<ThemeColor> colour = std::nullopt,
                   std::optional<QFont::Weight> weight = std::nullopt)
{
    if (weight)
        label->setTextStyle(style, *weight);
    else
        label->setTextStyle(style);
    if (colour)
        label->setForeground(*colour);
    return label;
}

// Texts wrap rather than being cut, in every language and font size.
PlainLabel *wrapping(PlainLabel *label)
{
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

// Two absent handlers count as the same and an absent one differs from a present one. Two present
// ones are compared by bundle identifier alone, so a handler whose name changed is still the same
// handler.
bool sameHandler(const std::optional<HandlerEntry> &a, const std::optional<HandlerEntry> &b)
{
    if (!a || !b)
        return !a && !b;
    return a->bundleIdentifier == b->bundleIdentifier;
}

// Keeps the items while their number matches the cases and only rewrites their texts, which is how
// a language change reaches the picker. Item i stands for cases.at(i), and onCaseChosen relies on
// that order. A current value that is not among the cases gives index -1, so nothing is selected.
template<typename Enum>
void fillCases(QComboBox *picker, const QList<Enum> &cases, Enum current, LanguageManager &language)
{
    const QSignalBlocker blocker(picker);
    if (picker->count() != cases.size()) {
        picker->clear();
        for (Enum c : cases)
            picker->addItem(QString(), toRawValue(c));
    }
    for (int i = 0; i < cases.size(); ++i)
        picker->setItemText(i, language.localizedString(displayNameKey(cases.at(i))));
    picker->setCurrentIndex(int(cases.indexOf(current)));
}

// A user's choice in a picker filled by fillCases reaches the manager's
// setter, unless it is the value the manager already holds.
template<typename Enum>
void onCaseChosen(QComboBox *picker, QList<Enum> (*cases)(), HandlerManager &manager,
                  Enum (HandlerManager::*current)() const, void (HandlerManager::*set)(Enum))
{
    // QComboBox emits activated only for a user's choice, not when fillCases moves the index, so
    // filling never ends in a setter. The manager is captured by reference and must outlive the
    // picker; the picker is the context object, so the connection ends with it.
    QObject::connect(picker, &QComboBox::activated, picker, [cases, &manager, current, set](int index) {
        const QList<Enum> all = cases();
        // The signal also comes when the user picks the entry that is already current, and the
        // comparison with the manager's value stops that from becoming a write.
        if (index < 0 || index >= all.size() || all.at(index) == (manager.*current)())
            return;
        (manager.*set)(all.at(index));
    });
}

} // namespace

// Lists the texts in table order, one per row, which is also the order of the keys in allKeys().
QList<HandlerTabText> allHandlerTabTexts()
{
    QList<HandlerTabText> out;
    for (const TextRow &r : kTexts)
        out.append(r.value);
    return out;
}

// Searches the rows from the top and returns the key for this configuration's side. A text without
// a row gives a null string, which text() would pass on as the key.
QString HandlerTabConfig::key(HandlerTabText text) const
{
    for (const TextRow &r : kTexts) {
        if (r.value == text)
            return texts == Texts::Browser ? r.browserKey : r.emailKey;
    }
    return QString();
}

// Covers one side of the table only: a browser configuration yields no email keys, so checking
// both sides takes both configurations.
QStringList HandlerTabConfig::allKeys() const
{
    QStringList keys;
    for (HandlerTabText t : allHandlerTabTexts())
        keys.append(key(t));
    return keys;
}

// With AtMost the pickers follow their contents and stop growing at these widths: 300 for the
// target, 200 for the interval and the snooze duration.
HandlerTabConfig HandlerTabConfig::browser()
{
    HandlerTabConfig c;
    c.texts = Texts::Browser;
    c.targetSymbol = QStringLiteral("globe");
    c.targetPickerWidth = 300;
    c.targetPickerRule = WidthRule::AtMost;
    c.settingPickerWidth = 200;
    c.settingPickerRule = WidthRule::AtMost;
    return c;
}

// With Exactly the pickers keep these widths whatever they contain, so a short name does not make
// the target picker narrower than 250.
HandlerTabConfig HandlerTabConfig::email()
{
    HandlerTabConfig c;
    c.texts = Texts::Email;
    c.targetSymbol = QStringLiteral("envelope");
    c.targetPickerWidth = 250;
    c.targetPickerRule = WidthRule::Exactly;
    c.settingPickerWidth = 200;
    c.settingPickerRule = WidthRule::Exactly;
    return c;
}

// The manager, language and clock are kept by reference and must outlive the tab, while the
// configuration is moved in. m_selection stays empty here; the stored target is first read when
// the tab is shown.
HandlerTab::HandlerTab(HandlerManager &manager, HandlerTabConfig config, LanguageManager &language, Clock &clock,
                       QWidget *parent)
    : QWidget(parent)
    , m_manager(manager)
    , m_config(std::move(config))
    , m_language(language)
    , m_clock(clock)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = newScrollPage(this);
    outer->addWidget(m_scroll);

    // Created without a parent, since setWidget below hands it to the scroll area. The sections
    // still find their parent meanwhile, because the column is already installed on it and
    // addSection asks the column for its parent widget.
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kColumnMargin, kColumnMargin, kColumnMargin, kColumnMargin);
    column->setSpacing(kSectionSpacing);
    buildStatus(column);
    buildTarget(column);
    buildStatistics(column);
    buildMonitoring(column);
    buildEvents(column);
    buildSnooze(column);
    column->addStretch(1);
    // QScrollArea::setWidget takes ownership of the content and also switches on its background
    // filling. The call that switches it off must therefore stay after this one.
    m_scroll->setWidget(content);
    // The scroll area paints the window background, not a list's.
    content->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);

    connect(&m_manager, &HandlerManager::changed, this, &HandlerTab::rebuild);
    // A new language needs both steps: retranslate covers the fixed texts, while the bundle ID
    // line, the picker entries and the failure description are put together in rebuild.
    connect(&m_language, &LanguageManager::changed, this, [this] {
        retranslate();
        rebuild();
    });
    retranslate();
    rebuild();
}

HandlerTab::~HandlerTab() = default;

// Resolves the text to its browser or email key and looks that up in the language in force at the
// moment of the call, so a result that is stored goes stale when the language changes.
QString HandlerTab::text(HandlerTabText t) const
{
    return m_language.localizedString(m_config.key(t));
}

// The label starts out empty and gets its text from retranslate. Its raw pointer stays in
// m_keyedLabels for the life of the tab, so a keyed label must not be deleted earlier. Labels that
// show data from the manager are created directly instead.
PlainLabel *HandlerTab::keyed(HandlerTabText t, QWidget *parent)
{
    auto *label = new PlainLabel(parent);
    m_keyedLabels.emplace_back(label, t);
    return label;
}

// m_sections and m_sectionTitles are parallel: retranslate pairs them by index, so both must grow
// together. The index is the order of building, from 0 for the status section to 5 for snooze, and
// section(index) depends on it.
SymbolGroupBox *HandlerTab::addSection(QVBoxLayout *column, HandlerTabText title, const QString &symbol, int spacing)
{
    auto *box = new SymbolGroupBox(symbol, QString(), column->parentWidget());
    box->contentLayout()->setSpacing(spacing);
    m_sections.push_back(box);
    m_sectionTitles.push_back(title);
    column->addWidget(box);
    return box;
}

// A label and its control, the control at the trailing edge; the label wraps
// and names the control for assistive technology.
QWidget *HandlerTab::labelledRow(HandlerTabText label, QWidget *control, QWidget *parent)
{
    // Adding the control to the row's layout moves it under the row widget, whatever parent it was
    // created with. Hiding the row therefore hides the control too, as rebuild does with
    // m_pickerRow.
    QWidget *r = row(parent);
    PlainLabel *l = wrapping(keyed(label, r));
    l->setBuddy(control);
    rowLayout(r)->addWidget(l, 1);
    rowLayout(r)->addWidget(control, 0, Qt::AlignRight | Qt::AlignVCenter);
    // Recorded by text and not as a finished string, so that retranslate can set the accessible
    // name again in a new language.
    m_namedControls.emplace_back(control, label);
    return r;
}

// Exactly pins the minimum and maximum width alike, while AtMost sets only the upper limit. With a
// limit of 200, contents that need 120 ask for 120, and contents that need 260 stop at 200.
void HandlerTab::applyPickerWidth(QComboBox *picker, int width, HandlerTabConfig::WidthRule rule)
{
    if (rule == HandlerTabConfig::WidthRule::Exactly) {
        picker->setFixedWidth(width);
    } else {
        // This policy measures the contents again whenever they change, which matters because the
        // entries are filled in after this call and are rewritten on a language change.
        picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        picker->setMaximumWidth(width);
    }
}

void HandlerTab::buildStatus(QVBoxLayout *column)
{
    SymbolGroupBox *box = addSection(column, HandlerTabText::StatusTitle, QStringLiteral("info.circle"), 12);
    QWidget *r = row(box);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(
        wrapping(styled(keyed(HandlerTabText::Current, r), TextStyle::Subheadline, ThemeColor::Secondary)));
    // Shares its place with the label below; rebuild shows one of the two, depending on whether
    // the manager reports a current default. It is not keyed, because its text is a handler's name
    // and not a translation.
    m_currentName = wrapping(styled(new PlainLabel(r), TextStyle::Title3, std::nullopt, QFont::Medium));
    m_noneDetected = wrapping(styled(keyed(HandlerTabText::NoneDetected, r), TextStyle::Title3, ThemeColor::Secondary));
    texts->addWidget(m_currentName);
    texts->addWidget(m_noneDetected);
    rowLayout(r)->addLayout(texts, 1);

    m_refreshButton = new TintedButton(TintedButton::Look::Bordered, r);
    m_refreshButton->setIcon(icons::icon(QStringLiteral("arrow.clockwise")));
    rowLayout(r)->addWidget(m_refreshButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_refreshButton, &QAbstractButton::clicked, this, [this] {
        // The rescan and the new read come first, so the alert counts what
        // this refresh found.
        m_manager.refresh();
        openRefreshAlert();
    });
    box->contentLayout()->addWidget(r);
}

// Lays out every state of the section at once and leaves the choice to later calls: rebuild
// switches between the empty notice and the picker row and shows or hides the selection column,
// and updateSelectionStatus picks one of the three status rows.
void HandlerTab::buildTarget(QVBoxLayout *column)
{
    SymbolGroupBox *box = addSection(column, HandlerTabText::TargetTitle, m_config.targetSymbol, 12);
    QVBoxLayout *content = box->contentLayout();

    m_noHandlers = wrapping(styled(keyed(HandlerTabText::NoHandlers, box), TextStyle::Body, ThemeColor::Secondary));
    // Read back after styled() has set the font, so that the italic is added to the chosen text
    // style and not to the widget's default font.
    QFont italic = m_noHandlers->font();
    italic.setItalic(true);
    m_noHandlers->setFont(italic);
    content->addWidget(m_noHandlers);

    m_targetPicker = new ElidingComboBox(box);
    applyPickerWidth(m_targetPicker, m_config.targetPickerWidth, m_config.targetPickerRule);
    connect(m_targetPicker, &QComboBox::activated, this, &HandlerTab::targetChosen);
    m_pickerRow = labelledRow(HandlerTabText::SelectTarget, m_targetPicker, box);
    content->addWidget(m_pickerRow);

    m_selectionColumn = new QWidget(box);
    auto *selection = new QVBoxLayout(m_selectionColumn);
    selection->setContentsMargins(0, 0, 0, 0);
    selection->setSpacing(8);
    // Not keyed, because its text has a placeholder that rebuild fills with the selected handler's
    // identifier.
    m_bundleId = wrapping(styled(new PlainLabel(m_selectionColumn), TextStyle::Caption, ThemeColor::Secondary));
    m_bundleId->setTextInteractionFlags(Qt::TextSelectableByMouse);
    selection->addWidget(m_bundleId);

    // Each state fills the row and keeps its content at the trailing edge,
    // so a long prompt has the whole width to wrap in.
    QWidget *statusRow = row(m_selectionColumn);

    // The three state rows sit side by side in statusRow with the same stretch. Hidden widgets
    // take no room in a layout, so the one that is visible gets the whole width.
    m_alreadyRow = row(statusRow, 6);
    auto *check = new SymbolView(QStringLiteral("checkmark.circle.fill"), ThemeColor::Green, m_alreadyRow);
    rowLayout(m_alreadyRow)->addStretch(1);
    rowLayout(m_alreadyRow)->addWidget(check);
    PlainLabel *already =
        styled(keyed(HandlerTabText::AlreadyDefault, m_alreadyRow), TextStyle::Subheadline, ThemeColor::Green);
    already->setWrapOnlyWhenNarrow();
    rowLayout(m_alreadyRow)->addWidget(already);
    rowLayout(statusRow)->addWidget(m_alreadyRow, 1);

    m_waitingRow = row(statusRow, 12);
    QWidget *prompt = row(m_waitingRow, 8);
    m_busy = new BusyIndicator(prompt);
    rowLayout(prompt)->addStretch(1);
    rowLayout(prompt)->addWidget(m_busy);
    PlainLabel *waiting =
        styled(keyed(HandlerTabText::WaitingPrompt, prompt), TextStyle::Caption, ThemeColor::Secondary);
    waiting->setWrapOnlyWhenNarrow();
    rowLayout(prompt)->addWidget(waiting);
    // The indicator has no text of its own, so it borrows the prompt beside it as its accessible
    // name.
    m_namedControls.emplace_back(m_busy, HandlerTabText::WaitingPrompt);
    rowLayout(m_waitingRow)->addWidget(prompt, 1);
    m_stopButton = new TintedButton(TintedButton::Look::Bordered, m_waitingRow);
    m_stopButton->setTint(ThemeColor::Red);
    m_stopButton->setControlSize(TintedButton::Size::Small);
    connect(m_stopButton, &QAbstractButton::clicked, this, [this] { m_manager.cancelChange(); });
    rowLayout(m_waitingRow)->addWidget(m_stopButton);
    rowLayout(statusRow)->addWidget(m_waitingRow, 1);

    m_setNowRow = row(statusRow, 12);
    m_setNowButton = new TintedButton(TintedButton::Look::Prominent, m_setNowRow);
    // The Set now state also applies when nothing is selected, though its column is hidden then.
    // The check keeps the dereference valid however the click comes about.
    connect(m_setNowButton, &QAbstractButton::clicked, this, [this] {
        if (m_selection)
            m_manager.setDefault(*m_selection);
    });
    rowLayout(m_setNowRow)->addStretch(1);
    rowLayout(m_setNowRow)->addWidget(m_setNowButton);
    rowLayout(statusRow)->addWidget(m_setNowRow, 1);

    selection->addWidget(statusRow);
    // Under the button it failed for, with the whole width to wrap in.
    m_setFailed =
        wrapping(styled(keyed(HandlerTabText::SetFailed, m_selectionColumn), TextStyle::Caption, ThemeColor::Red));
    m_setFailed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    selection->addWidget(m_setFailed);
    // The system's own words for a refused write (an unreadable file, say).
    m_setFailedReason = wrapping(styled(new PlainLabel(m_selectionColumn), TextStyle::Caption, ThemeColor::Secondary));
    m_setFailedReason->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    selection->addWidget(m_setFailedReason);
    content->addWidget(m_selectionColumn);

    content->addWidget(
        wrapping(styled(keyed(HandlerTabText::SelectDescription, box), TextStyle::Caption, ThemeColor::Secondary)));
}

void HandlerTab::buildStatistics(QVBoxLayout *column)
{
    SymbolGroupBox *box = addSection(column, HandlerTabText::StatisticsTitle, QStringLiteral("chart.bar"), 12);
    QVBoxLayout *content = box->contentLayout();

    m_changeCount = styled(new PlainLabel(box), TextStyle::Body, ThemeColor::Secondary, QFont::Medium);
    QWidget *countRow = row(box);
    rowLayout(countRow)->addWidget(wrapping(keyed(HandlerTabText::ChangesDetected, countRow)), 1);
    rowLayout(countRow)->addWidget(m_changeCount, 0, Qt::AlignRight | Qt::AlignVCenter);
    content->addWidget(countRow);

    // Kept as a member because it comes and goes with the row below it: without a recorded change,
    // rebuild hides both and the count stands alone.
    m_lastChangeDivider = new Divider(Qt::Horizontal, box);
    content->addWidget(m_lastChangeDivider);
    m_lastChangeRow = row(box);
    rowLayout(m_lastChangeRow)->addWidget(wrapping(keyed(HandlerTabText::LastChange, m_lastChangeRow)), 1);
    auto *dates = new QVBoxLayout;
    dates->setSpacing(2);
    m_lastChangeRelative = new RelativeTimeLabel(m_lastChangeRow, &m_clock);
    styled(m_lastChangeRelative, TextStyle::Body, ThemeColor::Secondary, QFont::Medium);
    m_lastChangeRelative->setAlignment(Qt::AlignRight);
    m_lastChangeDate = styled(new PlainLabel(m_lastChangeRow), TextStyle::Caption, ThemeColor::Secondary);
    m_lastChangeDate->setAlignment(Qt::AlignRight);
    dates->addWidget(m_lastChangeRelative, 0, Qt::AlignRight);
    dates->addWidget(m_lastChangeDate, 0, Qt::AlignRight);
    rowLayout(m_lastChangeRow)->addLayout(dates);
    content->addWidget(m_lastChangeRow);
}

void HandlerTab::buildMonitoring(QVBoxLayout *column)
{
    SymbolGroupBox *box = addSection(column, HandlerTabText::MonitoringTitle, QStringLiteral("eye"), 12);
    QVBoxLayout *content = box->contentLayout();

    m_monitoringSwitch = new SwitchToggle(box);
    // A button emits clicked on activation but not on setChecked, so showing the manager's state
    // in rebuild does not call this setter. The argument is the state after the click.
    connect(m_monitoringSwitch, &QAbstractButton::clicked, this,
            [this](bool on) { m_manager.setMonitoringEnabled(on); });
    content->addWidget(labelledRow(HandlerTabText::EnableMonitoring, m_monitoringSwitch, box));

    // Shown exactly while the switch above is disabled, that is while the manager has no stored
    // target, to tell the user why.
    m_selectToEnable =
        wrapping(styled(keyed(HandlerTabText::SelectToEnable, box), TextStyle::Caption, ThemeColor::Orange));
    content->addWidget(m_selectToEnable);
    content->addWidget(new Divider(Qt::Horizontal, box));

    m_intervalPicker = new QComboBox(box);
    applyPickerWidth(m_intervalPicker, m_config.settingPickerWidth, m_config.settingPickerRule);
    onCaseChosen(m_intervalPicker, allCheckIntervals, m_manager, &HandlerManager::checkInterval,
                 &HandlerManager::setCheckInterval);
    content->addWidget(labelledRow(HandlerTabText::CheckInterval, m_intervalPicker, box));
}

void HandlerTab::buildEvents(QVBoxLayout *column)
{
    SymbolGroupBox *box = addSection(column, HandlerTabText::EventMonitoringTitle, QStringLiteral("bolt"), 8);
    QVBoxLayout *content = box->contentLayout();
    struct EventRow
    {
        HandlerTabText label;
        // Points at the tab's own member pointer, so that the loop below can store each new switch
        // where rebuild and the accessors look for it.
        SwitchToggle **control;
        void (HandlerManager::*setter)(bool);
    };
    const std::array<EventRow, 3> rows{{
        {HandlerTabText::CheckOnLogin, &m_loginSwitch, &HandlerManager::setCheckOnLogin},
        {HandlerTabText::CheckOnWake, &m_wakeSwitch, &HandlerManager::setCheckOnWake},
        {HandlerTabText::CheckOnUnlock, &m_unlockSwitch, &HandlerManager::setCheckOnUnlock},
    }};
    for (const EventRow &r : rows) {
        auto *toggle = new SwitchToggle(box);
        *r.control = toggle;
        // Copied out because the lambda lives as long as the connection, while rows and the loop's
        // reference into it end with this method.
        const auto setter = r.setter;
        connect(toggle, &QAbstractButton::clicked, this, [this, setter](bool on) { (m_manager.*setter)(on); });
        content->addWidget(labelledRow(r.label, toggle, box));
    }
}

void HandlerTab::buildSnooze(QVBoxLayout *column)
{
    SymbolGroupBox *box = addSection(column, HandlerTabText::SnoozeTitle, QStringLiteral("moon.zzz"), 12);
    QVBoxLayout *content = box->contentLayout();

    m_snoozePicker = new QComboBox(box);
    applyPickerWidth(m_snoozePicker, m_config.settingPickerWidth, m_config.settingPickerRule);
    onCaseChosen(m_snoozePicker, allSnoozeDurations, m_manager, &HandlerManager::snoozeDuration,
                 &HandlerManager::setSnoozeDuration);
    content->addWidget(labelledRow(HandlerTabText::SnoozeDuration, m_snoozePicker, box));
    content->addWidget(
        wrapping(styled(keyed(HandlerTabText::SnoozeDescription, box), TextStyle::Caption, ThemeColor::Secondary)));

    // The divider and the row below it are shown together, and only while the manager reports a
    // snooze; the duration picker above stays in view either way.
    m_snoozedDivider = new Divider(Qt::Horizontal, box);
    content->addWidget(m_snoozedDivider);
    m_snoozedRow = row(box, 8);
    rowLayout(m_snoozedRow)
        ->addWidget(new SymbolView(QStringLiteral("moon.zzz.fill"), ThemeColor::Orange, m_snoozedRow));
    PlainLabel *snoozed =
        styled(keyed(HandlerTabText::CurrentlySnoozed, m_snoozedRow), TextStyle::Caption, ThemeColor::Orange);
    snoozed->setWordWrap(true);
    rowLayout(m_snoozedRow)->addWidget(snoozed, 1);
    m_resetSnoozeButton = new TintedButton(TintedButton::Look::Prominent, m_snoozedRow);
    m_resetSnoozeButton->setTint(ThemeColor::Orange);
    m_resetSnoozeButton->setControlSize(TintedButton::Size::Small);
    connect(m_resetSnoozeButton, &QAbstractButton::clicked, this, [this] { m_manager.resetSnooze(); });
    rowLayout(m_snoozedRow)->addWidget(m_resetSnoozeButton);
    content->addWidget(m_snoozedRow);
}

void HandlerTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Shown afresh (not restored from the taskbar): the selection mirrors
    // the stored target again. Filling it writes nothing back.
    if (!event->spontaneous()) {
        // rebuild does not read the stored target into m_selection, so this is where a target that
        // was changed elsewhere reaches the picker. It is also the first time the selection is set
        // at all, since the constructor leaves it empty.
        m_selection = m_manager.target();
        rebuild();
    }
}

// Handles only texts that need no value from the manager, so it must be followed by rebuild when
// the language changes. The buttons are named one by one because m_keyedLabels holds labels only.
void HandlerTab::retranslate()
{
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        m_sections[i]->setTitle(text(m_sectionTitles[i]));
    for (const auto &[label, key] : m_keyedLabels)
        label->setText(text(key));
    for (const auto &[control, key] : m_namedControls)
        control->setAccessibleName(text(key));
    m_refreshButton->setText(text(HandlerTabText::Refresh));
    m_stopButton->setText(text(HandlerTabText::Stop));
    m_setNowButton->setText(text(HandlerTabText::SetNow));
    m_resetSnoozeButton->setText(text(HandlerTabText::ResetSnooze));
}

// Can run any number of times, since it overwrites and adds nothing up. It calls no setter on the
// manager; one that announced a change from here would lead straight back into this method.
void HandlerTab::rebuild()
{
    // Current default.
    const std::optional<HandlerEntry> &current = m_manager.currentDefault();
    m_currentName->setText(current ? current->name : QString());
    m_currentName->setVisible(current.has_value());
    m_noneDetected->setVisible(!current.has_value());

    // Target.
    const bool empty = m_manager.installedHandlers().isEmpty();
    m_noHandlers->setVisible(empty);
    m_pickerRow->setVisible(!empty);
    fillTargetPicker();
    // The column needs both an installed list and a selection. A selected handler that is no
    // longer installed still shows its identifier as long as some other handler is installed.
    m_selectionColumn->setVisible(!empty && m_selection.has_value());
    if (m_selection)
        m_bundleId->setText(fillPlaceholders(text(HandlerTabText::BundleId), {m_selection->bundleIdentifier}));
    // Comes after the column's visibility is set, because the focus handling in there asks whether
    // the column is visible.
    updateSelectionStatus();

    // Statistics, in the system locale.
    const QLocale system = QLocale::system();
    m_changeCount->setText(countText(m_manager.changeCount(), system));
    const std::optional<QDateTime> last = m_manager.lastChange();
    m_lastChangeDivider->setVisible(last.has_value());
    m_lastChangeRow->setVisible(last.has_value());
    m_lastChangeRelative->setDateTime(last);
    m_lastChangeDate->setText(last ? shortDateTimeText(*last, system) : QString());

    // Monitoring and event checks.
    const bool monitoring = m_manager.monitoringEnabled();
    // Taken from the stored target and not from m_selection, because monitoring works on what the
    // manager holds.
    const bool hasTarget = m_manager.target().has_value();
    {
        const QSignalBlocker blocker(m_monitoringSwitch);
        m_monitoringSwitch->setChecked(monitoring);
    }
    m_monitoringSwitch->setEnabled(hasTarget);
    m_selectToEnable->setVisible(!hasTarget);
    fillCases(m_intervalPicker, allCheckIntervals(), m_manager.checkInterval(), m_language);
    // With monitoring off, the interval and the three event switches are greyed out but still show
    // their stored values. The snooze picker is not tied to monitoring and stays enabled.
    m_intervalPicker->setEnabled(monitoring);
    const std::array<std::pair<SwitchToggle *, bool>, 3> events{{
        {m_loginSwitch, m_manager.checkOnLogin()},
        {m_wakeSwitch, m_manager.checkOnWake()},
        {m_unlockSwitch, m_manager.checkOnUnlock()},
    }};
    for (const auto &[toggle, on] : events) {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(on);
        toggle->setEnabled(monitoring);
    }

    // Snooze.
    fillCases(m_snoozePicker, allSnoozeDurations(), m_manager.snoozeDuration(), m_language);
    // Sampled once per rebuild. The tab runs no timer for it, so when a snooze ends the row
    // disappears at the next rebuild.
    const bool snoozed = m_manager.isSnoozed();
    m_snoozedDivider->setVisible(snoozed);
    m_snoozedRow->setVisible(snoozed);
}

// Item 0 is the None entry and handler i sits at item i + 1. With three handlers the picker holds
// four items and the last handler is item 3; targetChosen subtracts the 1 again.
void HandlerTab::fillTargetPicker()
{
    const QSignalBlocker blocker(m_targetPicker);
    // Holds names as well as identifiers, so a renamed handler also causes a refill. If no handler
    // is installed on the first run, this list equals the empty m_pickerEntries, and only the
    // count check, 0 items against 1, gets the None entry added.
    std::vector<std::pair<QString, QString>> entries;
    for (const HandlerEntry &e : m_manager.installedHandlers())
        entries.emplace_back(e.bundleIdentifier, e.name);
    // Refilled only when the list changed, so that an open popup stays put.
    if (entries != m_pickerEntries || m_targetPicker->count() != int(entries.size()) + 1) {
        m_targetPicker->clear();
        m_targetPicker->addItem(QString());
        for (const auto &[id, name] : entries)
            m_targetPicker->addItem(name, id);
        m_pickerEntries = std::move(entries);
    }
    // Set on every call and not only on a refill, because the word for None changes with the
    // language while the handler list stays the same.
    m_targetPicker->setItemText(0, text(HandlerTabText::None));

    int index = 0;
    if (m_selection) {
        // Stays -1 if the loop finds no match. A selection that is the second of three installed
        // handlers ends up as index 2, and no selection at all keeps the 0 from above.
        index = -1;
        for (std::size_t i = 0; i < m_pickerEntries.size(); ++i) {
            if (m_pickerEntries[i].first == m_selection->bundleIdentifier)
                index = int(i) + 1;
        }
    }
    // A stored target that is not installed: no entry is chosen (and none is
    // made to look chosen); its name stands in the picker as a placeholder.
    m_targetPicker->setPlaceholderText(index < 0 ? m_selection->name : QString());
    // Comes last because clearing and refilling the list moves the current index, and because -1
    // must be set explicitly for the placeholder to show.
    m_targetPicker->setCurrentIndex(index);
}

// Exactly one of already, waiting and setNow is true, and one row shows for it. Holding the
// default comes first: if the selected handler is the default while the manager still reports a
// change in progress, the green row shows and not the wait.
void HandlerTab::updateSelectionStatus()
{
    // Read before any row is hidden, because hiding the focused button makes Qt move the focus
    // elsewhere and the question could no longer be answered.
    const QWidget *focused = focusWidget();
    const bool buttonHadFocus = focused == m_setNowButton || focused == m_stopButton;

    const bool already = m_selection && m_manager.holdsDefault(*m_selection);
    const bool waiting = !already && m_manager.isChanging();
    const bool setNow = !already && !waiting;
    m_alreadyRow->setVisible(already);
    m_waitingRow->setVisible(waiting);
    m_setNowRow->setVisible(setNow);
    // A failure is told under the button, for the handler it was about.
    const bool failed = setNow && m_selection && (m_manager.changeTimedOut() || !m_manager.changeFailure().isEmpty())
                        && m_manager.failedRequestId() == m_selection->bundleIdentifier;
    // If a request for one handler failed and the user then picks another, the identifiers differ
    // and nothing is shown. Going back to the first brings the message back for as long as the
    // manager keeps the failure.
    m_setFailed->setVisible(failed);
    m_setFailedReason->setText(failed ? m_manager.changeFailure() : QString());
    // A timeout may come without a reason; then only the general line above is shown, and no empty
    // label takes up room.
    m_setFailedReason->setVisible(failed && !m_manager.changeFailure().isEmpty());
    // What shows beside the buttons without the focus moving is their
    // description, which screen readers are told of and read with them:
    // the wait with Stop, the failure with Set now.
    m_stopButton->setAccessibleDescription(waiting ? text(HandlerTabText::WaitingPrompt) : QString());
    QString failure;
    if (failed) {
        failure = text(HandlerTabText::SetFailed);
        if (!m_manager.changeFailure().isEmpty())
            failure += QLatin1Char(' ') + m_manager.changeFailure();
    }
    // Set on every pass, so an empty string removes the description of an earlier failure once it
    // no longer applies.
    m_setNowButton->setAccessibleDescription(failure);

    // Keyboard users stay on the button that took the place of the one they pressed.
    if (buttonHadFocus && m_selectionColumn->isVisible()) {
        // Pressing Set now hides that button when the wait begins, so the focus goes to Stop, and
        // it returns to Set now if the change is cancelled or fails. Once the handler is the
        // default there is no button in the row, and the focus is left alone.
        if (waiting)
            m_stopButton->setFocus(Qt::OtherFocusReason);
        else if (setNow)
            m_setNowButton->setFocus(Qt::OtherFocusReason);
    }
}

// Index 0 is the None entry and leaves chosen empty, which clears the stored target. Index 1 is
// the first installed handler.
void HandlerTab::targetChosen(int index)
{
    std::optional<HandlerEntry> chosen;
    if (index > 0) {
        const qsizetype i = index - 1;
        const QList<HandlerEntry> &installed = m_manager.installedHandlers();
        if (i < installed.size())
            chosen = installed.at(i);
    }
    // Picking the entry that is already selected ends here, so it neither writes the target nor
    // rebuilds the tab.
    if (sameHandler(chosen, m_selection))
        return;
    // Updated before the manager is told: if setTarget announces a change, rebuild runs inside
    // that call and would otherwise put the picker back on the old selection.
    m_selection = chosen;
    // The one writer of the target in this tab.
    m_manager.setTarget(chosen);
    // Needed even if the manager announces nothing, because the identifier line and the status
    // rows follow m_selection, which has just changed.
    rebuild();
}

// Allows one alert at a time. The alert deletes itself on closing and m_refreshAlert is a
// QPointer, so it turns null by itself; the next refresh can then open a new alert, and
// isRefreshAlertShown() needs no bookkeeping.
void HandlerTab::openRefreshAlert()
{
    if (m_refreshAlert)
        return;
    auto *alert = new QMessageBox(this);
    giveSensibleWidth(alert);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setIcon(QMessageBox::Information);
    alert->setTextFormat(Qt::PlainText);
    alert->setWindowTitle(text(HandlerTabText::RefreshAlertTitle));
    alert->setText(text(HandlerTabText::RefreshAlertTitle));
    // The number is read when the alert is built and is not updated while it is open. It is the
    // length of the installed list, whatever is selected.
    alert->setInformativeText(fillPlaceholders(text(HandlerTabText::RefreshAlertMessage),
                                               {QString::number(qint64(m_manager.installedHandlers().size()))}));
    alert->addButton(text(HandlerTabText::RefreshAlertButton), QMessageBox::AcceptRole);
    m_refreshAlert = alert;
    // open() returns at once and shows the alert modal to its window, unlike exec(), which would
    // run a nested event loop inside the button's click handler.
    alert->open();
}

} // namespace kestrune
