#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace kestrova {

class ChoiceField;

// The texts of one view, kept as their English forms and set again in the
// interface language whenever the language changes. Buttons and fields also
// get their caption or prompt as accessible name.
class TextBinder : public QObject {
    Q_OBJECT
public:
    explicit TextBinder(QWidget* owner);

    void text(QLabel* label, const char* english);
    void text(QAbstractButton* button, const char* english);
    void prompt(QLineEdit* edit, const char* english);
    void prompt(QPlainTextEdit* edit, const char* english);
    void name(QWidget* widget, const char* english);
    void tip(QWidget* widget, const char* english);
    // An icon button: its accessible name, also shown as its tip.
    void tool(QAbstractButton* button, const char* english);
    // A two-item list: emptied and filled again, keeping its position (none
    // counts as the first); `index` gives the position to select.
    void items(QComboBox* combo, std::vector<const char*> english, std::function<int()> index);
    void add(std::function<void()> apply);

    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::function<void()>> m_entries;
};

} // namespace kestrova
