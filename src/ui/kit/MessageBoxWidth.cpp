#include "ui/kit/MessageBoxWidth.h"

#include <QEvent>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace kestrune {

namespace {

// In heights of a text line, so that a larger desktop font widens it too.
constexpr int kWidthInLines = 26;
constexpr qreal kMostOfTheScreen = 0.8;

// QMessageBox fixes its size from its layout's minimum when it is shown, and
// builds its layout anew when a text or a button is added: a spacer across
// the layout's bottom row, put in just before the box is shown, is the one
// lever that lasts.
class WidthKeeper final : public QObject
{
public:
    explicit WidthKeeper(QMessageBox *box)
        : QObject(box)
        , m_box(box)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
            ensureSpacer();
        return false;
    }

private:
    void ensureSpacer()
    {
        auto *grid = qobject_cast<QGridLayout *>(m_box->layout());
        if (!grid)
            return;
        const QMargins m = grid->contentsMargins();
        const int inner = std::max(0, sensibleMessageBoxWidth(m_box) - m.left() - m.right());
        if (grid == m_grid) {
            if (m_spacer->sizeHint().width() != inner) {
                m_spacer->changeSize(inner, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
                grid->invalidate();
            }
            return;
        }
        m_grid = grid;
        m_spacer = new QSpacerItem(inner, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        grid->addItem(m_spacer, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    }

    QMessageBox *m_box;
    QPointer<QGridLayout> m_grid;
    QSpacerItem *m_spacer = nullptr;
};

} // namespace

int sensibleMessageBoxWidth(const QMessageBox *box)
{
    int width = kWidthInLines * box->fontMetrics().height();
    if (const QScreen *screen = box->screen())
        width = std::min(width, int(screen->availableGeometry().width() * kMostOfTheScreen));
    return width;
}

void giveSensibleWidth(QMessageBox *box)
{
    new WidthKeeper(box);
}

} // namespace kestrune
