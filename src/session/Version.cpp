/*
 * Turns a version label into a single number that can be compared, after cutting the known prefix.
 */
#include "session/Version.h"

namespace kestrova {

double versionNumber(const QString& label)
{
    QString text = label;
    if (text.startsWith(QLatin1String(kVersionPrefix)))
        text = text.mid(qsizetype(qstrlen(kVersionPrefix)));
    const qsizetype dot = text.indexOf(u'.');
    const QString whole = dot < 0 ? text : text.left(dot);
    QString fraction = dot < 0 ? QString() : text.mid(dot + 1);
    fraction.remove(u'.');
    bool ok = false;
    // A label without a point, such as "2", becomes "2.0".
    const QString number = whole + u'.' + (fraction.isEmpty() ? QStringLiteral("0") : fraction);
    const double value = number.toDouble(&ok);
    // Text that does not convert, such as "1.3b", gives 0.
    return ok ? value : 0.0;
}

} // namespace kestrova
