// The server address and port the user types: the checks agree with each other, and an address
// that passes is a real IPv4 address in plain decimal.
#include "fuzz_support.h"

#include "core/server/ip_address.h"

#include <QHostAddress>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool valid = IpRes(text);
    const QString plain = plainAddress(text);
    FUZZ_CHECK(valid == !plain.isEmpty());
    if (valid) {
        const QStringList parts = text.split(QLatin1Char('.'));
        FUZZ_CHECK(parts.size() == 4);
        for (const QString &part : parts)
            FUZZ_CHECK(chis(part));
        FUZZ_CHECK(IpRes(plain) && plainAddress(plain) == plain);
        QHostAddress address;
        FUZZ_CHECK(address.setAddress(plain));
        FUZZ_CHECK(address.protocol() == QAbstractSocket::IPv4Protocol);
        FUZZ_CHECK(address.toString() == plain);
    }
    if (isPortNumber(text)) {
        bool number = false;
        const int port = text.toInt(&number);
        FUZZ_CHECK(number && port >= 1 && port <= 65535);
    }
    return 0;
}
