/*
 * Draws a checkable topic chip and packs such chips into a grid of equal columns. Both classes
 * trade width for height: the grid turns its width into a column width, asks each chip for its
 * height at that width, and gives a whole row the height of its tallest chip. A chip answers by
 * choosing a font for the width and measuring the wrapped label. Measuring and placing share
 * fontFor and arrange, so the height promised to the layout is the height later used.
 */
#include "ui/settings/feedback/TopicChip.h"

#include "core/i18n/LanguageManager.h"
#include "ui/kit/LocalizedText.h"
#include "ui/kit/Theme.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kestrune {

namespace {

constexpr int kPadX = 12;
constexpr int kPadY = 10;

} // namespace

TopicChip::TopicChip(FeedbackTag tag, LanguageManager &languageManager, QWidget *parent)
    : ChoiceButton(parent)
    , m_tag(tag)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_label = new LocalizedText(localizationKey(tag), this, languageManager);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setAlignment(Qt::AlignCenter);
    // Wrapping is the last resort after the smaller font, and heightForWidth measures with word
    // wrap too, so the two must stay in step.
    m_label->setWordWrap(true);
    m_label->setFont(theme::systemFont(14, QFont::Medium));

    // The accessible name follows the looked-up label.
    setText(m_label->text());
    // The new text is copied first, then fitted, because a longer translation may need the smaller
    // font; only then is the layout told that the hints changed.
    connect(&languageManager, &LanguageManager::changed, this, [this] {
        setText(m_label->text());
        fitLabel();
        updateGeometry();
    });
}

QColor TopicChip::fillColor() const
{
    return isChecked() ? theme::withOpacity(theme::color(ThemeColor::Accent, palette()), 0.18)
                       : theme::color(ThemeColor::ControlBackground, palette());
}

QColor TopicChip::borderColor() const
{
    return isChecked() ? theme::color(ThemeColor::Accent, palette())
                       : theme::withOpacity(theme::color(ThemeColor::Secondary, palette()), 0.25);
}

// Starts from the full size on each call, not from the label's current font, so repeated resizes
// do not shrink the text further and a wider chip gets the full size back. At width 160 the room
// is 160 - 24 = 136: a label 136 wide keeps its size, one 137 wide is reduced.
QFont TopicChip::fontFor(int width) const
{
    // Full size when the label fits on one line, else 90 % of it.
    QFont font = theme::systemFont(14, QFont::Medium);
    const int room = width - 2 * kPadX;
    if (QFontMetrics(font).horizontalAdvance(m_label->text()) > room)
        font.setPointSizeF(font.pointSizeF() * 0.9);
    return font;
}

QSize TopicChip::sizeHint() const
{
    const QFontMetrics metrics(theme::systemFont(14, QFont::Medium));
    return QSize(metrics.horizontalAdvance(m_label->text()) + 2 * kPadX + 2, heightForWidth(ChipGrid::kMinColumnWidth));
}

QSize TopicChip::minimumSizeHint() const
{
    return QSize(2 * kPadX + QFontMetrics(font()).averageCharWidth() * 4, heightForWidth(ChipGrid::kMinColumnWidth));
}

// The rectangle's huge height leaves the width as the only limit on wrapping, and its width is
// kept at 1 or more for chips narrower than the padding. An empty label still counts as one line.
int TopicChip::heightForWidth(int width) const
{
    const QFontMetrics metrics(fontFor(width));
    const QRect text = metrics.boundingRect(QRect(0, 0, std::max(1, width - 2 * kPadX), 100000),
                                            Qt::AlignCenter | Qt::TextWordWrap, m_label->text());
    return std::max(text.height(), metrics.height()) + 2 * kPadY;
}

void TopicChip::fitLabel()
{
    const QFont font = fontFor(width());
    if (m_label->font() != font)
        m_label->setFont(font);
    m_label->setGeometry(rect().adjusted(kPadX, kPadY, -kPadX, -kPadY));
}

void TopicChip::resizeEvent(QResizeEvent *event)
{
    ChoiceButton::resizeEvent(event);
    fitLabel();
}

void TopicChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-wide border, which is centred on its path, inside the
    // widget: at width 160 the path runs from 0.5 to 159.5 and the stroke covers 0 to 160.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, kCornerRadius, kCornerRadius);
    painter.fillPath(path, fillColor());
    painter.setPen(QPen(borderColor(), 1));
    painter.drawPath(path);
    if (hasKeyboardFocus()) {
        QPainterPath ring;
        // The ring's centre line lies 2 from the edge, so its 2-wide stroke covers 1 to 3, just
        // inside the border. The radius shrinks by the same 1.5 to keep the corners parallel.
        ring.addRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), kCornerRadius - 1.5, kCornerRadius - 1.5);
        painter.setPen(QPen(theme::color(ThemeColor::Accent, palette()), 2));
        painter.drawPath(ring);
    }
}

ChipGrid::ChipGrid(QWidget *parent)
    : ChoiceGroup(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ChipGrid::addChip(TopicChip *chip)
{
    // Qt hides a widget when its parent is set, hence the show() below. The grid then owns the
    // chip; its position is assigned in resizeEvent.
    chip->setParent(this);
    m_chips.append(chip);
    chip->show();
    updateGeometry();
}

int ChipGrid::columnsFor(int width) const
{
    // n columns need n * 160 + (n - 1) * 10, so one spacing is added before dividing by 170: width
    // 500 gives 510 / 170 = 3, width 499 gives 2. Below one column's width the result stays 1.
    return std::max(1, (width + kSpacing) / (kMinColumnWidth + kSpacing));
}

QSize ChipGrid::sizeHint() const
{
    const int width = 3 * kMinColumnWidth + 2 * kSpacing;
    return QSize(width, heightForWidth(width));
}

QSize ChipGrid::minimumSizeHint() const
{
    return QSize(kMinColumnWidth, heightForWidth(kMinColumnWidth));
}

int ChipGrid::heightForWidth(int width) const
{
    // With apply false, arrange only measures and moves no chip, which is what makes the
    // const_cast acceptable here.
    return const_cast<ChipGrid *>(this)->arrange(width, false);
}

void ChipGrid::resizeEvent(QResizeEvent *event)
{
    ChoiceGroup::resizeEvent(event);
    arrange(width(), true);
}

int ChipGrid::arrange(int width, bool apply)
{
    const int columns = columnsFor(width);
    const int columnWidth = std::max(1, (width - (columns - 1) * kSpacing) / columns);
    int y = 0;
    for (qsizetype first = 0; first < m_chips.size(); first += columns) {
        const qsizetype end = std::min<qsizetype>(first + columns, m_chips.size());
        int rowHeight = 0;
        for (qsizetype i = first; i < end; ++i)
            rowHeight = std::max(rowHeight, m_chips.at(i)->heightForWidth(columnWidth));
        if (apply) {
            for (qsizetype i = first; i < end; ++i) {
                const int column = static_cast<int>(i - first);
                m_chips.at(i)->setGeometry(column * (columnWidth + kSpacing), y, columnWidth, rowHeight);
            }
        }
        y += rowHeight + kSpacing;
    }
    // Each row added a spacing below itself, so the last one is taken off: two rows of 40 end at y
    // = 100 and return 90. Without chips there is none to remove.
    return m_chips.isEmpty() ? 0 : y - kSpacing;
}

} // namespace kestrune
