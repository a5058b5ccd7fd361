#pragma once

#include <QString>

namespace kestrova {

enum class Coin;

// What the key panel makes of the service's key export, import and dump replies.
namespace coins {

// The key export reply is the node's answer quoted once more,
// "{\"result\":\"<WIF>\",...: the WIF is the 52 characters from the 16th on.
QString wifFromReply(const QString& reply);

// The import succeeded only when the reply is exactly this 61-character text,
// quotes, backslashes and the closing backslash-n included.
inline constexpr char16_t kImportAcknowledged[]
    = uR"("{\"result\":null,\"error\":null,\"id\":\"importprivkey\"}\n")";
bool isImportAcknowledged(const QString& reply);
// The banner text after an import: the success text, or the waiting text, a
// line break and the reply.
QString importBannerText(const QString& reply);

// "wallet_dump.dat", "wallet_dump_pkoin.dat" in the documents folder.
QString dumpFileName(Coin coin);

struct DumpReply {
    bool save = false;
    QString fileText; // what the file holds, line by line with "\n" ends
    QString bannerText; // when nothing is saved
};
// A dump opens with the node's "#" comment lines; an empty reply, an error or
// any other text is not saved, and the banner says so and nothing more.
DumpReply readDump(const QString& reply);
// The banner text after the file was written.
QString dumpSavedText(const QString& path);

} // namespace coins
} // namespace kestrova
