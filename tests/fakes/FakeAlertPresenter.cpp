/*
 * Keeps open alerts in a queue, oldest first: show() adds one, update() changes it by ID, and
 * answer() takes the front one out and calls its callback.
 */
#include "FakeAlertPresenter.h"

#include <algorithm>

namespace kestrune::test {

AlertId FakeAlertPresenter::show(const AlertContent &content, std::function<void(AlertChoice)> onAnswer)
{
    shown.append(content);
    m_open.push_back(Open{++m_lastId, content, std::move(onAnswer)});
    return m_lastId;
}

void FakeAlertPresenter::update(AlertId alert, const AlertContent &content)
{
    const auto it = std::find_if(m_open.begin(), m_open.end(), [alert](const Open &o) { return o.id == alert; });
    // An answered alert has left m_open, so a late update is dropped and not recorded.
    if (it == m_open.end())
        return;
    it->content = content;
    updated.append(content);
}

bool FakeAlertPresenter::answer(AlertChoice choice)
{
    if (m_open.empty())
        return false;
    Open alert = std::move(m_open.front());
    m_open.pop_front();
    if (alert.onAnswer)
        alert.onAnswer(choice);
    return true;
}

} // namespace kestrune::test
