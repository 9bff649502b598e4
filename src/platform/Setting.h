#pragma once

#include <QString>

#include <optional>

namespace kestrune {

// One stored preference: its key, the type it is read as and the value it has
// while absent or unreadable. Every preference is declared once as one of
// these (src/core/Settings.h) and read and written by that declaration, so a
// key and its default cannot drift apart between two read sites.
//
// An optional type means "no default": absent reads as nothing, and writing
// nothing removes the key.
template<typename T>
struct Setting
{
    QString key;
    T defaultValue{};
};

// A preference stored as text that names one value of an enumeration
// ("10min", "daily"). Text the codec does not know reads as the default.
template<typename E>
struct CodedSetting
{
    QString key;
    E defaultValue;
    std::optional<E> (*fromRaw)(const QString &raw) = nullptr;
    QString (*toRaw)(E value) = nullptr;
};

} // namespace kestrune
