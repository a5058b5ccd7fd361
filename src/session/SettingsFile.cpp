/*
 * Keeps the user's settings in an INI file under the session's base folder. load() reads it into
 * the session, the shared forms and the toolbar and menu choices, then emits `loaded`; before
 * load() the save methods do nothing. Each save changes a few keys in the copy in memory and
 * rewrites the whole file, so the other keys keep the values that were read.
 */
#include "session/SettingsFile.h"

#include "session/Forms.h"
#include "session/ServiceConfig.h"
#include "session/Session.h"

#include <QDir>
#include <QLoggingCategory>

namespace kestrova {

namespace {

Q_LOGGING_CATEGORY(lcSettings, "kestrova.settings")

const QString kSettings = QStringLiteral("settings");
const QString kColour = QStringLiteral("colour");
const QString kWindow = QStringLiteral("window");

} // namespace

SettingsFile::SettingsFile(Session& session, SharedForms& forms, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_forms(forms)
{
}

SettingsFile::~SettingsFile() = default;

QString SettingsFile::path() const
{
    // Depends on the session's `baseFolder`, which therefore has to be set before load() or
    // windowPlace() is called.
    return m_session.baseFolder + QStringLiteral("/kestrovabank.ini");
}

void SettingsFile::load()
{
    // mkpath() creates the missing parents too, so the base folder exists afterwards; saving needs
    // it, as opening a file for writing makes no folders.
    QDir(m_session.baseFolder).mkpath(QStringLiteral("Photo"));
    m_file = std::make_unique<IniFile>(path());
    // The result is not needed: a missing file, as on a first start, leaves no entries, and the
    // reads below take their fallbacks.
    m_file->load();
    const IniFile& file = *m_file;

    m_session.loginEmail.setText(file.value(kSettings, QStringLiteral("email")));
    m_session.activation = file.value(kSettings, QStringLiteral("activ"), QStringLiteral("N"));
    m_session.storedVersion = file.value(kSettings, QStringLiteral("CurrentVersion"), QStringLiteral("1"));
    // Falls back to the contact the session already holds, so a file without the key does not
    // blank it.
    m_session.supportPhone = file.value(kSettings, QStringLiteral("SupportPhone"), m_session.supportPhone);
    m_session.supportEmail = file.value(kSettings, QStringLiteral("SupportEmail"), m_session.supportEmail);
    m_forms.buyBtcComment.setText(file.value(kSettings, QStringLiteral("card")));
    m_forms.buyKvtAddressOffered = file.value(kSettings, QStringLiteral("fn"));
    m_forms.fiatSearch.setText(file.value(kSettings, QStringLiteral("ln")));

    // Where the bank is comes only from the program's own configuration.
    if (file.hasSection(QStringLiteral("service")))
        qCWarning(lcSettings, "The [service] section of %s is ignored; the service is set in %s.",
            qPrintable(path()), qPrintable(ServiceConfig::userPath()));

    // No key at all means "light", although a new session starts as "dark". An unknown text such
    // as "blue" fails the test below and leaves the session's theme alone.
    const QString theme = file.value(kColour, QStringLiteral("theme"), QStringLiteral("light"));
    if (theme == QLatin1String("dark") || theme == QLatin1String("light"))
        m_session.setTheme(theme);

    m_session.setLanguageCode(Session::languageOfStored(
        file.value(kSettings, QStringLiteral("language"), Session::storedLanguage(QStringLiteral("en")))));

    // Only 1 selects the second choice; "2", an empty value or a word, which toInt() reads as 0,
    // all give the first. The menu side follows the same rule.
    toolbarPosition.setIndex(
        file.value(kSettings, QStringLiteral("panel"), QStringLiteral("0")).toInt() == 1 ? 1 : 0);
    menuSide.setIndex(
        file.value(kSettings, QStringLiteral("menu"), QStringLiteral("0")).toInt() == 1 ? 1 : 0);
    // A missing key reads as empty text, which minutesOf() turns into its default of ten minutes.
    m_lockMinutes = IdleLock::minutesOf(file.value(kSettings, QStringLiteral("lock_minutes")));
    // Comes last, so that receivers find the values above already in place.
    emit loaded();
}

void SettingsFile::saveSettings()
{
    if (!m_file)
        return;
    // load() does not read the IBAN and the holder's name back into the forms.
    m_file->setValue(kSettings, QStringLiteral("iban"), m_forms.withdrawalIban.text());
    m_file->setValue(kSettings, QStringLiteral("hn"), m_forms.withdrawalHolder.text());
    m_file->setValue(kSettings, QStringLiteral("email"), m_session.loginEmail.text());
    m_file->setValue(kSettings, QStringLiteral("activ"), m_session.activation);
    m_file->setValue(
        kSettings, QStringLiteral("language"), Session::storedLanguage(m_session.languageCode()));
    m_file->save();
}

// Takes the address from the caller instead of the log-in field, and leaves the stored IBAN and
// holder's name as they are.
void SettingsFile::saveAfterRegistration(const QString& email)
{
    if (!m_file)
        return;
    m_file->setValue(kSettings, QStringLiteral("email"), email);
    m_file->setValue(kSettings, QStringLiteral("activ"), m_session.activation);
    m_file->setValue(
        kSettings, QStringLiteral("language"), Session::storedLanguage(m_session.languageCode()));
    m_file->save();
}

void SettingsFile::saveChoice(const QString& section, const QString& key, const QString& value)
{
    if (!m_file)
        return;
    m_file->setValue(section, key, value);
    m_file->save();
}

std::optional<SettingsFile::WindowPlace> SettingsFile::windowPlace() const
{
    // The place can be asked for before load(). The file is then read into this local copy, which
    // must outlive the `if` because `file` points to it; m_file stays unset, so saving still waits
    // for load().
    IniFile onDisk(path());
    const IniFile* file = m_file.get();
    if (file == nullptr) {
        onDisk.load();
        file = &onDisk;
    }
    int numbers[4] = {};
    const QString keys[]
        = { QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"), QStringLiteral("height") };
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = file->value(kWindow, keys[i]).trimmed().toInt(&ok);
        // One missing or unreadable number discards the whole place. Negative x and y are
        // accepted, since a screen left of or above the main one has such coordinates.
        if (!ok)
            return std::nullopt;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return WindowPlace { QRect(numbers[0], numbers[1], numbers[2], numbers[3]),
        file->value(kWindow, QStringLiteral("maximized")) == QLatin1String("1") };
}

void SettingsFile::saveWindowPlace(const WindowPlace& place)
{
    if (!m_file)
        return;
    // The five values change in memory first and reach the disk in one write, so the file never
    // holds half of an old place and half of a new one.
    m_file->setValue(kWindow, QStringLiteral("x"), QString::number(place.rect.x()));
    m_file->setValue(kWindow, QStringLiteral("y"), QString::number(place.rect.y()));
    m_file->setValue(kWindow, QStringLiteral("width"), QString::number(place.rect.width()));
    m_file->setValue(kWindow, QStringLiteral("height"), QString::number(place.rect.height()));
    m_file->setValue(
        kWindow, QStringLiteral("maximized"), place.maximized ? QStringLiteral("1") : QStringLiteral("0"));
    m_file->save();
}

void SettingsFile::toolbarPositionChosen(int index)
{
    toolbarPosition.setIndex(index);
    // The index is stored as given, and load() brings back only 0 or 1.
    saveChoice(kSettings, QStringLiteral("panel"), QString::number(index));
}

void SettingsFile::menuSideChosen(int index)
{
    menuSide.setIndex(index);
    saveChoice(kSettings, QStringLiteral("menu"), QString::number(index));
}

} // namespace kestrova
