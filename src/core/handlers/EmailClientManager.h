#pragma once

#include "core/handlers/HandlerManager.h"

namespace kestrune {

// Guards the default e-mail client: the handler of mailto.
class EmailClientManager : public HandlerManager
{
    Q_OBJECT

public:
    explicit EmailClientManager(const HandlerManagerDependencies &deps, QObject *parent = nullptr);

    // Keys, tables, texts and events of the mail-client twin.
    static HandlerManagerConfig configuration();
};

} // namespace kestrune
