#pragma once

#include "ui/ledger/ThemedBox.h"

#include <vector>

class QLineEdit;
class QPushButton;

namespace kestrova {

class TextField;

// A KVT management sub-panel: a title, fields with their hints, a confirm
// button that starts the operation and a back button that fades it out.
class KvtSubPanel : public ThemedBox {
    Q_OBJECT
public:
    struct FieldSpec {
        const char* hint; // may be null
        const char* placeholder;
        TextField* field;
        bool secret = false;
    };
    struct Description {
        QString objectName;
        const char* title;
        const char* help; // may be null
        std::vector<FieldSpec> fields;
        void (*confirm)(Client&);
    };

    KvtSubPanel(Client& client, Description description, QWidget* parent = nullptr);

    QPushButton* confirmButton() const { return m_confirm; }

private:
    Description m_description;
    QLabel* m_title;
    QPushButton* m_confirm;
    QToolButton* m_back;
};

// The five management sub-panels and the history's date range sub-panel,
// named after their views, hidden until opened.
QList<QWidget*> createKvtSubPanels(Client& client, QWidget* parent);

} // namespace kestrova
