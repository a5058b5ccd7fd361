#pragma once

namespace kestrova {

// A number read from a reply. Empty and Unreadable both leave the value the
// caller showed last; only Unreadable means the reply was not in the expected
// form.
struct Reading {
    enum Status { Read, Empty, Unreadable };
    Status status = Empty;
    double value = 0.0;

    bool ok() const { return status == Read; }
    static Reading of(double value) { return { Read, value }; }
    static Reading empty() { return { Empty, 0.0 }; }
    static Reading unreadable() { return { Unreadable, 0.0 }; }
};

} // namespace kestrova
