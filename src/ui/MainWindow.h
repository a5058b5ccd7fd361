#pragma once

#include <QMainWindow>

namespace kestrova {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace kestrova
