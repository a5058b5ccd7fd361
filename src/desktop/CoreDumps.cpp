/*
 * Clears the process's dumpable flag through Linux's prctl, so that a crash leaves no core dump; a
 * failure is logged and the program goes on.
 */
#include "desktop/CoreDumps.h"

#include <QLoggingCategory>

#include <sys/prctl.h>

#include <cerrno>

namespace kestrova {

namespace {

Q_LOGGING_CATEGORY(lcDumps, "kestrova.dumps")

} // namespace

void forbidCoreDumps()
{
    if (prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0)
        qCWarning(lcDumps, "Core dumps cannot be switched off: %s", qPrintable(qt_error_string(errno)));
}

} // namespace kestrova
