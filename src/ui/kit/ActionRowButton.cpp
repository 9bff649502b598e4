/*
 * Blends a row's look between rest and hovered by a single number, the hover fade's progress.
 * Hover, focus and key events call fadeToState(), which only picks the fade's target. Each step of
 * the fade then runs refreshColors(), which hands the label colour to the child widgets and asks
 * for a repaint, and paintEvent() takes fill, outline and width from the same progress. Blocking
 * works apart from the fade: it swallows presses before the base class sees them.
 */
#include "ui/kit/ActionRowButton.h"

#include "core/i18n/LanguageManager.h"
#include "ui/kit/LocalizedText.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace kestrune {

namespace {

// How much of the blue the fill takes at rest and hovered.
constexpr qreal kRestFill = 0.08;
constexpr qreal kHoverFill = theme::kHoverTint;

} // namespace

// The fade exists before the label and symbol do, yet its callback uses both, so no fade may start
// until the body has created them.
ActionRowButton::ActionRowButton(const QString &symbol, const QString &labelKey, Variant variant,
                                 LanguageManager &languageManager, QWidget *parent)
    : ClickableRow(parent)
    , m_variant(variant)
    , m_labelKey(labelKey)
    , m_languageManager(languageManager)
    , m_hoverFade(new HoverFade(this, [this] { refreshColors(); }))
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);

    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(16, 10, 16, 10);
    m_symbol = new SymbolView(symbol, ThemeColor::Primary, this);
    m_label = new LocalizedText(labelKey, this, m_languageManager);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setWrapInFreeWidth();
    m_row->addWidget(m_symbol, 0, Qt::AlignVCenter);
    // The stretch of 1 gives the label all the free width, which pushes a trailing widget to the
    // right edge.
    m_row->addWidget(m_label, 1, Qt::AlignVCenter);

    connect(&m_languageManager, &LanguageManager::changed, this, &ActionRowButton::retranslate);
    // The signal covers later language changes; this call supplies the first text.
    retranslate();
    refreshColors();
}

ActionRowButton::~ActionRowButton() = default;

void ActionRowButton::retranslate()
{
    // The button's own text is what assistive technology reads.
    setText(m_languageManager.localizedString(m_labelKey));
}

void ActionRowButton::setTrailingWidget(QWidget *widget)
{
    // Without this check, setting the current widget again would schedule it for deletion and then
    // put it back in the row.
    if (m_trailing == widget)
        return;
    if (m_trailing) {
        m_row->removeWidget(m_trailing);
        m_trailing->deleteLater();
    }
    m_trailing = widget;
    if (widget) {
        widget->setParent(this);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_row->addWidget(widget, 0, Qt::AlignVCenter);
    }
    updateGeometry();
}

void ActionRowButton::setActionsBlocked(bool blocked)
{
    if (blocked == m_blocked)
        return;
    m_blocked = blocked;
    // The release that would end a press already under way is swallowed while blocked, so the
    // button would otherwise stay down.
    if (blocked)
        setDown(false);
}

QColor ActionRowButton::labelColor() const
{
    const QColor rest = theme::color(ThemeColor::Primary, palette());
    // The hovered label sits on the hovered fill: in the shade of its colour
    // that reads there.
    const QColor window = palette().color(QPalette::Window);
    const QColor fill = theme::color(ThemeColor::Blue, palette());
    // The fill is painted translucent over the window; this is the opaque colour that results,
    // which the label has to be readable on.
    const QColor hoveredFill = theme::mix(window, fill, kHoverFill);
    const QColor hover = theme::readableOn(
        theme::color(m_variant == Variant::Destructive ? ThemeColor::Red : ThemeColor::Accent, palette()),
        {window, hoveredFill});
    return theme::mix(rest, hover, m_hoverFade->progress());
}

QColor ActionRowButton::fillColor() const
{
    // Both variants keep the blue tint; only the label and outline turn red.
    const QColor blue = theme::color(ThemeColor::Blue, palette());
    // Progress 0 gives the rest tint of 0.08, 1 gives kHoverFill, and 0.5 their mean.
    return theme::withOpacity(blue, kRestFill + (kHoverFill - kRestFill) * m_hoverFade->progress());
}

QColor ActionRowButton::outlineColor() const
{
    const QColor rest = theme::color(ThemeColor::Separator, palette());
    const QColor hover = m_variant == Variant::Destructive
                             ? theme::withOpacity(theme::color(ThemeColor::Red, palette()), 0.7)
                             : theme::withOpacity(theme::color(ThemeColor::Accent, palette()), 0.6);
    return theme::mix(rest, hover, m_hoverFade->progress());
}

qreal ActionRowButton::outlineWidth() const
{
    return 0.5 + 0.5 * m_hoverFade->progress();
}

void ActionRowButton::refreshColors()
{
    const QColor color = labelColor();
    QPalette p = m_label->palette();
    // The colour goes into the label's palette, not the row's: a change to the row's own would
    // raise PaletteChange, and changeEvent() would call back into this method.
    p.setColor(m_label->foregroundRole(), color);
    m_label->setPalette(p);
    m_symbol->setSymbolColor(color);
    update();
}

void ActionRowButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen straddles its path. At full hover the outline is 1 wide, so an inset of 0.5 keeps it
    // inside the widget.
    const qreal inset = outlineWidth() / 2.0;
    const QRectF shape = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.addRoundedRect(shape, kCornerRadius, kCornerRadius);
    painter.fillPath(path, fillColor());
    painter.setPen(QPen(outlineColor(), outlineWidth()));
    painter.drawPath(path);

    if (hasKeyboardFocus()) {
        QPen ring(theme::color(ThemeColor::Accent, palette()), 2.0);
        painter.setPen(ring);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kCornerRadius, kCornerRadius);
    }
}

void ActionRowButton::fadeToState()
{
    // Both are asked each time, so a row the pointer leaves keeps its look while it has keyboard
    // focus.
    m_hoverFade->fadeTo(isHovered() || hasKeyboardFocus());
}

void ActionRowButton::hoverChanged(bool)
{
    fadeToState();
}

void ActionRowButton::focusInEvent(QFocusEvent *event)
{
    // The base class records whether the keyboard brought the focus, which fadeToState() reads, so
    // it goes first.
    ClickableRow::focusInEvent(event);
    fadeToState();
}

void ActionRowButton::focusOutEvent(QFocusEvent *event)
{
    ClickableRow::focusOutEvent(event);
    fadeToState();
}

void ActionRowButton::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter arrive as Space (installKitInput).
    if (m_blocked && event->key() == Qt::Key_Space) {
        // Accepted because an ignored key would travel on to the parent widget.
        event->accept();
        return;
    }
    ClickableRow::keyPressEvent(event);
    // A key pressed here shows the keyboard is on the row.
    fadeToState();
}

void ActionRowButton::mousePressEvent(QMouseEvent *event)
{
    if (m_blocked) {
        event->accept();
        return;
    }
    ClickableRow::mousePressEvent(event);
}

void ActionRowButton::mouseReleaseEvent(QMouseEvent *event)
{
    // This also catches the release of a press made before the block, so no click comes of it.
    if (m_blocked) {
        event->accept();
        return;
    }
    ClickableRow::mouseReleaseEvent(event);
}

void ActionRowButton::changeEvent(QEvent *event)
{
    // The label and symbol hold colours worked out from the old palette, so they are computed
    // again at the current progress.
    ClickableRow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        refreshColors();
}

} // namespace kestrune
