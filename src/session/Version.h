#pragma once

#include <QString>

namespace kestrova {

// The client's own version, as the log-in panel shows it.
inline constexpr char kVersionLabel[] = "Kestrova Bank v.1.3.3";
inline constexpr char kVersionPrefix[] = "Kestrova Bank v.";
inline constexpr char kWindowTitle[] = "Kestrova Bank Wallet";

// "1.3.3" -> 1.33: the part before the first point is the whole number, the rest
// with its points removed is the fraction.
double versionNumber(const QString& label);

} // namespace kestrova
