#pragma once

#include "session/Session.h"

namespace kestrova::settings {

// The service settings reply as texts. A `chfauto` value, when there is one,
// takes the place of `chf`.
ServiceSettings readServiceSettings(const QString& reply);

} // namespace kestrova::settings
