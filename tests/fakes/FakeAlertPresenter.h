#pragma once

#include "platform/ChangeAlert.h"

#include <QList>

#include <deque>

namespace kestrune::test {

// Records every alert and keeps it open until the test answers it.
class FakeAlertPresenter final : public AlertPresenter
{
public:
    AlertId show(const AlertContent &content, std::function<void(AlertChoice)> onAnswer) override;
    void update(AlertId alert, const AlertContent &content) override;

    // Answers the oldest open alert; false when none is open. The alert is
    // closed before its callback runs, so the callback may show a new one.
    bool answer(AlertChoice choice);

    int openCount() const { return static_cast<int>(m_open.size()); }
    // The content of the oldest open alert as it reads now; only valid while
    // one is open.
    const AlertContent &pending() const { return m_open.front().content; }

    // Every alert ever shown, in order, with the texts it was shown with.
    QList<AlertContent> shown;
    // Every update that reached an open alert, in order.
    QList<AlertContent> updated;

private:
    struct Open
    {
        AlertId id;
        AlertContent content;
        std::function<void(AlertChoice)> onAnswer;
    };
    std::deque<Open> m_open;
    AlertId m_lastId = 0;
};

} // namespace kestrune::test
