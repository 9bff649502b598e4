#pragma once

#include "core/handlers/HandlerManager.h"

namespace kestrune {

// Guards the default web browser: the handler of http and https.
class BrowserManager : public HandlerManager
{
    Q_OBJECT

public:
    explicit BrowserManager(const HandlerManagerDependencies &deps, QObject *parent = nullptr);

    // Keys, tables, texts and events of the browser twin.
    static HandlerManagerConfig configuration();
};

} // namespace kestrune
