/*
 * Runs chainSignedByCa against real certificates, which the openssl tool makes once for the suite
 * in a temporary directory. SetUpTestSuite first creates two self-signed CAs and then has them
 * sign four host certificates, each stored under its name with the ending .pem. The test reads
 * these back through chain(), asks for a verdict with ca.pem as the extra CA, and compares it with
 * the expected one for a host. The helpers share s_dir, so they work only between set-up and
 * tear-down of the suite.
 */
#include "net/CertificateCheck.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

// A CA, and certificates it and another CA signed, made with the openssl tool.
class CertificateCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        // Both CAs get the same subject, so the foreign certificate names the same issuer as the
        // others and only the signing key tells them apart.
        for (const char* ca : { "ca", "other" })
            run({ "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Test CA",
                "-keyout", QString::fromLatin1(ca) + ".key", "-out", QString::fromLatin1(ca) + ".pem" });
        sign("localhost", "ca", "localhost", "1");
        sign("ip", "ca", "127.0.0.1", "1");
        sign("foreign", "other", "localhost", "1");
        // Only the minus sign counts: sign() then takes fixed dates in the past instead of a
        // number of days.
        sign("expired", "ca", "localhost", "-1");
    }
    static void TearDownTestSuite() { delete s_dir; }

    // Returns void because the ASSERT macros need it. File names in the arguments are relative to
    // the temporary directory.
    static void run(const QStringList& arguments)
    {
        QProcess openssl;
        openssl.setWorkingDirectory(s_dir->path());
        openssl.start(QStringLiteral("openssl"), arguments);
        // This is also false when openssl could not be started, so a machine without the tool
        // fails here.
        ASSERT_TRUE(openssl.waitForFinished(30000));
        ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    }

    static void sign(const QString& name, const QString& ca, const QString& host, const QString& days)
    {
        const QString san
            = host.front().isDigit() ? QStringLiteral("IP:") + host : QStringLiteral("DNS:") + host;
        run({ "req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=" + host, "-keyout", name + ".key",
            "-out", name + ".csr" });
        QFile ext(s_dir->filePath(name + ".ext"));
        ASSERT_TRUE(ext.open(QIODevice::WriteOnly));
        ext.write(("subjectAltName=" + san + "\n").toUtf8());
        // Closing flushes the text to disk before openssl, a separate process, reads it.
        ext.close();
        if (!days.startsWith(u'-')) {
            run({ "x509", "-req", "-in", name + ".csr", "-CA", ca + ".pem", "-CAkey", ca + ".key",
                "-CAcreateserial", "-extfile", name + ".ext", "-days", days, "-out", name + ".pem" });
            return;
        }
        // Only the ca command sets past dates: a certificate that expired in 2020.
        QFile config(s_dir->filePath(QStringLiteral("ca.cnf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[ca]\ndefault_ca=test\n[test]\ndatabase=index.txt\nnew_certs_dir=.\nserial=serial\n"
                     "default_md=sha256\npolicy=any\n[any]\ncommonName=supplied\n");
        config.close();
        // The ca command needs its database file to exist, even if empty; the temporary QFile
        // creates it and closes it at once.
        QFile(s_dir->filePath(QStringLiteral("index.txt"))).open(QIODevice::WriteOnly);
        QFile serial(s_dir->filePath(QStringLiteral("serial")));
        ASSERT_TRUE(serial.open(QIODevice::WriteOnly));
        serial.write("01\n");
        serial.close();
        run({ "ca", "-batch", "-config", "ca.cnf", "-cert", ca + ".pem", "-keyfile", ca + ".key", "-in",
            name + ".csr", "-extfile", name + ".ext", "-startdate", "20200101000000Z", "-enddate",
            "20200102000000Z", "-notext", "-out", name + ".pem" });
    }

    static QList<QByteArray> chain(const QString& name)
    {
        QFile file(s_dir->filePath(name + ".pem"));
        return { file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray() };
    }

    static QString caFile() { return s_dir->filePath(QStringLiteral("ca.pem")); }

    static inline QTemporaryDir* s_dir = nullptr;
};

} // namespace

TEST_F(CertificateCheck, OnlyTheExtraCaValidNowAndForTheHost)
{
    const struct {
        const char* certificate;
        const char* host;
        bool trusted;
    } cases[] = {
        { "localhost", "localhost", true },
        { "localhost", "bank.example", false },
        { "ip", "127.0.0.1", true },
        { "ip", "127.0.0.2", false },
        { "foreign", "localhost", false },
        { "expired", "localhost", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            chainSignedByCa(chain(QLatin1String(c.certificate)), caFile(), QLatin1String(c.host)), c.trusted)
            << c.certificate << " for " << c.host;
    EXPECT_FALSE(chainSignedByCa(chain(QStringLiteral("localhost")), QString(), QStringLiteral("localhost")));
    EXPECT_FALSE(chainSignedByCa({ QByteArray("not a certificate") }, caFile(), QStringLiteral("localhost")));
}
