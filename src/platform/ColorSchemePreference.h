#pragma once

#include <QObject>

namespace kestrune {

// The desktop's light or dark preference for applications, as far as the
// desktop says one. Main thread only.
class ColorSchemePreference : public QObject
{
    Q_OBJECT

public:
    enum class Scheme { NoPreference, PreferDark, PreferLight };

    using QObject::QObject;
    ~ColorSchemePreference() override = default;

    // The latest preference known; NoPreference while nothing has been said.
    virtual Scheme scheme() const = 0;

Q_SIGNALS:
    // After the preference changed.
    void schemeChanged();
};

} // namespace kestrune
