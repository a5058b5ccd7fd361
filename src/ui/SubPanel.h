#pragma once

#include <QFrame>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QToolButton;
class QVBoxLayout;
class QLineEdit;
class QPushButton;

namespace kestrova {

class Navigator;
class TextBinder;

// A panel that opens over another for one task: a header with a back button
// and the title, then its rows in a scrolling column. The back button fades it
// out; its fields keep their contents.
class SubPanel : public QFrame {
    Q_OBJECT
public:
    SubPanel(Navigator& navigator, const QString& name, const char* title, QWidget* parent = nullptr);

    QVBoxLayout* rows() const { return m_rows; }
    TextBinder& texts() const { return *m_texts; }
    QToolButton* backButton() const { return m_back; }
    QLabel* title() const { return m_title; }

    // A caption above a field.
    QLabel* addCaption(const QString& objectName, const char* english);
    // A field with its prompt; masked fields get a show/hide button inside.
    QLineEdit* addField(const QString& objectName, const char* prompt, bool masked = false);
    // A hint in the secondary colour.
    QLabel* addHint(const QString& objectName, const char* english);
    QPushButton* addAction(const QString& objectName, const char* english);
    // A check box whose text wraps: a click on the text toggles it too.
    QCheckBox* addCheck(QBoxLayout* into, QWidget* parent, const QString& objectName, const char* english,
        const char* role = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Navigator& m_navigator;
    TextBinder* m_texts;
    QToolButton* m_back;
    QLabel* m_title;
    QVBoxLayout* m_rows;
};

// Adds the show/hide button inside a masked field, at its right end.
class QToolButton* addShowHideButton(QLineEdit* edit, TextBinder& texts);

} // namespace kestrova
