#include "ui/MessageBoxAlertPresenter.h"

#include "ui/kit/Icons.h"
#include "ui/kit/MessageBoxWidth.h"
#include "ui/kit/Theme.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace kestrune {

namespace {

// QMessageBox maps Escape onto its escape button (here the second one), and
// files a closed window under that button too, which would make "dismissed"
// look like "keep the new default" was clicked. This box turns both into a
// plain rejection with no button clicked.
class ShieldAlertBox final : public QMessageBox
{
    Q_OBJECT

public:
    using QMessageBox::QMessageBox;

    void drawShield()
    {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        setIconPixmap(MessageBoxAlertPresenter::shieldPixmap(size > 0 ? size : 48, devicePixelRatioF(), palette()));
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent *event) override
    {
        // Skips QMessageBox's own handler on purpose (see above).
        QDialog::closeEvent(event);
    }

    void changeEvent(QEvent *event) override
    {
        QMessageBox::changeEvent(event);
        // The shield's orange is the light or the dark one of the palette
        // the box is shown with, also after an appearance switch.
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
            drawShield();
    }
};

// A button text is a mnemonic string: "&" would underline the next letter
// and swallow itself.
QString asButtonText(const QString &plain)
{
    QString out = plain;
    return out.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// "[*]" in a window title is the modified-marker placeholder; doubled, it
// stands for itself.
QString asWindowTitle(const QString &plain)
{
    QString out = plain;
    return out.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

} // namespace

struct MessageBoxAlertPresenter::Pending
{
    AlertId id = 0;
    QPointer<ShieldAlertBox> box;
    QAbstractButton *primary = nullptr;
    QAbstractButton *secondary = nullptr;
    std::function<void(AlertChoice)> onAnswer;
};

MessageBoxAlertPresenter::MessageBoxAlertPresenter(QObject *parent)
    : QObject(parent)
{
}

MessageBoxAlertPresenter::~MessageBoxAlertPresenter()
{
    for (const auto &pending : m_pending) {
        if (!pending->box)
            continue;
        // No answer for a presenter that is gone.
        disconnect(pending->box, nullptr, this, nullptr);
        delete pending->box.data();
    }
}

AlertId MessageBoxAlertPresenter::show(const AlertContent &content, std::function<void(AlertChoice)> onAnswer)
{
    auto pending = std::make_unique<Pending>();
    Pending *p = pending.get();
    p->id = ++m_lastId;
    p->onAnswer = std::move(onAnswer);

    auto *box = new ShieldAlertBox();
    giveSensibleWidth(box);
    p->box = box;
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setWindowModality(Qt::ApplicationModal);
    box->setIcon(QMessageBox::Warning);
    box->drawShield();
    box->setTextFormat(Qt::PlainText);
    // Selectable so a name can be copied; never a link, whatever it holds.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Accept/Reject put the two where the desktop's button layout expects
    // them; the first is the default for Return.
    p->primary = box->addButton(QString(), QMessageBox::AcceptRole);
    p->secondary = box->addButton(QString(), QMessageBox::RejectRole);
    box->setDefaultButton(static_cast<QPushButton *>(p->primary));
    fill(*p, content);

    connect(box, &QMessageBox::buttonClicked, this, [this, p](QAbstractButton *button) {
        if (button == p->primary)
            settle(p, AlertChoice::Primary);
        else if (button == p->secondary)
            settle(p, AlertChoice::Secondary);
    });
    connect(box, &QDialog::finished, this, [this, p](int) { settle(p, AlertChoice::Dismissed); });

    m_pending.push_back(std::move(pending));
    box->show();
    box->raise();
    box->activateWindow();
    return p->id;
}

void MessageBoxAlertPresenter::update(AlertId alert, const AlertContent &content)
{
    const auto it = std::find_if(m_pending.begin(), m_pending.end(), [alert](const auto &p) { return p->id == alert; });
    if (it == m_pending.end() || !(*it)->box)
        return;
    fill(**it, content);
}

void MessageBoxAlertPresenter::fill(Pending &pending, const AlertContent &content)
{
    pending.primary->setText(asButtonText(content.primaryButton));
    pending.secondary->setText(asButtonText(content.secondaryButton));
    pending.box->setWindowTitle(asWindowTitle(content.title));
    // An open box fits its size to its message and buttons in setText(), but
    // learns of the buttons' new widths only from their layout requests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    pending.box->setText(content.message);
}

void MessageBoxAlertPresenter::settle(Pending *pending, AlertChoice choice)
{
    const auto it =
        std::find_if(m_pending.begin(), m_pending.end(), [pending](const auto &p) { return p.get() == pending; });
    if (it == m_pending.end())
        return; // already answered
    std::unique_ptr<Pending> done = std::move(*it);
    m_pending.erase(it);

    if (done->box) {
        disconnect(done->box, nullptr, this, nullptr);
        done->box->hide();
        // We are inside one of the box's own signals.
        done->box->deleteLater();
    }
    // Last: the callback may show a new alert or even destroy this presenter.
    if (done->onAnswer)
        done->onAnswer(choice);
}

QList<QMessageBox *> MessageBoxAlertPresenter::openAlerts() const
{
    QList<QMessageBox *> out;
    for (const auto &pending : m_pending)
        if (pending->box)
            out.append(pending->box.data());
    return out;
}

QPixmap MessageBoxAlertPresenter::shieldPixmap(int logicalSize, qreal devicePixelRatio, const QPalette &palette)
{
    return icons::pixmap(QStringLiteral("exclamationmark.shield"), QSize(logicalSize, logicalSize),
                         theme::color(ThemeColor::Orange, palette), devicePixelRatio > 0 ? devicePixelRatio : 1.0);
}

} // namespace kestrune

#include "MessageBoxAlertPresenter.moc"
