#pragma once

#include "core/i18n/LanguageManager.h"

#include "FakeConsole.h"

#include <QString>

namespace kestrune::test {

// The text of a key in one language's table, read straight from the table
// rather than through a language manager.
inline QString tableText(const QString &code, const QString &key)
{
    FakeConsole quiet;
    return LocalizationBundle::forLanguage(code, quiet)->text(key);
}

} // namespace kestrune::test
