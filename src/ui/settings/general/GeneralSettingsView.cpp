#include "ui/settings/general/GeneralSettingsView.h"

#include "core/BundleVersion.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "ui/kit/Divider.h"
#include "ui/kit/LocalizedText.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/SwitchToggle.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>

namespace kestrune {

namespace {

constexpr int kSidePadding = 40;
constexpr int kControlWidth = 200;

struct Feature
{
    const char *symbol;
    const char *key;
};

const std::array<Feature, 5> kFeatures{{
    {"shield.fill", "general_feature_1"},
    {"bell.fill", "general_feature_2"},
    {"clock.fill", "general_feature_3"},
    {"arrow.clockwise", "general_feature_4"},
    {"chart.bar.fill", "general_feature_5"},
}};

struct AppearanceSegment
{
    AppearanceMode mode;
    QString key;
};

const std::array<AppearanceSegment, 3> kAppearanceSegments{{
    {AppearanceMode::System, LK("general_appearance_system")},
    {AppearanceMode::Light, LK("general_appearance_light")},
    {AppearanceMode::Dark, LK("general_appearance_dark")},
}};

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
    title->setContentsMargins(sidePadding, 0, sidePadding, 0);
    return title;
}

// A key's text in a secondary colour that follows the palette.
PlainLabel *secondaryText(const QString &key, QWidget *parent, LanguageManager &language)
{
    auto *label = new PlainLabel(parent);
    label->setWordWrap(true);
    label->setForeground(ThemeColor::Secondary);
    label->setText(language.localizedString(key));
    QObject::connect(&language, &LanguageManager::changed, label,
                     [label, key, &language] { label->setText(language.localizedString(key)); });
    return label;
}

} // namespace

GeneralSettingsView::GeneralSettingsView(const GeneralSettingsModel::Dependencies &deps, QWidget *parent)
    : QWidget(parent)
    , m_language(deps.language)
    , m_model(new GeneralSettingsModel(deps, this))
{
    setObjectName(QStringLiteral("generalSettings"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the controls, and the area scrolls to keep the focused one
    // in view; the area itself is no stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scroll);

    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("generalContent"));
    m_sections = new QVBoxLayout(content);
    m_sections->setContentsMargins(0, 0, 0, 20);
    m_sections->setSpacing(24);

    m_sections->addWidget(buildHeader());
    m_sections->addWidget(new Divider(Qt::Horizontal, content));
    m_sections->addWidget(buildFeatures());
    m_sections->addWidget(new Divider(Qt::Horizontal, content));
    m_sections->addWidget(buildPreferences());
    m_sections->addStretch(1);
    scroll->setWidget(content);

    connect(m_model, &GeneralSettingsModel::valuesChanged, this, &GeneralSettingsView::refresh);
    connect(m_model, &GeneralSettingsModel::launchAtLoginFailed, this, [this] {
        m_launchAtLoginNote->show();
        refresh();
    });
    refresh();
}

GeneralSettingsView::~GeneralSettingsView() = default;

void GeneralSettingsView::showEvent(QShowEvent *event)
{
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
        symbol->setFixedWidth(20);
        row->addWidget(symbol, 0, Qt::AlignVCenter);
        auto *text = wrappingText(QString::fromLatin1(f.key), section, m_language);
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
    layout->addWidget(label, 1);
    control->setParent(row);
    layout->addWidget(control, 0, Qt::AlignVCenter);
    // The row's text is the control's only label.
    control->setAccessibleName(label->text());
    connect(&m_language, &LanguageManager::changed, control,
            [control, label] { control->setAccessibleName(label->text()); });
    return row;
}

QWidget *GeneralSettingsView::buildPreferences()
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("generalPreferences"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(sectionTitle(LK("general_settings_title"), section, m_language, kSidePadding));

    auto *rows = new QVBoxLayout;
    rows->setSpacing(12);
    column->addLayout(rows);

    // Appearance: three segments, one chosen.
    auto *segments = new QWidget;
    segments->setMinimumWidth(kControlWidth);
    auto *segmentRow = new QHBoxLayout(segments);
    segmentRow->setContentsMargins(0, 0, 0, 0);
    segmentRow->setSpacing(0);
    m_appearance = new QButtonGroup(segments);
    m_appearance->setExclusive(true);
    for (const AppearanceSegment &s : kAppearanceSegments) {
        auto *button = new QPushButton(segments);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setText(m_language.localizedString(s.key));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_appearance->addButton(button, static_cast<int>(s.mode));
        segmentRow->addWidget(button);
    }
    connect(m_appearance, &QButtonGroup::idClicked, this,
            [this](int id) { m_model->chooseAppearance(static_cast<AppearanceMode>(id)); });
    rows->addWidget(settingsRow(LK("general_appearance"), segments, section));

    m_languagePicker = new QComboBox;
    m_languagePicker->setMinimumWidth(kControlWidth);
    m_languagePicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (AppLanguage language : allAppLanguages())
        m_languagePicker->addItem(languageDisplayName(language), static_cast<int>(language));
    connect(m_languagePicker, &QComboBox::activated, this, [this](int index) {
        m_model->chooseLanguage(static_cast<AppLanguage>(m_languagePicker->itemData(index).toInt()));
    });
    rows->addWidget(settingsRow(LK("general_language"), m_languagePicker, section));

    m_coloredIcon = new SwitchToggle;
    connect(m_coloredIcon, &QAbstractButton::clicked, this, [this](bool on) { m_model->setColoredIcon(on); });
    rows->addWidget(settingsRow(LK("general_colored_icon"), m_coloredIcon, section));

    m_launchAtLogin = new SwitchToggle;
    connect(m_launchAtLogin, &QAbstractButton::clicked, this, [this](bool on) {
        m_launchAtLoginNote->hide();
        m_model->setLaunchAtLogin(on);
    });
    rows->addWidget(settingsRow(LK("general_launch_at_login"), m_launchAtLogin, section));

    // Under the switch, until the next change of it.
    m_launchAtLoginNote = new QWidget(section);
    auto *note = new QHBoxLayout(m_launchAtLoginNote);
    note->setContentsMargins(kSidePadding, 0, kSidePadding, 0);
    m_launchAtLoginFailure = secondaryText(LK("general_launch_at_login_failed"), m_launchAtLoginNote, m_language);
    m_launchAtLoginFailure->setObjectName(QStringLiteral("launchAtLoginFailure"));
    m_launchAtLoginFailure->setTextStyle(TextStyle::Caption);
    m_launchAtLoginFailure->setForeground(ThemeColor::Red);
    note->addWidget(m_launchAtLoginFailure);
    rows->addWidget(m_launchAtLoginNote);
    m_launchAtLoginNote->hide();
    return section;
}

void GeneralSettingsView::refresh()
{
    // Filling the controls is not a choice of the user's.
    {
        const QSignalBlocker blocker(m_appearance);
        if (QAbstractButton *b = m_appearance->button(static_cast<int>(m_model->appearanceMode())))
            b->setChecked(true);
    }
    {
        const QSignalBlocker blocker(m_languagePicker);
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
}

} // namespace kestrune
