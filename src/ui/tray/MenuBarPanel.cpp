/*
 * Fills a frameless popup with two status rows and four menu items, places it next to an anchor
 * rectangle and turns clicks into signals. For a status row, a manager's state is read into
 * StatusRowValues, mapped to a StatusRowLook and then built into widgets. Rows are not patched in
 * place: a manager or language change replaces the whole content, on a later event loop turn while
 * the panel is visible, or at the next opening while it is hidden. Each build also refills
 * m_focusOrder, which the arrow keys, the Tab chain and the restoring of focus after a rebuild
 * depend on.
 */
#include "ui/tray/MenuBarPanel.h"

#include "core/handlers/BrowserManager.h"
#include "core/handlers/EmailClientManager.h"
#include "core/handlers/ProtectionStatus.h"
#include "core/i18n/LanguageManager.h"
#include "core/i18n/Localization.h"
#include "platform/Console.h"
#include "ui/kit/Divider.h"
#include "ui/kit/PlainLabel.h"
#include "ui/kit/PopupAccessibility.h"
#include "ui/kit/SegmentedLabel.h"
#include "ui/kit/SymbolView.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrune {

namespace {

// The part both row kinds share. Without a current default the name falls back to the translated
// status_none text, so it can be shown as it is. Without a target, targetName stays unset, and
// shouldBeLine() and stateWords() then leave out the "should be" part.
StatusRowValues rowValues(const QString &titleKey, const HandlerManager &manager, const LanguageManager &language)
{
    const std::optional<HandlerEntry> &current = manager.currentDefault();
    const std::optional<HandlerEntry> target = manager.target();
    StatusRowValues v;
    v.titleKey = titleKey;
    v.name = current ? current->name : language.localizedString(LK("status_none"));
    if (target)
        v.targetName = target->name;
    v.isProtected = manager.isProtected();
    v.isMismatch = isMismatch(manager);
    return v;
}

// Fixed English words for summary(), independent of the chosen language. A protected mismatch
// whose target is named X gives "mismatch, protected, should be X"; with no target it stops after
// "protected".
QString stateWords(const StatusRowValues &v)
{
    QString words;
    if (v.isMismatch)
        words = v.isProtected ? QStringLiteral("mismatch, protected") : QStringLiteral("not protected, mismatch");
    else
        words = v.isProtected ? QStringLiteral("protected") : QStringLiteral("not protected");
    if (v.isMismatch && v.targetName)
        words += QStringLiteral(", should be ") + Console::sanitized(*v.targetName);
    return words;
}

} // namespace

StatusRowValues browserRowValues(const BrowserManager &manager, const LanguageManager &language)
{
    return rowValues(LK("status_default_browser"), manager, language);
}

StatusRowValues emailRowValues(const EmailClientManager &manager, const LanguageManager &language)
{
    return rowValues(LK("status_default_email"), manager, language);
}

// The first segment has the colour of the shield, so the icon and the leading word agree. For
// example, unprotected with a mismatch gives a red cross shield followed by "not protected" in
// red, the separator and "mismatch" in orange.
StatusRowLook statusRowLook(bool isProtected, bool isMismatch)
{
    const StatusSegment mismatch{LK("status_mismatch"), ThemeColor::Orange};
    const StatusSegment isGuarded{LK("status_protected"), ThemeColor::Green};
    const StatusSegment notGuarded{LK("status_not_protected"), ThemeColor::Red};
    // The empty key marks this piece as the separator. buildStatusRow() tests for it and puts the
    // dot there instead of looking up a translation.
    const StatusSegment separator{QString(), ThemeColor::Secondary};
    if (isMismatch && isProtected)
        return {QStringLiteral("exclamationmark.shield.fill"), ThemeColor::Orange, {mismatch, separator, isGuarded}};
    // The case above has returned for a protected mismatch, so the handler is unprotected here.
    // Testing isMismatch alone first would swallow the orange case.
    if (isMismatch)
        return {QStringLiteral("xmark.shield.fill"), ThemeColor::Red, {notGuarded, separator, mismatch}};
    if (isProtected)
        return {QStringLiteral("checkmark.shield.fill"), ThemeColor::Green, {isGuarded}};
    return {QStringLiteral("xmark.shield.fill"), ThemeColor::Red, {notGuarded}};
}

QString rowHeading(const StatusRowValues &values, const LanguageManager &language)
{
    // The table decides how heading and name are joined (French spaces the
    // colon, Chinese and Japanese write a full-width one).
    return fillPlaceholders(language.localizedString(LK("status_row_heading %@ %@")),
                            {language.localizedString(values.titleKey), values.name});
}

// Both the visible label and the accessible name of a row use this result, so nullopt removes the
// line from the two together.
std::optional<QString> shouldBeLine(const StatusRowValues &values, const LanguageManager &language)
{
    if (!values.isMismatch || !values.targetName)
        return std::nullopt;
    return fillPlaceholders(language.localizedString(LK("status_should_be %@")), {*values.targetName});
}

namespace panel {

// buildStatusRow() cuts off the first character and puts a no-break space in its place, so this
// text has to begin with exactly one ordinary space.
QString separator()
{
    return QStringLiteral(" \u30FB ");
}

// Used here only for the text beside the item: keyPressEvent() does not match this sequence. Qt
// maps Qt::CTRL to the Command key on macOS.
QKeySequence settingsShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Comma);
}

QKeySequence quitShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Q);
}

// NativeText follows the platform's way of writing keys, for instance "Ctrl+," on Windows and
// Linux and the Command symbol on macOS.
QString settingsShortcutText()
{
    return settingsShortcut().toString(QKeySequence::NativeText);
}

QString quitShortcutText()
{
    return quitShortcut().toString(QKeySequence::NativeText);
}

// Centres the popup on the anchor, below it in the upper half of the screen and above it
// otherwise, then pushes it back inside the screen. Example: a 24 by 24 anchor at (1800, 0), a 280
// by 300 popup and a 1920 by 1080 screen at the origin. The centre is (1811, 11), which gives x =
// 1671 and y = 23 + 1 + 4 = 28; x is then limited to 1920 - 280 = 1640, so the result is (1640,
// 28).
QPoint placement(const QRect &anchor, const QSize &popup, const QRect &screenArea)
{
    constexpr int kGap = 4;
    // An empty anchor stands for a point. QRect's right and bottom edges lie one less than left
    // plus width and top plus height, so center() of a zero-size rectangle can be a pixel off;
    // topLeft() is the point itself.
    const QPoint centre = anchor.isEmpty() ? anchor.topLeft() : anchor.center();
    int x = centre.x() - popup.width() / 2;
    int y;
    const bool upperHalf = centre.y() < screenArea.center().y();
    if (anchor.isEmpty())
        y = upperHalf ? anchor.top() + kGap : anchor.top() - kGap - popup.height();
    else
        y = upperHalf ? anchor.bottom() + 1 + kGap : anchor.top() - kGap - popup.height();
    // popup() passes a null rectangle when no screen is found; the position is then left as
    // computed.
    if (screenArea.isValid()) {
        // std::clamp is undefined when its upper bound is below the lower one. For a 280 wide
        // popup on a 200 wide screen at 0 the upper bound would be -80; std::max raises it to 0,
        // and the popup lines up with the left edge.
        x = std::clamp(x, screenArea.left(), std::max(screenArea.left(), screenArea.right() + 1 - popup.width()));
        y = std::clamp(y, screenArea.top(), std::max(screenArea.top(), screenArea.bottom() + 1 - popup.height()));
    }
    return {x, y};
}

} // namespace panel

PanelButton::PanelButton(QWidget *parent)
    : ClickableRow(parent)
{
    setCursor(Qt::PointingHandCursor);
}

// Asks for keyboard focus and not for focus in general, because popup() focuses the first row on
// opening and that alone should not light it.
bool PanelButton::isHighlighted() const
{
    return isHovered() || isDown() || hasKeyboardFocus();
}

// Paints nothing but the tint. The icon and texts are child widgets, which Qt draws afterwards on
// top of it.
void PanelButton::paintEvent(QPaintEvent *)
{
    if (!isHighlighted())
        return;
    QPainter painter(this);
    const qreal opacity = isDown() ? 0.22 : 0.12;
    painter.fillRect(rect(), theme::withOpacity(theme::color(ThemeColor::Accent, palette()), opacity));
}

// Both managers and the language manager are kept by reference and have to outlive the panel. All
// three change signals lead to the same slot, since each of them can alter any row's text or
// height.
MenuBarPanel::MenuBarPanel(BrowserManager &browserManager, EmailClientManager &emailClientManager,
                           LanguageManager &languageManager, QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_browserManager(browserManager)
    , m_emailClientManager(emailClientManager)
    , m_languageManager(languageManager)
{
    setObjectName(QStringLiteral("menuBarPanel"));
    setWindowTitle(QStringLiteral("Kestrune"));
    // Listed in the application's accessibility tree while it is open.
    listPopupForAssistiveTechnology(this);
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(kWidth);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 4, 0, 4);
    m_layout->setSpacing(0);

    connect(&m_browserManager, &HandlerManager::changed, this, &MenuBarPanel::scheduleRebuild);
    connect(&m_emailClientManager, &HandlerManager::changed, this, &MenuBarPanel::scheduleRebuild);
    connect(&m_languageManager, &LanguageManager::changed, this, &MenuBarPanel::scheduleRebuild);
    rebuildNow();
}

MenuBarPanel::~MenuBarPanel() = default;

// Merges several requests into one build: if both managers and the language change in the same
// turn, the first call queues the timer and the other two return at once.
void MenuBarPanel::rebuild()
{
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    // With the panel as context object, Qt drops the call if the panel is destroyed first. The
    // flag is cleared before building, so a change reported during the build can queue another
    // one.
    QTimer::singleShot(0, this, [this] {
        m_rebuildQueued = false;
        rebuildNow();
    });
}

void MenuBarPanel::scheduleRebuild()
{
    // A hidden panel is brought up to date when it opens.
    if (!isVisible()) {
        // rebuildNow() clears this mark again, whether popup() or showEvent() calls it.
        m_stale = true;
        return;
    }
    rebuild();
}

// Replaces the content at once. The focused position is looked up before the old rows go, because
// buildContent() overwrites m_focusOrder. The position can be carried over as an index since each
// build lists the same six places in the same order.
void MenuBarPanel::rebuildNow()
{
    m_stale = false;
    // The rows are replaced: the focus goes to the same place in the new ones.
    int focused = -1;
    bool byKeyboard = false;
    for (int i = 0; i < m_focusOrder.size(); ++i) {
        if (m_focusOrder[i] && m_focusOrder[i]->hasFocus()) {
            focused = i;
            byKeyboard = m_focusOrder[i]->hasKeyboardFocus();
        }
    }
    // The old content leaves the layout and the panel immediately, so it no longer counts towards
    // the size. Its deletion waits for the event loop, so a row whose own handler led here is not
    // destroyed while that handler runs.
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->hide();
        m_content->setParent(nullptr);
        m_content->deleteLater();
    }
    m_content = buildContent();
    m_layout->addWidget(m_content);
    fitToContent();
    if (focused >= 0 && focused < m_focusOrder.size() && isVisible()) {
        // Added to a shown panel, the content would only show on a later turn.
        m_content->show();
        // The reason carries the highlight over: a row reached by key stays lit after the rebuild,
        // and one that merely had the focus stays unlit.
        m_focusOrder[focused]->setFocus(byKeyboard ? Qt::TabFocusReason : Qt::PopupFocusReason);
    }
}

QWidget *MenuBarPanel::buildContent()
{
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("panelContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QWidget *browserRow = buildStatusRow(browserRowValues(m_browserManager, m_languageManager),
                                         QStringLiteral("browserRow"), SettingsTab::Browser);
    QWidget *emailRow = buildStatusRow(emailRowValues(m_emailClientManager, m_languageManager),
                                       QStringLiteral("emailRow"), SettingsTab::Email);
    column->addWidget(browserRow);
    column->addWidget(new Divider(Qt::Horizontal, content));
    column->addWidget(emailRow);
    column->addWidget(new Divider(Qt::Horizontal, content));

    PanelButton *settings =
        buildItem(LK("menu_settings"), panel::settingsShortcutText(), QStringLiteral("settingsItem"));
    PanelButton *feedback = buildItem(LK("feedback_title"), QString(), QStringLiteral("feedbackItem"));
    PanelButton *about = buildItem(LK("menu_about"), QString(), QStringLiteral("aboutItem"));
    PanelButton *quit = buildItem(LK("menu_quit"), panel::quitShortcutText(), QStringLiteral("quitItem"));
    column->addWidget(settings);
    column->addWidget(feedback);
    column->addWidget(about);
    column->addWidget(new Divider(Qt::Horizontal, content));
    column->addWidget(quit);

    connect(settings, &PanelButton::clicked, this,
            [this] { act([this] { Q_EMIT settingsTabRequested(SettingsTab::General); }); });
    connect(feedback, &PanelButton::clicked, this,
            [this] { act([this] { Q_EMIT settingsTabRequested(SettingsTab::Feedback); }); });
    connect(about, &PanelButton::clicked, this, [this] { act([this] { Q_EMIT aboutRequested(); }); });
    connect(quit, &PanelButton::clicked, this, [this] { act([this] { Q_EMIT quitRequested(); }); });

    // The row buttons are found by the name buildStatusRow() composes, "browserRow" plus "Button".
    // If only one side is renamed, findChild() returns null and focusOrder() skips that row. The
    // order here has to follow the order on screen.
    m_focusOrder = {browserRow->findChild<PanelButton *>(QStringLiteral("browserRowButton")),
                    emailRow->findChild<PanelButton *>(QStringLiteral("emailRowButton")),
                    settings,
                    feedback,
                    about,
                    quit};
    // setTabOrder() needs both widgets in the same window. The items are created without a parent
    // and join this one when added to the column, so the chain can only be set after that.
    for (int i = 1; i < m_focusOrder.size(); ++i)
        setTabOrder(m_focusOrder[i - 1], m_focusOrder[i]);
    return content;
}

QWidget *MenuBarPanel::buildStatusRow(const StatusRowValues &values, const QString &objectName, SettingsTab tab)
{
    const StatusRowLook look = statusRowLook(values.isProtected, values.isMismatch);

    // The margin lies outside the button, so only the row itself reacts.
    auto *frame = new QWidget;
    frame->setObjectName(objectName);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(12, 8, 12, 8);
    frameLayout->setSpacing(0);

    auto *button = new PanelButton(frame);
    button->setObjectName(objectName + QStringLiteral("Button"));
    frameLayout->addWidget(button);

    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);

    auto *shield = new SymbolView(look.symbol, look.color, button);
    shield->setObjectName(QStringLiteral("shield"));
    shield->setFixedSize(40, 40);
    row->addWidget(shield, 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->setContentsMargins(0, 0, 0, 0);

    // No text has a line limit: each wraps within the 280 of the panel, and
    // the panel grows to hold the lines.
    auto *title = new PlainLabel(m_languageManager.localizedString(values.titleKey), button);
    title->setObjectName(QStringLiteral("title"));
    title->setTextStyle(TextStyle::Caption);
    title->setForeground(ThemeColor::Secondary);
    title->setWordWrap(true);
    texts->addWidget(title);

    auto *name = new PlainLabel(values.name, button);
    name->setObjectName(QStringLiteral("name"));
    name->setFont(theme::systemFont(18, QFont::Bold));
    name->setForeground(ThemeColor::Primary);
    name->setWordWrap(true);
    texts->addWidget(name);

    const std::optional<QString> line = shouldBeLine(values, m_languageManager);
    if (line) {
        auto *shouldBe = new PlainLabel(*line, button);
        shouldBe->setObjectName(QStringLiteral("shouldBe"));
        shouldBe->setTextStyle(TextStyle::Caption);
        shouldBe->setForeground(ThemeColor::Primary);
        shouldBe->setWordWrap(true);
        texts->addWidget(shouldBe);
    }

    // One text of coloured pieces, so that a long status breaks between
    // words like any other line. The separator is glued to the word before
    // it: a line never starts with the dot.
    QList<LabelSegment> segments;
    QStringList keys;
    QStringList spoken;
    for (const StatusSegment &segment : look.segments) {
        keys.append(segment.key);
        // The separator is coloured and shown but not added to spoken, so a screen reader hears
        // the states divided by commas and no dot. Its key still goes into segmentKeys, which has
        // three entries for a mismatch and one otherwise.
        if (segment.key.isEmpty()) {
            segments.append({QChar(0x00A0) + panel::separator().mid(1), segment.color});
            continue;
        }
        const QString text = m_languageManager.localizedString(segment.key);
        segments.append({text, segment.color});
        spoken.append(text);
    }
    auto *statusLine = new SegmentedLabel(button);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    statusLine->setProperty("segmentKeys", keys);
    statusLine->setFont(theme::systemFont(14, QFont::Medium));
    statusLine->setSegments(segments);
    texts->addWidget(statusLine);

    row->addLayout(texts, 1);

    // What a screen reader says for the row: heading, name, status and, on
    // a mismatch, what it should be.
    QStringList description{rowHeading(values, m_languageManager)};
    description += spoken;
    if (line)
        description.append(*line);
    button->setAccessibleName(description.join(QStringLiteral(", ")));

    // tab is captured by value in both lambdas, because the parameter is gone by the time of a
    // click.
    connect(button, &PanelButton::clicked, this,
            [this, tab] { act([this, tab] { Q_EMIT settingsTabRequested(tab); }); });
    return frame;
}

// Returns a button without a parent; the caller has to put it in a layout, which gives it an
// owner. An empty shortcut leaves out the second label.
PanelButton *MenuBarPanel::buildItem(const QString &key, const QString &shortcut, const QString &objectName)
{
    // Here the margin belongs to the button: the whole band reacts.
    auto *button = new PanelButton;
    button->setObjectName(objectName);
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(12, 6, 12, 6);

    const QString text = m_languageManager.localizedString(key);
    auto *label = new PlainLabel(text, button);
    label->setObjectName(QStringLiteral("label"));
    label->setTextStyle(TextStyle::Body);
    label->setWrapInFreeWidth();
    row->addWidget(label, 1);
    // The name is the item's; the keys are the tray's actions', added to the
    // panel.
    button->setAccessibleName(text);
    if (!shortcut.isEmpty()) {
        auto *keys = new PlainLabel(shortcut, button);
        keys->setObjectName(QStringLiteral("shortcut"));
        keys->setTextStyle(TextStyle::Body);
        keys->setForeground(ThemeColor::Secondary);
        row->addWidget(keys);
    }
    return button;
}

// Hiding comes first, so hideEvent() emits closed() before the action emits its own request, and
// whatever that request opens does not compete with a popup still on screen.
void MenuBarPanel::act(const std::function<void()> &action)
{
    // A desktop popup goes away once one of its items is chosen.
    hide();
    action();
}

// Rebuilds even when nothing is marked stale, which also keeps showEvent() from building a second
// time. The size has to be settled before the placement, and the placement before show(), so the
// panel appears where it belongs.
void MenuBarPanel::popup(const QRect &anchor)
{
    rebuildNow();
    // Without a usable anchor the panel opens at the mouse pointer, passed as a zero-size
    // rectangle that placement() treats as a point.
    const QRect at = anchor.isValid() && !anchor.isEmpty() ? anchor : QRect(QCursor::pos(), QSize(0, 0));
    QScreen *screen = QGuiApplication::screenAt(at.center());
    // An anchor can lie outside every screen; the pointer's screen and then the primary one take
    // its place.
    if (!screen)
        screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    fitToContent();
    move(panel::placement(at, size(), area));
    show();
    raise();
    activateWindow();
    // Focus on the first row, for the keyboard and for a screen reader; the
    // highlight waits until a key moves it.
    if (!m_focusOrder.isEmpty() && m_focusOrder.first())
        m_focusOrder.first()->setFocus(Qt::PopupFocusReason);
}

void MenuBarPanel::fitToContent()
{
    // The height the wrapped texts need at the panel's own width
    // (adjustSize() would ask at the width of the widest unwrapped text).
    m_layout->activate();
    // The larger value wins, so wrapped texts get all their lines and the height does not drop
    // below the layout's minimum.
    resize(kWidth, std::max(m_layout->totalMinimumSize().height(), m_layout->totalHeightForWidth(kWidth)));
}

// The pointers are good only until the content is replaced, so callers should fetch the list anew
// instead of keeping it.
QList<PanelButton *> MenuBarPanel::focusOrder() const
{
    QList<PanelButton *> buttons;
    for (const QPointer<PanelButton> &b : m_focusOrder) {
        if (b)
            buttons.append(b);
    }
    return buttons;
}

void MenuBarPanel::moveFocus(int step)
{
    const QList<PanelButton *> buttons = focusOrder();
    if (buttons.isEmpty())
        return;
    qsizetype at = -1;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->hasFocus())
            at = i;
    }
    // From no focus, Down goes to the first and Up to the last; at the ends
    // it goes round, as in a menu.
    const qsizetype n = buttons.size();
    // In C++ the remainder of a negative number is negative, so n is added before the second
    // remainder. With six buttons, Up from the first gives (-1 + 6) % 6 = 5, and Down from the
    // last gives 6 % 6 = 0.
    const qsizetype next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    // The Tab reasons make this count as keyboard focus, which turns on the row's highlight.
    buttons[next]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void MenuBarPanel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Down:
        moveFocus(1);
        break;
    case Qt::Key_Up:
        moveFocus(-1);
        break;
    case Qt::Key_Escape:
        hide();
        break;
    // Other keys go to the base class, and the early return leaves its decision to accept or
    // ignore the event untouched.
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
}

// Reads the managers directly, so it is current even while a hidden panel still holds old rows.
// The form is "browser: A [protected], email: B [not protected, mismatch, should be C]".
QString MenuBarPanel::summary() const
{
    const StatusRowValues browser = browserRowValues(m_browserManager, m_languageManager);
    const StatusRowValues email = emailRowValues(m_emailClientManager, m_languageManager);
    return QStringLiteral("browser: ") + Console::sanitized(browser.name) + QStringLiteral(" [") + stateWords(browser)
           + QStringLiteral("], email: ") + Console::sanitized(email.name) + QStringLiteral(" [") + stateWords(email)
           + QStringLiteral("]");
}

// Covers a show() that did not come through popup(). The rebuild precedes opened(), so listeners
// find the new rows.
void MenuBarPanel::showEvent(QShowEvent *event)
{
    if (m_stale)
        rebuildNow();
    QFrame::showEvent(event);
    Q_EMIT opened();
}

void MenuBarPanel::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    Q_EMIT closed();
}

bool MenuBarPanel::event(QEvent *event)
{
    // A row that grew or shrank (a longer name, a new status) refits the
    // panel while it is open.
    if (event->type() == QEvent::LayoutRequest) {
        // The base class handles the request first, then the panel takes the height its rows now
        // need.
        const bool handled = QFrame::event(event);
        fitToContent();
        return handled;
    }
    // The popup closes when another window becomes active. Hiding can itself deactivate the
    // window, and the visibility check keeps that second event from calling hide() again.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        hide();
    return QFrame::event(event);
}

} // namespace kestrune
