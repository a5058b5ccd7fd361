/*
 * Collects named steps and walks them in order. An entry holds either a function or a pointer to a
 * nested chain, and both the walk and the listing of names tell the two apart by that pointer.
 */
#include "shell/Chain.h"

namespace kestrova {

Chain& Chain::step(const QString& name, std::function<void()> run)
{
    m_steps.push_back({ name,
        [run = std::move(run)] {
            // The wrapper returns true whatever happens in the step, so a plain step cannot end
            // the chain.
            run();
            return true;
        },
        nullptr });
    return *this;
}

Chain& Chain::stepOrEnd(const QString& name, std::function<bool()> run)
{
    m_steps.push_back({ name, std::move(run), nullptr });
    return *this;
}

Chain& Chain::part(const Chain& part)
{
    // Keeps a copy, so steps added to the argument later do not appear here.
    m_steps.push_back({ {}, {}, std::make_shared<const Chain>(part) });
    return *this;
}

Chain& Chain::then(const Chain& more)
{
    m_steps.insert(m_steps.end(), more.m_steps.begin(), more.m_steps.end());
    return *this;
}

bool Chain::run() const
{
    for (const Step& step : m_steps) {
        if (step.part)
            step.part->run();
        else if (!step.run())
            return false;
    }
    return true;
}

QStringList Chain::names() const
{
    QStringList names;
    for (const Step& step : m_steps)
        names += step.part ? step.part->names() : QStringList { step.name };
    return names;
}

} // namespace kestrova
