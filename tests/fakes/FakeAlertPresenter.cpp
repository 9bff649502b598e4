#include "FakeAlertPresenter.h"

namespace kestrune::test {

void FakeAlertPresenter::show(const AlertContent &content, std::function<void(AlertChoice)> onAnswer)
{
    shown.append(content);
    m_open.push_back(Open{content, std::move(onAnswer)});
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
