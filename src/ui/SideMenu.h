#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QPropertyAnimation;
class QPushButton;
class QVBoxLayout;

namespace kestrova {

class ChoiceField;
class ServiceInfo;
class Session;
class SettingsFile;
class Appearance;
class Screens;
class TextBinder;

// The side menu (`RectangleMenu`): a 281-point drawer that slides in over
// 0.15 s from the left or the right, over a dimmed window; a click beside the
// drawer closes it. Its entries call the screens.
class SideMenu : public QWidget {
    Q_OBJECT
public:
    SideMenu(const Session& session, Screens& screens, Appearance& appearance, SettingsFile& settings,
        ServiceInfo& serviceInfo, QWidget* parent = nullptr);

    static constexpr int kWidth = 281;
    static constexpr int kSlideMs = 150;
    QWidget* drawer() const { return m_drawer; }
    QPropertyAnimation* animation() const { return m_slide; }
    // Where the drawer rests when open or closed, for the side chosen.
    QPoint restingPoint(bool open) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* addEntry(const QString& name, const char* english, bool translated = true);
    QComboBox* addList(const QString& name, const char* accessibleName, std::vector<const char*> items,
        std::function<int()> index);
    // A list whose position follows the field; a choice goes to `chosen`.
    void addChoiceList(const QString& name, const char* accessibleName, std::vector<const char*> items,
        ChoiceField& field, void (Appearance::*chosen)(int));
    void openedChanged(bool open);

    const Session& m_session;
    Screens& m_screens;
    Appearance& m_appearance;
    SettingsFile& m_settings;
    TextBinder* m_texts;
    QWidget* m_drawer;
    QVBoxLayout* m_entries;
    QPropertyAnimation* m_slide;
};

} // namespace kestrova
