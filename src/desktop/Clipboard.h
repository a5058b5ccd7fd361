#pragma once

#include <QString>

class QClipboard;
class QMimeData;

namespace kestrova {

// The application's clipboard, or null where no GUI application runs (the
// core's tests).
QClipboard* clipboardIfAny();

// How long a secret stays on the clipboard.
inline constexpr int kSecretClipboardMs = 60 * 1000;

// A private key, phrase or wallet dump as clipboard data: marked, so that
// clipboard managers keep no history of it, and taken off the clipboard (or
// the X11 selection) after a minute if it is still there; whatever was copied
// since stays. The child timer "SecretClipboardClear" does that.
QMimeData* secretMimeData(const QString& text);

// Puts secretMimeData(text) on the clipboard.
void copySecret(const QString& text);

} // namespace kestrova
