/*
 * Builds a chain as a list of steps whose needs are stored as indexes into that list. Names are
 * turned into indexes as each step is added, so a need must come before the step that reads it.
 * Joining chains copies steps and shifts their indexes.
 */
#include "net/Chain.h"

#include <QLoggingCategory>

namespace kestrova {

namespace {

Q_LOGGING_CATEGORY(lcChain, "kestrova.chains")

} // namespace

int Chain::find(const QString& name) const
{
    // Searches from the end: with steps a, b, a the name a gives 2.
    for (int i = int(m_steps.size()) - 1; i >= 0; --i) {
        if (m_steps[std::size_t(i)].name == name)
            return i;
    }
    return -1;
}

std::vector<int> Chain::resolve(const QStringList& needs) const
{
    std::vector<int> found;
    for (const QString& name : needs) {
        const int index = find(name);
        // A chain is written once in the code: a need it does not hold is a slip.
        Q_ASSERT_X(index >= 0, "Chain", "a step needs a step the chain does not hold");
        if (index >= 0)
            found.push_back(index);
        else
            qCWarning(lcChain) << "a step needs" << name << "which its chain does not hold";
    }
    return found;
}

Chain& Chain::step(const QString& name, std::function<void()> run, const QStringList& needs)
{
    // Always returns true, so a plain step does not end its chain by its result.
    return stepOrEnd(
        name,
        [run = std::move(run)] {
            run();
            return true;
        },
        needs);
}

Chain& Chain::stepOrEnd(const QString& name, std::function<bool()> run, const QStringList& needs)
{
    // The needs are resolved before the push, so a step can need an earlier one of its own name
    // but not itself.
    m_steps.push_back({ name, std::move(run), resolve(needs) });
    return *this;
}

Chain& Chain::part(const Chain& part)
{
    const int offset = int(m_steps.size());
    for (Step step : part.m_steps) {
        // Added to a chain of three steps, a need of 0 becomes 3 and still means the same step.
        for (int& need : step.needs)
            need += offset;
        m_steps.push_back(std::move(step));
    }
    return *this;
}

Chain& Chain::after(const QString& name, const Chain& more)
{
    // Looked up before the new steps arrive, which may hold the same name.
    const int before = find(name);
    const int offset = int(m_steps.size());
    part(more);
    if (before < 0) {
        resolve({ name });
        return *this;
    }
    for (std::size_t i = std::size_t(offset); i < m_steps.size(); ++i) {
        // The other new steps already wait for these through their own needs.
        if (m_steps[i].needs.empty())
            m_steps[i].needs.push_back(before);
    }
    return *this;
}

QStringList Chain::names() const
{
    QStringList names;
    for (const Step& step : m_steps)
        names += step.name;
    return names;
}

QList<std::pair<QString, QStringList>> Chain::graph() const
{
    QList<std::pair<QString, QStringList>> graph;
    for (const Step& step : m_steps) {
        QStringList needs;
        for (int need : step.needs)
            needs += m_steps[std::size_t(need)].name;
        graph.append({ step.name, needs });
    }
    return graph;
}

} // namespace kestrova
