#pragma once

#include "core/NetworkServices.h"

namespace kestrune {

// The network classes of this binary, as the module hands them out: the
// module's own, and those of a binary that links them in.
NetworkServices &linkedNetworkServices();

} // namespace kestrune
