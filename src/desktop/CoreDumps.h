#pragma once

namespace kestrova {

// The programs hold the password (it is in every request), the token, the
// passphrases and private keys in memory: a crash writes no core dump of
// them, and other programs of the same user cannot read that memory.
// First thing in main, before any secret is read.
void forbidCoreDumps();

} // namespace kestrova
