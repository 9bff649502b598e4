#pragma once

#include "platform/ChangeAlert.h"

#include <QList>
#include <QObject>
#include <QPalette>
#include <QPixmap>

#include <memory>
#include <vector>

class QAbstractButton;
class QMessageBox;

namespace kestrune {

// Change alerts as warning-style message boxes with an orange shield.
//
// show() puts the box on screen, brings it to the front and returns at once;
// the answer comes later through the callback, exactly once: the first
// button is Primary, the second Secondary, Escape or closing the window
// Dismissed. No nested event loop is run. The boxes are application-modal so
// that nothing else is changed while one waits, but each caller keeps its own
// box: the presenter does not queue or merge them.
//
// All texts are shown as plain text: names from desktop files never turn
// into markup, mnemonics or window-title placeholders.
//
// Destroying the presenter closes the boxes still open; their callbacks are
// then never called, so a callback never runs against a torn-down owner.
class MessageBoxAlertPresenter final : public QObject, public AlertPresenter
{
    Q_OBJECT

public:
    explicit MessageBoxAlertPresenter(QObject *parent = nullptr);
    ~MessageBoxAlertPresenter() override;

    AlertId show(const AlertContent &content, std::function<void(AlertChoice)> onAnswer) override;
    // Changes the texts of the open box in place: it keeps its place on
    // screen, its focus and its callback.
    void update(AlertId alert, const AlertContent &content) override;

    // The boxes waiting for an answer, oldest first.
    QList<QMessageBox *> openAlerts() const;

    // The alert's icon: the kit's warning shield in the theme's orange for
    // the palette it is drawn against.
    static QPixmap shieldPixmap(int logicalSize, qreal devicePixelRatio, const QPalette &palette);

private:
    struct Pending;
    void settle(Pending *pending, AlertChoice choice);
    static void fill(Pending &pending, const AlertContent &content);

    std::vector<std::unique_ptr<Pending>> m_pending;
    AlertId m_lastId = 0;
};

} // namespace kestrune
