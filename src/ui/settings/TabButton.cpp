#include "ui/settings/TabButton.h"

#include "ui/kit/LocalizedText.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"

#include <QEvent>

#include <QHBoxLayout>
#include <QPainter>
#include <algorithm>

namespace kestrune {

TabButton::TabButton(LanguageManager &languageManager, const QString &titleKey, const QString &symbol,
                     const QString &tag, QWidget *parent)
    : ClickableRow(parent)
    , m_titleKey(titleKey)
    , m_tag(tag)
{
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
    QSizePolicy titlePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    titlePolicy.setHeightForWidth(true);
    m_title->setSizePolicy(titlePolicy);
    row->addWidget(m_symbol, 0, Qt::AlignVCenter);
    row->addWidget(m_title, 1, Qt::AlignVCenter);

    // The accessible name follows the looked-up title.
    setText(m_title->text());
    connect(&languageManager, &LanguageManager::changed, this, [this] { setText(m_title->text()); });
    applyColors();
}

void TabButton::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    applyColors();
    update();
}

QColor TabButton::foregroundColor() const
{
    return theme::color(m_selected ? ThemeColor::Accent : ThemeColor::Primary, palette());
}

void TabButton::applyColors()
{
    if (m_applying)
        return;
    m_applying = true;
    const ThemeColor role = m_selected ? ThemeColor::Accent : ThemeColor::Primary;
    m_symbol->setSymbolColor(role);
    m_title->setForeground(role);
    m_applying = false;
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

void TabButton::changeEvent(QEvent *event)
{
    ClickableRow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}

} // namespace kestrune
