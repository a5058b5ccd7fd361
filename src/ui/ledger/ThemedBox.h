#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace kestrova {

class Session;
class TextBinder;
struct Palette;

// A box or sub-panel of the ledger: texts bound once and set again at each
// language change, colours from the session's theme re-applied at each theme change.
class ThemedBox : public QFrame {
    Q_OBJECT
public:
    ThemedBox(const Session& session, QWidget* parent);

protected:
    // Derived constructors call it when their controls exist.
    void finishSetup();
    virtual void restyle(const Palette& palette);
    TextBinder& texts() const { return *m_texts; }

    QLabel* addTitle();
    QToolButton* addToolButton(const QString& objectName, const QString& glyph);
    // Captions and hints in the secondary text colour.
    void markSecondary(QLabel* label);

    const Session& m_session;

private:
    TextBinder* m_texts;
    QList<QLabel*> m_secondary;
};

} // namespace kestrova
