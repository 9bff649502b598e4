/*
 * Shows a dialog announcing a new version, with a section for copying an upgrade command when the
 * install came through brew. The constructor builds the widgets mostly without text; retranslate()
 * fills them in at its end and again on each language change. The message is made by
 * messageHtml(), and its links go through httpsUrl() to the opener the caller supplied. The copy
 * button's look follows m_isCopied through showCopyState(). The Later button and reject() both end
 * in dismissUpdate(), where the caller's callback takes precedence over closing.
 */
#include "ui/updates/UpdateAvailableView.h"

#include "core/HttpsUrl.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "core/updates/InlineMarkdown.h"
#include "platform/Clock.h"
#include "ui/kit/Icons.h"
#include "ui/kit/KitInput.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kestrune {

namespace {

// "#AARRGGBB", which style sheets read with its alpha.
QString cssColor(const QColor &color)
{
    // Half-opaque black gives "#80000000"; the default name format would drop the alpha.
    return color.name(QColor::HexArgb);
}

} // namespace

UpdateAvailableView::UpdateAvailableView(LanguageManager &languageManager, Clock &clock, QString version,
                                         bool isBrewInstall, std::function<void()> onDismiss, UrlOpener openUrl,
                                         QWidget *parent)
    : QDialog(parent)
    , m_languageManager(languageManager)
    , m_clock(clock)
    , m_version(std::move(version))
    , m_isBrewInstall(isBrewInstall)
    , m_onDismiss(std::move(onDismiss))
    , m_openUrl(std::move(openUrl))
{
    installKitInput();
    setObjectName(QStringLiteral("updateAvailableView"));
    setFixedWidth(440);

    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(24, 24, 24, 24);
    stack->setSpacing(20);
    // Holds the dialog at the layout's size hint, so it grows or shrinks when a new language
    // changes the number of lines, and the user cannot resize it.
    stack->setSizeConstraint(QLayout::SetFixedSize);

    auto *icon = new SymbolView(QStringLiteral("arrow.down.circle.fill"), ThemeColor::Blue, this);
    icon->setFixedSize(48, 48);
    stack->addWidget(icon, 0, Qt::AlignHCenter);

    m_title = new PlainLabel(this);
    m_title->setTextStyle(TextStyle::Title2, QFont::Bold);
    m_title->setAlignment(Qt::AlignHCenter);
    stack->addWidget(m_title, 0, Qt::AlignHCenter);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("updateMessage"));
    m_message->setTextFormat(Qt::RichText);
    m_message->setAlignment(Qt::AlignHCenter);
    m_message->setWordWrap(true);
    // 440 less a margin of 24 on each side is 392. A fixed width also gives the wrapped text a
    // definite height, which the dialog's own size depends on.
    m_message->setFixedWidth(440 - 2 * 24);
    // With this on, Qt would open links itself and not emit linkActivated, bypassing the check
    // below.
    m_message->setOpenExternalLinks(false);
    connect(m_message, &QLabel::linkActivated, this, [this](const QString &link) {
        // A link for which httpsUrl() yields nothing is ignored, and so is any link when no opener
        // was given.
        if (const auto url = httpsUrl(link); url && m_openUrl)
            m_openUrl(*url);
    });
    stack->addWidget(m_message, 0, Qt::AlignHCenter);

    // Decided once, at construction. Otherwise the brew members stay unset, which is why
    // retranslate() and showCopyState() test for them.
    if (m_isBrewInstall) {
        auto *section = new QFrame(this);
        section->setObjectName(QStringLiteral("brewSection"));
        const QColor background = theme::withOpacity(theme::color(ThemeColor::ControlBackground), 0.5);
        // The object name in the selector keeps the style on this frame. QLabel derives from
        // QFrame, so a bare QFrame rule would also paint the labels inside.
        section->setStyleSheet(QStringLiteral("QFrame#brewSection { background: ") + cssColor(background)
                               + QStringLiteral("; border-radius: 8px; }"));
        auto *column = new QVBoxLayout(section);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(10);

        // Symbol and hint centred; a hint longer than the sheet is wide
        // wraps beside the symbol, which stays with its first line.
        auto *hintRow = new QHBoxLayout;
        hintRow->setSpacing(4);
        auto *mug = new SymbolView(QStringLiteral("mug.fill"), ThemeColor::Secondary, section);
        mug->setFixedSize(14, 14);
        m_brewHint = new PlainLabel(section);
        m_brewHint->setObjectName(QStringLiteral("brewHint"));
        m_brewHint->setTextStyle(TextStyle::Subheadline);
        m_brewHint->setForeground(ThemeColor::Secondary);
        m_brewHint->setWrapOnlyWhenNarrow();
        // This stretch and its twin after the hint share the spare width equally, which centres
        // the pair, and give way as the hint gets longer.
        hintRow->addStretch(1);
        hintRow->addWidget(mug, 0, Qt::AlignTop);
        hintRow->addWidget(m_brewHint);
        hintRow->addStretch(1);
        column->addLayout(hintRow);

        // The whole width of the section, the text centred in it: aligned in
        // the layout instead, the label would get a guessed width and not the
        // height of its lines.
        m_brewCommandHint = new PlainLabel(section);
        m_brewCommandHint->setObjectName(QStringLiteral("brewCommandHint"));
        m_brewCommandHint->setTextStyle(TextStyle::Caption);
        m_brewCommandHint->setForeground(ThemeColor::Secondary);
        m_brewCommandHint->setAlignment(Qt::AlignHCenter);
        m_brewCommandHint->setWordWrap(true);
        column->addWidget(m_brewCommandHint);

        auto *commandRow = new QHBoxLayout;
        auto *command = new PlainLabel(brewUpgradeCommand(), section);
        command->setObjectName(QStringLiteral("brewCommand"));
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // Takes the family from the system and the size from the theme. The theme font has to be
        // sized in points, because pointSizeF() returns -1 for one sized in pixels.
        mono.setPointSizeF(theme::font(TextStyle::Body).pointSizeF());
        command->setFont(mono);
        command->setTextInteractionFlags(Qt::TextSelectableByMouse);
        command->setStyleSheet(QStringLiteral("QLabel#brewCommand { background: ")
                               + cssColor(theme::color(ThemeColor::ControlBackground))
                               + QStringLiteral("; border-radius: 6px; padding: 6px 12px; }"));
        m_copyButton = new QToolButton(section);
        m_copyButton->setObjectName(QStringLiteral("copyBrewCommand"));
        m_copyButton->setAutoRaise(true);
        m_copyButton->setIconSize(QSize(16, 16));
        connect(m_copyButton, &QToolButton::clicked, this, &UpdateAvailableView::copyBrewCommand);
        commandRow->addWidget(command);
        commandRow->addWidget(m_copyButton);
        column->addLayout(commandRow);
        column->setAlignment(commandRow, Qt::AlignHCenter);

        m_brewSection = section;
        stack->addWidget(section);
        // Gives the button its first icon; retranslate() sets only its tip and accessible name.
        showCopyState();
    }

    m_laterButton = new QPushButton(this);
    m_laterButton->setObjectName(QStringLiteral("laterButton"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Return would then press
    // this one and dismiss the update.
    m_laterButton->setAutoDefault(false);
    connect(m_laterButton, &QPushButton::clicked, this, &UpdateAvailableView::dismissUpdate);
    stack->addWidget(m_laterButton, 0, Qt::AlignHCenter);

    // Comes after all widgets exist, since it writes to each label and button that carries
    // translated text.
    retranslate();
    connect(&m_languageManager, &LanguageManager::changed, this, &UpdateAvailableView::retranslate);
}

QString UpdateAvailableView::messageHtml() const
{
    // The version is outside text: escaped, it shows literally and cannot
    // plant formatting or a link in the rendered message.
    const QString text = fillPlaceholders(m_languageManager.localizedString(LK("update_available_message")),
                                          {escapeInlineMarkdown(m_version)});
    // Converted last, so that markup in the translation takes effect while the version, already
    // escaped, stays plain text. A version such as "2.0*x*" keeps its asterisks.
    return inlineMarkdownToHtml(text);
}

// Sets the texts in place and can run any number of times. The upgrade command is left alone, as
// it is the same in every language.
void UpdateAvailableView::retranslate()
{
    const QString title = m_languageManager.localizedString(LK("update_available_title"));
    setWindowTitle(title);
    m_title->setText(title);
    const QString message = messageHtml();
    m_message->setText(message);
    // A Tab stop only for a link to reach: the label shows no focus itself.
    const bool hasLink = message.contains(QLatin1String("<a "));
    // Worked out anew each time, because one translation may contain a link and another may not.
    m_message->setTextInteractionFlags(hasLink ? Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard
                                               : Qt::NoTextInteraction);
    m_laterButton->setText(m_languageManager.localizedString(LK("update_later_button")));
    // The section stands for all its children: once it is set, both hints and the copy button
    // exist.
    if (m_brewSection) {
        m_brewHint->setText(m_languageManager.localizedString(LK("update_brew_hint")));
        m_brewCommandHint->setText(m_languageManager.localizedString(LK("update_brew_command_hint")));
        const QString copy = m_languageManager.localizedString(LK("update_copy_command"));
        m_copyButton->setToolTip(copy);
        // The button shows a symbol only: the tip is its name.
        m_copyButton->setAccessibleName(copy);
    }
}

void UpdateAvailableView::copyBrewCommand()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(brewUpgradeCommand());
    // Set before showCopyState(), which picks the icon from it.
    m_isCopied = true;
    showCopyState();
    // Each copy clears the tick on its own; a later copy does not prolong it.
    m_clock.callLater(kCopiedTickDuration, this, [this] {
        // If the tick lasts D and a second copy comes at D/2, the first call clears the tick at D,
        // and the second, at 1.5 D, finds it already cleared.
        m_isCopied = false;
        showCopyState();
    });
}

void UpdateAvailableView::showCopyState()
{
    if (!m_copyButton)
        return;
    m_copyButton->setIcon(m_isCopied ? icons::icon(QStringLiteral("checkmark.circle.fill"), ThemeColor::Green)
                                     : icons::icon(QStringLiteral("doc.on.doc"), ThemeColor::Secondary));
    // Mirrors the flag as a dynamic property, so the state can be read from the button itself and
    // not just from its icon.
    m_copyButton->setProperty("copied", m_isCopied);
}

// With a callback set, the dialog does not close itself: hiding or deleting it is left to the
// callback.
void UpdateAvailableView::dismissUpdate()
{
    // The fallback names QDialog::reject() explicitly, because a plain reject() would call the
    // override below and come straight back here.
    if (m_onDismiss)
        m_onDismiss();
    else
        QDialog::reject();
}

// Qt calls this for Escape and when a visible dialog's window is closed, so those count as a
// dismissal just like the button. The callback must not call reject() on this dialog, or the two
// would call each other without end. If it leaves the dialog visible, QDialog ignores the window's
// close request.
void UpdateAvailableView::reject()
{
    dismissUpdate();
}

} // namespace kestrune
