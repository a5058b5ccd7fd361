#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace kestrova {

// Small builders for the controls every panel uses; texts come from the
// panel's TextBinder.
QLabel* makeLabel(QWidget* parent, const QString& objectName, const char* role = nullptr, bool wrap = false);
QLineEdit* makeEdit(QWidget* parent, const QString& objectName, bool masked = false);
QPushButton* makeButton(QWidget* parent, const QString& objectName, const char* role = nullptr);
// A small button showing a symbol; its accessible name says what it does.
QToolButton* makeGlyphButton(QWidget* parent, const QString& objectName, const QString& glyph);

} // namespace kestrova
