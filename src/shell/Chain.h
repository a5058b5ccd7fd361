#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace kestrova {

// A fixed sequence of requests and readings, walked in order on one task, so
// that a chain's order stands in one place and a test can read it. A step
// that returns false ends the chain there. A part is a chain within a chain:
// its end ends only the part, and the steps after it still run.
class Chain {
public:
    Chain& step(const QString& name, std::function<void()> run);
    Chain& stepOrEnd(const QString& name, std::function<bool()> run);
    Chain& part(const Chain& part);
    // The steps of `more`, as this chain's own.
    Chain& then(const Chain& more);

    // On the calling task; false when a step ended the chain.
    bool run() const;
    bool isEmpty() const { return m_steps.empty(); }
    // The steps' names in order, a part's steps in its place.
    QStringList names() const;

private:
    struct Step {
        QString name;
        std::function<bool()> run;
        std::shared_ptr<const Chain> part;
    };
    std::vector<Step> m_steps;
};

} // namespace kestrova
