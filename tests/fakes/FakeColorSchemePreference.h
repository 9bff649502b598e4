/*
 * Keeps one scheme in memory and announces each setScheme() through schemeChanged().
 */
#pragma once

#include "platform/ColorSchemePreference.h"

namespace kestrune::test {

// A desktop preference the test sets.
class FakeColorSchemePreference final : public ColorSchemePreference
{
    Q_OBJECT

public:
    using ColorSchemePreference::ColorSchemePreference;

    Scheme scheme() const override { return m_scheme; }
    void setScheme(Scheme scheme)
    {
        // Stored before the signal so that slots read the new value; an unchanged scheme is
        // announced too.
        m_scheme = scheme;
        Q_EMIT schemeChanged();
    }

private:
    Scheme m_scheme = Scheme::NoPreference;
};

} // namespace kestrune::test
