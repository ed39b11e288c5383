// The school server's handshake reply, read as the program reads it off the socket.
#include "fuzz_support.h"

#include "core/server/handshake_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromLatin1(input);
    const auto reply = parseHandshakeReply(text);
    FUZZ_CHECK(reply.has_value() == text.startsWith(QStringLiteral("conec")));
    if (reply) {
        for (const QString *field : { &reply->httpPort, &reply->login, &reply->password }) {
            FUZZ_CHECK(!field->contains(QLatin1Char('$')));
            FUZZ_CHECK(text.contains(*field));
        }
    }
    return 0;
}
