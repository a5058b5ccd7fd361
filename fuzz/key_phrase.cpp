// The phrase reader and the WIF reader of the key panel, with the address
// and IBAN shape checks that choose the key's version.
#include "FuzzSupport.h"

#include "codec/AddressKind.h"
#include "codec/IbanCheck.h"
#include "coins/KeyPhrase.h"

using namespace kestrova;

void kestrova::fuzz::readText(unsigned selector, const QString& text)
{
    const KeyPhrase::Coin coin = (selector & 1) ? KeyPhrase::Coin::Pocketcoin : KeyPhrase::Coin::Bitcoin;

    (void)IbanCheck::isIban(text);
    (void)AddressKind::classify(text);

    KeyPhrase keys;
    const KeyPhrase::Result fromWif = keys.wifToPhrase(text, coin);
    FUZZ_CHECK(fromWif.ok() != fromWif.text.isEmpty());
    if (fromWif.ok()) {
        // The phrase of a key gives a WIF of that key back.
        const KeyPhrase::Result back = keys.phraseToWif(fromWif.text, coin);
        FUZZ_CHECK(back.ok());
        FUZZ_CHECK(keys.wifToPhrase(back.text, coin).text == fromWif.text);
    }

    const KeyPhrase::Result fromPhrase = keys.phraseToWif(text, coin, (selector & 2) ? text : QString());
    FUZZ_CHECK(fromPhrase.ok() != fromPhrase.text.isEmpty());
    if (fromPhrase.ok()) {
        const KeyPhrase::Result back = keys.wifToPhrase(fromPhrase.text, coin);
        FUZZ_CHECK(back.ok() && back.text == text.simplified());
    }
}
