#pragma once

#include "session/Session.h"

namespace kestrova::signin {

// The user record a sign-in reply holds; an IBAN or holder's name of one blank
// stands for none.
UserRecord readUserRecord(const QString& reply);
// A reply that is one record (an object with a token), not a message.
bool isUserRecord(const QString& reply);

} // namespace kestrova::signin
