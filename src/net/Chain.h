#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace kestrova {

// Requests and readings as data, so that what a chain does stands in one
// place and a test can read it. Each step names the steps whose results it
// reads; the runner (Requests::run) starts every step whose needs have ended
// well, each on a task of its own, so steps that need nothing of each other go
// out together. A step that returns false (or fails) ends its chain there:
// the steps that need it, and theirs, do not run; the others do.
class Chain {
public:
    struct Step {
        QString name;
        std::function<bool()> run;
        // The steps this one needs, by their place in the chain.
        std::vector<int> needs;
    };

    // `needs` names earlier steps of this chain; the latest of a name counts.
    Chain& step(const QString& name, std::function<void()> run, const QStringList& needs = {});
    Chain& stepOrEnd(const QString& name, std::function<bool()> run, const QStringList& needs = {});
    // Another chain's steps, beside these.
    Chain& part(const Chain& part);
    // Another chain's steps, those of them that need nothing else needing `name`.
    Chain& after(const QString& name, const Chain& more);

    bool isEmpty() const { return m_steps.empty(); }
    const std::vector<Step>& steps() const { return m_steps; }
    // The steps' names in the order they were given.
    QStringList names() const;
    // Each step's name with the names of the steps it needs.
    QList<std::pair<QString, QStringList>> graph() const;

private:
    int find(const QString& name) const;
    std::vector<int> resolve(const QStringList& needs) const;

    std::vector<Step> m_steps;
};

} // namespace kestrova
