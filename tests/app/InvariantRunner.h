#pragma once

#include "InvariantHarness.h"

#include <QSet>

namespace kestrova::test::invariants {

// What a run did and, when an invariant broke, where and how.
struct Outcome {
    QString error;
    QList<Step> steps;
    // What each step did; empty for a step that did not apply.
    QStringList done;
    int failedAt = -1;
    // "invariant/kind": a shortened sequence must break the same way.
    QString failure;
    QString invariantTitle;
    QStringList problems;

    bool failed() const { return failedAt >= 0; }
};

struct RunOptions {
    // Invariants not checked ("labels"), or ways of breaking not counted
    // ("labels/name"), while their faults are being mended.
    QSet<QString> ignored;
};

// `count` steps chosen by a generator seeded with `seed`, each from the
// actions that can happen in the state it meets, against a fresh service and
// client; the run stops at the first broken invariant.
Outcome generate(quint32 seed, int count, const RunOptions& options);
// The given steps against a fresh service and client.
Outcome replay(const QList<Step>& steps, const RunOptions& options);

// Leaves steps out (delta debugging) while the run still breaks the same way,
// within `budget` runs; `runs` counts those made.
QList<Step> shorten(
    QList<Step> steps, const QString& failure, const RunOptions& options, int budget, int& runs);

// "key:a:b" per step, and back.
QString encode(const QList<Step>& steps);
QList<Step> decode(const QString& text);

// "choose 120/131, create 30/30, ...": how often each action applied, of the times it was chosen.
QString appliedCounts(const Outcome& outcome);

// The seed (or what was replayed), the broken invariant, the shortest
// sequence found in `runs` runs (none: the steps as replayed) and what it
// shows, one a line.
QString report(const QString& origin, const Outcome& generated, const Outcome& shortest, int runs);

} // namespace kestrova::test::invariants
