/*
 * Checks the translations at two levels: the .ts files, which readTs parses into a map from source
 * text to translation, and the compiled sets, which Language applies and texts::tr reads. The text
 * table behind texts::entries() is the reference: its entries need a finished translation in each
 * language, and the .ts files may hold nothing beyond it. A sample of rows is also compared word
 * for word.
 */
#include "screens/Language.h"
#include "texts/Texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

struct Message {
    // Empty if the .ts file has an empty translation element.
    QString translation;
    // The type attribute of the translation element. Linguist sets it to values such as
    // "unfinished" and leaves it out once a translation is done, so empty means finished.
    QString type;
};

// The messages of one .ts file by source text.
QHash<QString, Message> readTs(const QString& code)
{
    QHash<QString, Message> messages;
    // KESTROVA_TEXTS_DIR must be a string literal set by the build, as it is joined to the next
    // literal at compile time. Code "de" leads to kestrova_de.ts in that folder.
    QFile file(QStringLiteral(KESTROVA_TEXTS_DIR "/kestrova_") + code + QStringLiteral(".ts"));
    // A file that cannot be opened gives an empty map without a failure here; the callers' own
    // checks then fail.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString source;
    qsizetype count = 0;
    // Malformed XML never reaches EndDocument, so hasError() is needed to end the loop.
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message") {
            ++count;
        } else if (xml.name() == u"source") {
            // Remembered until the translation element turns up, which relies on source coming
            // first inside a message.
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            Message message;
            // Has to be read before readElementText(), which moves the reader on to the end tag,
            // where there are no attributes.
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            message.translation = xml.readElementText();
            // A source seen twice overwrites its earlier entry, even from another context. The map
            // then ends up smaller than count, and the check after the loop reports it.
            messages.insert(source, message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << code.toStdString() << ": " << xml.errorString().toStdString();
    // One source and one translation a message: Linguist keeps only one pair.
    EXPECT_EQ(count, messages.size()) << code.toStdString() << ": a message holds several texts";
    return messages;
}

// Parallel to kTelling: row n here belongs to row n there. The test takes its length from this
// array, so a text added here needs its row of translations at the same position.
const char* const kTellingEnglish[] = { "Forgot your password?", "Registration", "Sign in", "Settings",
    "Dark theme", "Light theme", "Top control panel", "The menu on the right",
    "The username or password entered is incorrect.", "Passwords do not match.",
    "Do you really want to exit the application?", "Are you sure you want to delete the wallet",
    "Bank fee 1% (min 0.50 KVT)", "Successfully!", "Signed out after %1 minutes without activity." };

// ru, uk, de, es of each telling row, in the order above.
const char* const kTelling[][4] = {
    { "Забыли пароль входа?", "Забули пароль входу?", "Passwort vergessen?", "¿Olvidó su contraseña?" },
    { "Регистрация", "Реєстрація", "Anmeldung", "Registro" },
    { "Вход", "Вхід", "Anmelden", "Iniciar sesión" },
    { "Настройки", "Налаштування", "Einstellungen", "Ajustes" },
    { "Тёмная тема", "Темна тема", "Dunkles Design", "Tema oscuro" },
    { "Светлая тема", "Світла тема", "Lichtthema", "Tema claro" },
    { "Панель управления сверху", "Панель управління зверху", "Oberes Bedienfeld",
        "Panel de control superior" },
    { "Меню приложения справа", "Меню програми зправа", "Das Menü auf der rechten Seite",
        "El menú de la derecha" },
    { "Введено неверное имя пользователя или пароль.", "Введено неправильне ім`я користувача або пароль.",
        "Der eingegebene Benutzername oder das eingegebene Passwort ist falsch.",
        "El nombre de usuario o la contraseña ingresados son incorrectos." },
    { "Пароли не совпадают.", "Паролі не збігаються.", "Passwörter stimmen nicht überein.",
        "Las contraseñas no coinciden." },
    { "Вы действительно хотите выйти из приложения?", "Ви дійсно хочете вийти з програми?",
        "Wollen Sie die Anwendung wirklich beenden?", "¿Realmente desea salir de la aplicación?" },
    { "Вы уверены, что хотите удалить кошелек", "Ви впевнені, що хочете видалити гаманець",
        "Sind Sie sicher, dass Sie die Brieftasche löschen möchten?",
        "¿Está seguro de que desea eliminar la billetera?" },
    { "Банковский сбор 1% (мин. 0,50 KVT)", "Банківський збір 1% (мін. 0,50 KVT)",
        "Bankgebühr 1% (min. 0,50 KVT)", "Comisión bancaria 1% (mín. 0,50 KVT)" },
    { "Успешно!", "Успішно!", "Erfolgreich!", "¡Con éxito!" },
    { "Сеанс завершён после %1 минут без активности.", "Сеанс завершено після %1 хвилин без активності.",
        "Nach %1 Minuten ohne Aktivität abgemeldet.", "Sesión cerrada tras %1 minutos sin actividad." },
};

} // namespace

TEST(Translations, EveryTextOfTheTableIsFinishedInEveryLanguage)
{
    for (const char* code : texts::kLanguages) {
        const QHash<QString, Message> messages = readTs(QLatin1String(code));
        // Stops at once, since an empty map would otherwise be reported as a missing text.
        ASSERT_FALSE(messages.isEmpty()) << code;
        for (const texts::Entry& entry : texts::entries()) {
            const QString english = QString::fromUtf8(entry.english);
            const auto found = messages.constFind(english);
            ASSERT_NE(found, messages.constEnd()) << code << ": missing " << entry.english;
            EXPECT_TRUE(found->type.isEmpty())
                << code << ": " << found->type.toStdString() << " " << entry.english;
            EXPECT_FALSE(found->translation.isEmpty()) << code << ": empty " << entry.english;
            // The English file must return each source unchanged.
            if (QLatin1String(code) == u"en") {
                EXPECT_EQ(found->translation, english);
            }
        }
        // All entries were found above, so equal sizes mean that the file has no extra texts. This
        // also requires that the table lists no text twice.
        EXPECT_EQ(messages.size(), qsizetype(texts::entries().size()))
            << code << ": texts the table does not hold";
    }
}

TEST(Translations, TellingRowsAreExact)
{
    // The order must match the columns of kTelling: index 2 is "de", the third string of each row.
    const char* const codes[] = { "ru", "uk", "de", "es" };
    for (int language = 0; language < 4; ++language) {
        const QHash<QString, Message> messages = readTs(QLatin1String(codes[language]));
        for (size_t row = 0; row < std::size(kTellingEnglish); ++row) {
            // value() returns an empty Message for a text that is not in the file, so a missing
            // row fails here as well as a wrong one.
            EXPECT_EQ(messages.value(QString::fromUtf8(kTellingEnglish[row])).translation,
                QString::fromUtf8(kTelling[row][language]))
                << codes[language] << ": " << kTellingEnglish[row];
        }
    }
}

TEST(Translations, CompiledSetsAreAppliedAndFixedTextsStayEnglish)
{
    // One object serves all languages, so each apply has to replace the set before it.
    Language language;
    for (const char* code : texts::kLanguages) {
        const QHash<QString, Message> messages = readTs(QLatin1String(code));
        ASSERT_TRUE(language.apply(QLatin1String(code))) << code;
        // Compares the compiled set with the .ts file on disk, so a set built from older texts
        // shows up here.
        EXPECT_EQ(texts::tr("Sign in"), messages.value(QStringLiteral("Sign in")).translation) << code;
        // The space at the end is part of the key; without it the lookup would miss.
        EXPECT_EQ(
            texts::tr("PKOIN pending: "), messages.value(QStringLiteral("PKOIN pending: ")).translation);
    }
    // An unknown code is turned down and must leave the current language alone: code() still gives
    // "es", the last one applied in the loop.
    EXPECT_FALSE(language.apply(QStringLiteral("xx")));
    EXPECT_EQ(language.code(), QStringLiteral("es"));
    // These texts must stay out of the table, so adding one of them there makes this test fail.
    for (const char* fixed : { "Your Token is no longer valid", "Copied!", "Wallet name required...",
             "Wallet dump was not saved.", "Kestrova", "Fiat money" })
        EXPECT_FALSE(texts::isKnown(fixed)) << fixed;
}
