#pragma once

#include "session/IdleLock.h"
#include "session/IniFile.h"
#include "values/Field.h"

#include <QObject>
#include <QRect>

#include <memory>
#include <optional>

namespace kestrova {

class Session;
struct SharedForms;

// `kestrovabank.ini` in the user's documents folder: loaded once at start-up,
// written by the four writers. Before the load they have nothing to write to.
// A `[service]` section in it is ignored (ServiceConfig reads that) and kept.
class SettingsFile : public QObject {
    Q_OBJECT
public:
    SettingsFile(Session& session, SharedForms& forms, QObject* parent = nullptr);
    ~SettingsFile() override;

    QString path() const;
    bool isLoaded() const { return m_file != nullptr; }

    // Reads every key and applies it to the session, the forms, the theme,
    // the language and the two choices below.
    void load();

    // The full save; the save after a registration; one key.
    void saveSettings();
    void saveAfterRegistration(const QString& email);
    void saveChoice(const QString& section, const QString& key, const QString& value);

    // The window's place on the desktop ([window]: x, y, width, height of its
    // normal size, and maximized). Read also before the load, for the first show.
    struct WindowPlace {
        QRect rect;
        bool maximized = false;
    };
    std::optional<WindowPlace> windowPlace() const;
    // Written at once, as the window closes; nothing before the load.
    void saveWindowPlace(const WindowPlace& place);

    // Toolbar position (0 top, 1 bottom) and menu side (0 left, 1 right): a
    // choice is saved once the file is loaded.
    ChoiceField toolbarPosition { 0 };
    ChoiceField menuSide { 0 };
    void toolbarPositionChosen(int index);
    void menuSideChosen(int index);

    // `lock_minutes`: how long a signed-in client waits for input before it
    // signs out; the default until the load.
    int lockMinutes() const { return m_lockMinutes; }

signals:
    void loaded();

private:
    Session& m_session;
    SharedForms& m_forms;
    std::unique_ptr<IniFile> m_file;
    int m_lockMinutes = IdleLock::kDefaultMinutes;
};

} // namespace kestrova
