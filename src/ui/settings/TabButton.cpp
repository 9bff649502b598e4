#include "ui/settings/TabButton.h"

#include "ui/kit/ChosenTabStop.h"
#include "ui/kit/KitAccessibility.h"
#include "ui/kit/LocalizedText.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>

#include <QHBoxLayout>
#include <QPainter>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace kestrune {

namespace {
void installSidebarAccessibility();
} // namespace

TabButton::TabButton(LanguageManager &languageManager, const QString &titleKey, const QString &symbol,
                     const QString &tag, QWidget *parent)
    : ClickableRow(parent)
    , m_titleKey(titleKey)
    , m_tag(tag)
{
    installSidebarAccessibility();
    setFocusPolicy(Qt::TabFocus);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(12);
    m_symbol = new SymbolView(symbol, ThemeColor::Primary, this);
    m_symbol->setFixedSize(20, std::max(16, fontMetrics().height()));
    m_title = new LocalizedText(titleKey, this, languageManager);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The title asks for its one line, takes the free width and wraps only
    // where the entry ends.
    m_title->setWrapOnlyWhenNarrow();
    m_title->setWrapInFreeWidth();
    m_symbolColumn = new QVBoxLayout;
    m_symbolColumn->setContentsMargins(0, 0, 0, 0);
    m_symbolColumn->addWidget(m_symbol);
    row->addLayout(m_symbolColumn, 0);
    row->setAlignment(m_symbolColumn, Qt::AlignVCenter);
    row->addWidget(m_title, 1, Qt::AlignVCenter);

    // The accessible name follows the looked-up title.
    setText(m_title->text());
    centreSymbolOnTitle();
    connect(&languageManager, &LanguageManager::changed, this, [this] {
        setText(m_title->text());
        centreSymbolOnTitle();
    });
    applyColors();
}

namespace {

bool isIdeographic(QChar::Script script)
{
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
           || script == QChar::Script_Hangul;
}

} // namespace

void TabButton::centreSymbolOnTitle()
{
    // The symbol is centred on the title's line box. Latin capitals have
    // their middle there, but a title in Chinese or Japanese is drawn by a
    // CJK fallback font whose line is taller above the baseline than the
    // ideographs reach: they sit low in it, and the symbol looked high. Such
    // glyphs are centred in their em box, which runs from 0.12 em below the
    // baseline to 0.88 em above it.
    int shift = 0;
    const QString text = m_title->text();
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return isIdeographic(c.script()); })) {
        QTextLayout layout(text, m_title->font(), m_title);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(1e6);
            const qreal em = m_title->fontInfo().pixelSize();
            shift = qRound(line.ascent() - 0.38 * em - line.height() / 2);
        }
        layout.endLayout();
    }
    // A margin moves a centred box's middle by half its height.
    m_symbolColumn->setContentsMargins(0, std::max(0, 2 * shift), 0, std::max(0, -2 * shift));
}

void TabButton::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    applyColors();
    update();
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

QColor TabButton::foregroundColor() const
{
    return theme::textColor(m_selected ? ThemeColor::Accent : ThemeColor::Primary, palette());
}

void TabButton::applyColors()
{
    const ThemeColor role = m_selected ? ThemeColor::Accent : ThemeColor::Primary;
    m_symbol->setSymbolColor(role);
    m_title->setForeground(role);
}

void TabButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_selected)
        painter.fillRect(rect(), theme::withOpacity(theme::color(ThemeColor::Accent, palette()), 0.1));
    if (hasKeyboardFocus()) {
        QPen pen(theme::color(ThemeColor::Accent, palette()));
        pen.setWidth(2);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

namespace {

class TabAccessible : public ClickingAccessible
{
public:
    explicit TabAccessible(TabButton *w)
        : ClickingAccessible(w, QAccessible::PageTab, {pressAction()})
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = ClickingAccessible::state();
        s.selectable = true;
        s.selected = static_cast<TabButton *>(widget())->isSelected();
        // Up and Down reach every entry, though only one is a Tab stop.
        s.focusable = widget()->isEnabled();
        return s;
    }
};

QAccessibleInterface *sidebarFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("kestrune::TabButton"))
        return new TabAccessible(static_cast<TabButton *>(object));
    if (className == QLatin1String("kestrune::TabSidebar"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::PageTabList);
    return nullptr;
}

void installSidebarAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(sidebarFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

void TabButton::changeEvent(QEvent *event)
{
    ClickableRow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}

TabSidebar::TabSidebar(QWidget *parent)
    : QWidget(parent)
{
    installSidebarAccessibility();
}

void TabSidebar::addEntry(TabButton *button)
{
    m_entries.append(button);
}

void TabSidebar::updateTabStops()
{
    const auto selected =
        std::find_if(m_entries.begin(), m_entries.end(), [](TabButton *b) { return b->isSelected(); });
    const bool anySelected = selected != m_entries.end();
    if (anySelected)
        makeChosenTheTabStop(m_entries, *selected, Qt::TabFocus, Qt::NoFocus);
    else
        for (TabButton *b : m_entries)
            b->setFocusPolicy(Qt::TabFocus);
    // The selection moved elsewhere (a shortcut, another window): the
    // keyboard, if it was on the sidebar, goes with it.
    auto *focused = qobject_cast<TabButton *>(focusWidget());
    if (focused && focused->hasFocus() && !focused->isSelected() && anySelected) {
        for (TabButton *b : m_entries) {
            if (b->isSelected())
                b->setFocus(focused->hasKeyboardFocus() ? Qt::TabFocusReason : Qt::OtherFocusReason);
        }
    }
}

void TabSidebar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), theme::color(ThemeColor::ControlBackground, palette()));
}

void TabSidebar::keyPressEvent(QKeyEvent *event)
{
    const int step = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    const qsizetype at = m_entries.indexOf(qobject_cast<TabButton *>(focusWidget()));
    if (step == 0 || at < 0 || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const qsizetype next = at + step;
    if (next >= 0 && next < m_entries.size()) {
        TabButton *target = m_entries.at(next);
        target->setFocus(Qt::TabFocusReason);
        // The selection follows, as the click would do it.
        target->click();
    }
    event->accept();
}

} // namespace kestrune
