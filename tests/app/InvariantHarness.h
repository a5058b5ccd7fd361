#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrova {
enum class Member;
}

namespace kestrova::test::invariants {

class World;

// One step of a sequence: an action and the two random numbers it chooses
// with. The numbers are read against the state the step meets (a position
// modulo the rows listed, for instance), so a step still means something
// when the steps before it are left out.
struct Step {
    int action = 0;
    quint32 a = 0;
    quint32 b = 0;
};

// Something the user (or the passing of time, or the bank) does. `run`
// performs it through the entry points the panels call and returns what it
// did in words, or an empty text when it cannot apply in the state it meets.
struct Action {
    const char* key;
    int weight;
    bool (*enabled)(const World& world);
    QString (*run)(World& world, const Step& step);
};

// A broken invariant: `kind` names the way it broke, so that a shortened
// sequence is known to show the same fault.
struct Problem {
    QString kind;
    QString text;
};

// What must hold after every step.
struct Invariant {
    const char* key;
    const char* title;
    void (*check)(World& world, QList<Problem>& problems);
};

// Grows with every action the client gets: one entry each.
const QList<Action>& actions();
const QList<Invariant>& invariants();
int actionIndex(const QString& key);

// The payment panel of a calculator, and what it does in words ("KVT send").
const QString& paymentView(Member member);
QString paymentName(Member member);

} // namespace kestrova::test::invariants
