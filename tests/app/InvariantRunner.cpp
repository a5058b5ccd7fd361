/*
 * Plays sequences of steps against a newly opened World and stops at the first broken invariant.
 * generate and replay differ in where the next step comes from; both hand a step source to run,
 * which performs the step, lets the client settle, notes what happened and checks. shorten replays
 * smaller and smaller candidates, while encode, decode and report turn a sequence into text that
 * can be run again.
 */
#include "InvariantRunner.h"
#include "InvariantWorld.h"

#include <functional>
#include <random>

namespace kestrova::test::invariants {

namespace {

// Checks the invariants in table order and stops at the first one with a problem left after the
// ignored kinds are taken out. The failure is named after that invariant's first remaining
// problem, so the order of both lists decides what a run is said to break.
bool broken(World& world, const RunOptions& options, Outcome& outcome)
{
    for (const Invariant& invariant : invariants()) {
        const QString key = QLatin1String(invariant.key);
        if (options.ignored.contains(key))
            continue;
        QList<Problem> problems;
        invariant.check(world, problems);
        problems.removeIf(
            [&](const Problem& problem) { return options.ignored.contains(key + u'/' + problem.kind); });
        if (problems.isEmpty())
            continue;
        outcome.failure = QLatin1String(invariant.key) + u'/' + problems.first().kind;
        outcome.invariantTitle = QLatin1String(invariant.title);
        for (const Problem& problem : std::as_const(problems))
            outcome.problems.append(problem.text);
        return true;
    }
    return false;
}

using NextStep = std::function<std::optional<Step>(const World& world)>;

// When the world does not open, failedAt stays -1 and failed() is false, so callers must look at
// error first. steps and done grow together, one entry a step, because report and appliedCounts
// read them by the same index.
Outcome run(const NextStep& next, int count, const RunOptions& options)
{
    Outcome outcome;
    World world;
    if (!world.open(outcome.error))
        return outcome;
    // A fault already there after signing in is recorded at step 0, which is what shorten looks
    // for when it tries the empty sequence.
    if (broken(world, options, outcome)) {
        outcome.failedAt = 0;
        return outcome;
    }
    for (int i = 0; i < count; ++i) {
        const std::optional<Step> step = next(world);
        if (!step)
            break;
        const Action& action = actions()[step->action];
        world.removal.reset();
        // A replayed step can meet a state in which its action is not enabled. It then does
        // nothing and leaves an empty text, but is still settled, noted and checked.
        const QString done = action.enabled(world) ? action.run(world, *step) : QString();
        outcome.steps.append(*step);
        outcome.done.append(done);
        world.settle();
        world.noteStep();
        if (broken(world, options, outcome)) {
            // A number of steps, not an index: a break after the first step gives 1, so mid(0,
            // failedAt) keeps the step that broke it.
            outcome.failedAt = i + 1;
            return outcome;
        }
    }
    return outcome;
}

} // namespace

// The same seed draws the same numbers, since the standard fixes what mt19937 yields. When no
// action is enabled the run ends early, with fewer than count steps and no failure.
Outcome generate(quint32 seed, int count, const RunOptions& options)
{
    std::mt19937 random(seed);
    const NextStep next = [&random](const World& world) -> std::optional<Step> {
        const QList<Action>& table = actions();
        int total = 0;
        for (const Action& action : table)
            total += action.enabled(world) ? action.weight : 0;
        if (total == 0)
            return std::nullopt;
        int pick = int(random() % quint32(total));
        Step step;
        for (int i = 0; i < table.size(); ++i) {
            if (!table[i].enabled(world))
                continue;
            // Walks the enabled actions by weight. With enabled weights 3 and 2 the total is 5: a
            // pick of 0 to 2 takes the first, and a pick of 4 becomes 1 after subtracting 3 and
            // takes the second.
            if (pick < table[i].weight) {
                step.action = i;
                break;
            }
            pick -= table[i].weight;
        }
        step.a = random();
        step.b = random();
        return step;
    };
    return run(next, count, options);
}

Outcome replay(const QList<Step>& steps, const RunOptions& options)
{
    qsizetype at = 0;
    const NextStep next = [&steps, &at](const World&) -> std::optional<Step> {
        if (at >= steps.size())
            return std::nullopt;
        return steps[at++];
    };
    return run(next, int(steps.size()), options);
}

// Tries the steps without one chunk at a time and keeps a candidate that still breaks the same
// way, going to finer chunks when none does. The budget is looked at between runs; when it is used
// up, the shortest sequence so far is returned.
QList<Step> shorten(
    QList<Step> steps, const QString& failure, const RunOptions& options, int budget, int& runs)
{
    const auto stillBreaks = [&](QList<Step>& candidate) {
        ++runs;
        const Outcome outcome = replay(candidate, options);
        if (!outcome.failed() || outcome.failure != failure)
            return false;
        // The run may break earlier than before, so the steps after the break are dropped as well.
        candidate = candidate.mid(0, outcome.failedAt);
        return true;
    };
    // If the start alone breaks it so, no step is needed. This also settles the case of one
    // remaining step, which the loop below does not try to remove.
    if (QList<Step> none; !steps.isEmpty() && stillBreaks(none))
        return none;
    int parts = 2;
    while (steps.size() > 1 && runs < budget) {
        // Rounded up so that the chunks cover the whole list: 10 steps in 4 parts give chunks of
        // 3, starting at 0, 3, 6 and 9.
        const qsizetype chunk = (steps.size() + parts - 1) / parts;
        bool shorter = false;
        for (qsizetype start = 0; start < steps.size() && runs < budget; start += chunk) {
            QList<Step> candidate = steps.mid(0, start) + steps.mid(start + chunk);
            if (stillBreaks(candidate)) {
                steps = candidate;
                parts = qMax(parts - 1, 2);
                shorter = true;
                break;
            }
        }
        if (!shorter) {
            // The chunks were single steps by now and none could be left out, so finer parts would
            // bring nothing.
            if (parts >= steps.size())
                break;
            parts = int(qMin(steps.size(), qsizetype(parts) * 2));
        }
    }
    return steps;
}

// Writes the action's key rather than its index, so a printed sequence survives a change in the
// order of the action table.
QString encode(const QList<Step>& steps)
{
    QStringList parts;
    for (const Step& step : steps)
        parts.append(QStringLiteral("%1:%2:%3")
                         .arg(QLatin1String(actions()[step.action].key))
                         .arg(step.a)
                         .arg(step.b));
    return parts.join(u' ');
}

// Parts with an unknown key or without exactly three fields are left out silently, and a number
// that cannot be read becomes 0.
QList<Step> decode(const QString& text)
{
    QList<Step> steps;
    for (const QString& part : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList fields = part.split(u':');
        const int action = actionIndex(fields.value(0));
        if (action < 0 || fields.size() != 3)
            continue;
        steps.append({ action, fields[1].toUInt(), fields[2].toUInt() });
    }
    return steps;
}

QString appliedCounts(const Outcome& outcome)
{
    const QList<Action>& table = actions();
    QList<int> chosen(table.size()), applied(table.size());
    for (qsizetype i = 0; i < outcome.steps.size(); ++i) {
        ++chosen[outcome.steps[i].action];
        applied[outcome.steps[i].action] += outcome.done[i].isEmpty() ? 0 : 1;
    }
    QStringList parts;
    for (int i = 0; i < table.size(); ++i)
        parts.append(
            QStringLiteral("%1 %2/%3").arg(QLatin1String(table[i].key)).arg(applied[i]).arg(chosen[i]));
    return parts.join(QStringLiteral(", "));
}

// A runs of 0 marks a plain replay, for which the caller passes the same outcome twice.
QString report(const QString& origin, const Outcome& generated, const Outcome& shortest, int runs)
{
    QStringList lines;
    lines << QStringLiteral("%1: \"%2\" broke (%3) at step %4.")
                 .arg(origin, generated.invariantTitle, generated.failure)
                 .arg(generated.failedAt);
    QStringList shown;
    QList<Step> kept;
    for (qsizetype i = 0; i < shortest.steps.size(); ++i) {
        // Steps that did not apply are left out of both the list and the replay text, so the
        // printed numbers can be lower than the step count of the run.
        if (shortest.done[i].isEmpty())
            continue;
        kept.append(shortest.steps[i]);
        shown << QStringLiteral("  %1. %2").arg(shown.size() + 1).arg(shortest.done[i]);
    }
    if (runs > 0) {
        lines << QStringLiteral("Shortest sequence found that breaks it so (%1 of %2 steps, %3 runs), after "
                                "signing in as the demo customer:")
                     .arg(shown.size())
                     .arg(generated.failedAt)
                     .arg(runs);
    } else {
        lines << QStringLiteral("The steps, after signing in as the demo customer:");
    }
    lines += shown;
    lines << QStringLiteral("What it shows then:");
    for (const QString& problem : shortest.problems)
        lines << QStringLiteral("  ") + problem;
    lines << QStringLiteral("Replay: KESTROVA_INVARIANT_REPLAY='%1'").arg(encode(kept));
    return lines.join(u'\n');
}

} // namespace kestrova::test::invariants
