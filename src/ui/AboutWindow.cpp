/*
 * Builds the About window's contents in code and rebuilds them whole when asked. The constructor
 * sets up what lasts as long as the window (outer layout, title updater, close shortcuts) and then
 * calls buildContent(), which puts a new content widget into that layout. rebuildContent() takes
 * the same path again, so texts are looked up anew and the old rows are dropped. Clicks on a row
 * run the callback given to addRow(), which reaches the URL opener or the Feedback callback held
 * by the window.
 */
#include "ui/AboutWindow.h"

#include "core/BundleVersion.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "platform/Clock.h"
#include "ui/kit/Divider.h"
#include "ui/kit/KitAccessibility.h"
#include "ui/kit/KitInput.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WindowTitleUpdater.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QVBoxLayout>

namespace kestrune {

namespace {

// Dynamic property holding a row's Row value as an int; addRow() writes it and row() searches by
// it.
const char kRowProperty[] = "kestruneAboutRow";

PlainLabel *secondaryLabel(const QString &text, TextStyle style, QWidget *parent)
{
    auto *label = new PlainLabel(text, parent);
    label->setTextStyle(style);
    label->setForeground(ThemeColor::Secondary);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

AboutRow::AboutRow(const QString &symbol, const QString &title, QWidget *parent)
    : ClickableRow(parent)
{
    // The button's own text is not painted, since paintEvent() does not call the base class; the
    // label below shows the title.
    setText(title);
    setAccessibleName(title);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    auto *icon = new SymbolView(symbol, ThemeColor::Primary, this);
    icon->setFixedSize(20, 16);
    row->addWidget(icon);
    m_title = new PlainLabel(title, this);
    m_title->setTextStyle(TextStyle::Body);
    m_title->setWordWrap(true);
    // The stretch factor gives the title all spare width. That holds the arrow at the far edge and
    // makes the gap that hitButton() can refuse.
    row->addWidget(m_title, 1);
    auto *arrow = new SymbolView(QStringLiteral("arrow.up.right"), ThemeColor::Secondary, this);
    arrow->setFixedSize(12, 12);
    row->addWidget(arrow);
    m_arrow = arrow;
    // The title is a drawing of the row, as the symbols are by themselves:
    // clicks and hover go to the button.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AboutRow::paintEvent(QPaintEvent *)
{
    if (!hasKeyboardFocus() && !isDown())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Inset by 1 because the 2-wide pen straddles the path: in a row 370 wide the path runs from 1
    // to 369 and the stroke covers 0 to 370, so nothing is clipped.
    path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    if (isDown())
        painter.fillPath(path, theme::withOpacity(theme::color(ThemeColor::Accent, palette()), 0.15));
    // Drawn after the fill, so a row pressed while it has keyboard focus shows both.
    if (hasKeyboardFocus()) {
        painter.setPen(QPen(theme::color(ThemeColor::Accent, palette()), 2));
        painter.drawPath(path);
    }
}

bool AboutRow::hitButton(const QPoint &pos) const
{
    if (!ClickableRow::hitButton(pos))
        return false;
    if (!m_onlyWhereDrawn)
        return true;
    // From the row's start to the end of the title's text, and the arrow;
    // the full height of the row.
    const QRect text = m_title->fontMetrics().boundingRect(
        m_title->contentsRect(), int(m_title->alignment()) | Qt::TextWordWrap, m_title->text());
    // The text rectangle is in the label's coordinates, so the label's x is added to get the
    // row's. With the label at 32, text ending at 90 and the arrow at 352, presses up to 122 and
    // from 352 on count, while 200 misses.
    return pos.x() <= m_title->x() + text.right() || pos.x() >= m_arrow->x();
}

AboutWindow::AboutWindow(LanguageManager &languageManager, Clock &clock, std::function<void()> openFeedbackTab,
                         UrlOpener openUrl, MakerLinks links, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_languageManager(languageManager)
    , m_clock(clock)
    , m_openFeedbackTab(std::move(openFeedbackTab))
    , m_openUrl(std::move(openUrl))
    , m_links(std::move(links))
{
    installKitAccessibility();
    installKitInput();
    setWindowTitle(m_languageManager.localizedString(LK("window_about_title")));
    m_outer = new QVBoxLayout(this);
    m_outer->setContentsMargins(0, 0, 0, 0);
    // Sized by its content; the user cannot resize it.
    m_outer->setSizeConstraint(QLayout::SetFixedSize);
    // Needs m_outer, which receives the content widget.
    buildContent();

    new WindowTitleUpdater(this, LK("window_about_title"), m_languageManager, &clock);

    // Escape as well: the window offers nothing to confirm or cancel.
    for (const QKeySequence &key : {QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)}) {
        auto *closeShortcut = new QShortcut(key, this);
        connect(closeShortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

AboutRow *AboutWindow::row(Row which) const
{
    if (!m_content)
        return nullptr;
    for (AboutRow *r : m_content->findChildren<AboutRow *>()) {
        // An unset property also reads as 0, the value of Website, so each AboutRow in the content
        // has to come from addRow().
        if (r->property(kRowProperty).toInt() == static_cast<int>(which))
            return r;
    }
    return nullptr;
}

// Call only once m_content points to the new widget, as it becomes the row's parent and the place
// where row() looks.
AboutRow *AboutWindow::addRow(QVBoxLayout *rows, Row which, const QString &symbol, const QString &titleKey,
                              std::function<void()> action)
{
    auto *r = new AboutRow(symbol, m_languageManager.localizedString(titleKey), m_content);
    r->setProperty(kRowProperty, static_cast<int>(which));
    r->setClicksOnlyWhereDrawn(which != Row::Feedback);
    connect(r, &QAbstractButton::clicked, this, std::move(action));
    rows->addWidget(r);
    return r;
}

void AboutWindow::buildContent()
{
    if (m_content) {
        // Deletion waits for the event loop, so the old contents outlive this call. Hiding them
        // and taking them out of the layout keeps them from showing or counting towards the
        // window's size meanwhile.
        m_content->hide();
        m_outer->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = new QWidget(this);
    m_content->setFixedWidth(kWidth);
    // Only a minimum: longer translations wrap within the fixed width and make the window taller.
    m_content->setMinimumHeight(kMinimumHeight);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 20, 0, 30);
    column->setSpacing(20);

    auto *header = new QVBoxLayout;
    header->setSpacing(12);
    auto *symbol = new SymbolView(QStringLiteral("shield.checkered"), ThemeColor::Blue, m_content);
    symbol->setFixedSize(64, 64);
    header->addWidget(symbol, 0, Qt::AlignHCenter);
    // The name is a fixed string in every language.
    auto *name = new PlainLabel(QStringLiteral("Kestrune"), m_content);
    name->setFont(theme::font(TextStyle::Title, QFont::Bold));
    name->setAlignment(Qt::AlignHCenter);
    header->addWidget(name, 0, Qt::AlignHCenter);
    auto *version = secondaryLabel(
        fillPlaceholders(m_languageManager.localizedString(LK("about_version")), {appVersion(), buildNumber()}),
        TextStyle::Subheadline, m_content);
    version->setObjectName(QStringLiteral("aboutVersion"));
    header->addWidget(version);
    column->addLayout(header);

    column->addWidget(new Divider(Qt::Horizontal, m_content));
    auto *description =
        secondaryLabel(m_languageManager.localizedString(LK("about_description")), TextStyle::Body, m_content);
    description->setObjectName(QStringLiteral("aboutDescription"));
    description->setContentsMargins(40, 0, 40, 0);
    column->addWidget(description);
    column->addWidget(new Divider(Qt::Horizontal, m_content));

    auto *rows = new QVBoxLayout;
    rows->setContentsMargins(40, 0, 40, 0);
    rows->setSpacing(12);
    // A link missing from this build has no row.
    const auto link = [this](const QUrl &url) {
        // The URL is captured by value because the closure outlives the reference passed in. An
        // empty opener makes the click do nothing.
        return [this, url] {
            if (m_openUrl)
                m_openUrl(url);
        };
    };
    if (m_links.site)
        addRow(rows, Row::Website, QStringLiteral("globe"), LK("about_website"), link(*m_links.site));
    if (m_links.contact)
        addRow(rows, Row::Contact, QStringLiteral("envelope"), LK("about_contact"), link(*m_links.contact));
    if (m_links.donation)
        addRow(rows, Row::Support, QStringLiteral("cup.and.saucer.fill"), LK("about_support"), link(*m_links.donation));
    AboutRow *feedback =
        addRow(rows, Row::Feedback, QStringLiteral("bubble.left.and.bubble.right"), LK("feedback_title"), [this] {
            if (m_openFeedbackTab)
                m_openFeedbackTab();
        });
    feedback->setCursor(Qt::PointingHandCursor);
    column->addLayout(rows);
    // Takes up the height left when the contents need less than the minimum, which keeps the
    // footer at the bottom.
    column->addStretch(1);

    auto *footer = new QVBoxLayout;
    footer->setSpacing(4);
    // The year is read when the contents are built, so an open window keeps it until the next
    // rebuild. QString::number() adds no digit grouping: 2025 stays "2025", not "2,025".
    auto *year = secondaryLabel(fillPlaceholders(m_languageManager.localizedString(LK("about_copyright %lld")),
                                                 {QString::number(m_clock.now().date().year())}),
                                TextStyle::Caption, m_content);
    year->setObjectName(QStringLiteral("aboutCopyright"));
    footer->addWidget(year);
    auto *rights =
        secondaryLabel(m_languageManager.localizedString(LK("about_rights")), TextStyle::Caption2, m_content);
    rights->setObjectName(QStringLiteral("aboutRights"));
    footer->addWidget(rights);
    column->addLayout(footer);

    // In a window already on screen, the layout shows the new widget on a later event loop turn,
    // so its rows are not yet visible when rebuildContent() returns.
    m_outer->addWidget(m_content);
}

void AboutWindow::rebuildContent()
{
    buildContent();
}

} // namespace kestrune
